#pragma once

#include <string_view>

namespace Game::Factions {

/// How factions stand to each other and to the player, and the player's saved standings.
class FactionsManager {
public:
    /// Save-store arrays, index-aligned: the factions, and the player's standing with each.
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";

    /// Clears both saved arrays, so that the next scene starts from the authored standings.
    static void ClearPlayerRelations();
};

}  // namespace Game::Factions
