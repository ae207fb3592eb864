#pragma once

#include "game/npc/factions/Faction.h"

namespace Game::Factions {

/// The player's standing with one faction.
struct PlayerRelations {
    /// Standings at or beyond these are hostile or friendly; anything between is neutral.
    static constexpr float HostileValue = -10;
    static constexpr float FriendlyValue = 10;

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;  ///< Not clamped: crimes and rewards may push it past either threshold.

    Relations CurrentRelations() const;
    /// Sets the value to that of a relation's threshold, or 0 for neutral; other values leave it.
    void SetCurrentRelations(Relations relations);
    void ChangeRelationValue(float delta) { RelationValue += delta; }
};

/// How two NPC factions stand to each other; the pair is unordered.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;

    bool Pairs(Faction a, Faction b) const {
        return (FirstFaction == a && SecondFaction == b) || (FirstFaction == b && SecondFaction == a);
    }
};

}  // namespace Game::Factions
