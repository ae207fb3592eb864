#pragma once

#include <deque>
#include <span>
#include <vector>

#include "game/npc/factions/PlayerRelations.h"

namespace Game::Factions {

/// The relation tables that designers author: the player's starting standings and how NPC factions stand to each
/// other, with the live copies that play changes. Records of the live lists keep their address while the lists grow.
class RelationManager {
public:
    std::vector<PlayerRelations> m_DefaultPlayerRaltions;
    std::vector<NpcRelations> m_DefaultNPCRelations;

    RelationManager();

    /// The first live standing with the faction; a new one of value 0 is appended when there is none.
    PlayerRelations& GetPlayerRelations(Faction faction);
    PlayerRelations& GetPlayerRelation(int index) { return m_PlayerRelationsListVariable.at(index); }
    int CountPlayerRelations() const { return static_cast<int>(m_PlayerRelationsListVariable.size()); }
    std::span<const Faction> IgnoredFactionToSave() const { return ignoredFactionsToSave; }

    /// The first live record of the pair in either order; a neutral one is appended when there is none.
    Relations GetNpcRelations(Faction firstFaction, Faction secondFaction);
    const NpcRelations& GetNPCRelation(int index) const { return m_NPCRelationsListVariable.at(index); }
    int CountNPCRelations() const { return static_cast<int>(m_NPCRelationsListVariable.size()); }

    /// Appends the faction and value of every live standing that may be saved, in live order.
    void SavePlayerRelations(std::vector<int>& factionsOut, std::vector<float>& valuesOut) const;
    /// Resets the live standings from the defaults, then takes the saved values of factions that may be saved. Stops
    /// at the shorter array.
    void LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values);

    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();
    /// Both live lists back to the authored tables, as at the start of each scene.
    void Reset() {
        LoadDefaultPlayerRelationValues();
        LoadDefaultNPCRelationValues();
    }

private:
    bool IsIgnored(Faction faction) const;

    std::deque<PlayerRelations> m_PlayerRelationsListVariable;
    std::deque<NpcRelations> m_NPCRelationsListVariable;
    /// Standings that every scene starts afresh, so that a crime spree is forgotten on the next load.
    std::vector<Faction> ignoredFactionsToSave;
};

}  // namespace Game::Factions
