#pragma once

#include <string_view>

#include "game/npc/factions/Faction.h"

namespace Game::Factions {

/// How factions stand to each other and to the player, and the player's saved standings.
class FactionsManager {
public:
    /// Save-store arrays, index-aligned: the factions, and the player's standing with each.
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";

    /// Clears both saved arrays, so that the next scene starts from the authored standings.
    static void ClearPlayerRelations();

    /// How `entityFaction` stands with `targetFaction`: none is neutral to all, a faction is its own friend, the
    /// player stands as its standing says (neutral until a standing is kept), and the others as the relation table
    /// says, in which civilians and police are friends.
    static Relations GetRelations(Faction entityFaction, Faction targetFaction);
};

}  // namespace Game::Factions
