/*
 * Keeps live standings beside the authored tables and searches them in order, the first match
 * winning. Lookups can grow the lists: asking about an unknown faction or pair adds a record,
 * which is then counted and, for a player standing that is not ignored, saved too. Saving and
 * loading both skip the ignored factions, and a load starts from the defaults, so those factions
 * come back as authored.
 */
#include "game/npc/factions/RelationManager.h"

#include <algorithm>

namespace Game::Factions {

RelationManager::RelationManager() : ignoredFactionsToSave{Faction::Police, Faction::Civilian} {}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    for (PlayerRelations& relations : m_PlayerRelationsListVariable) {
        if (relations.NpcFaction == faction) return relations;
    }
    // A caller may hold the reference across later lookups, but not across a refill from the
    // defaults, which replaces the records.
    return m_PlayerRelationsListVariable.emplace_back(PlayerRelations{.NpcFaction = faction});
}

Relations RelationManager::GetNpcRelations(Faction firstFaction, Faction secondFaction) {
    for (const NpcRelations& relations : m_NPCRelationsListVariable) {
        if (relations.Pairs(firstFaction, secondFaction)) return relations.TheirRelations;
    }
    m_NPCRelationsListVariable.push_back({firstFaction, secondFaction, Relations::Neutral});
    return Relations::Neutral;
}

bool RelationManager::IsIgnored(Faction faction) const {
    return std::ranges::find(ignoredFactionsToSave, faction) != ignoredFactionsToSave.end();
}

void RelationManager::SavePlayerRelations(std::vector<int>& factionsOut, std::vector<float>& valuesOut) const {
    for (const PlayerRelations& relations : m_PlayerRelationsListVariable) {
        if (IsIgnored(relations.NpcFaction)) continue;
        factionsOut.push_back(static_cast<int>(relations.NpcFaction));
        valuesOut.push_back(relations.RelationValue);
    }
}

void RelationManager::LoadPlayerRalationVariables(std::span<const int> factions, std::span<const float> values) {
    LoadDefaultPlayerRelationValues();
    // With 3 factions and 2 values, the third faction keeps its default.
    const std::size_t count = std::min(factions.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        // A faction listed twice ends with the later value, since both writes reach the same first
        // record.
        if (!IsIgnored(faction)) GetPlayerRelations(faction).RelationValue = values[i];
    }
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    m_PlayerRelationsListVariable.assign(m_DefaultPlayerRaltions.begin(), m_DefaultPlayerRaltions.end());
}

void RelationManager::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable.assign(m_DefaultNPCRelations.begin(), m_DefaultNPCRelations.end());
}

}  // namespace Game::Factions
