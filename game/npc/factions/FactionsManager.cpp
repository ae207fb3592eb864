/*
 * Answers how two factions stand to each other and moves the player's standings in response to
 * crimes and the passing of time. Queries go through one scene-wide instance to the relation
 * tables held by the relation manager, with any pairing that involves the player read from the
 * player's own standings. Attacks on friends of the police lower the police standing and that of
 * their friends, and a slow periodic update raises them again after a quiet spell. Enabling loads
 * the tables and then the saved standings, while disabling resets them, so standings outlive the
 * component only if they are saved first.
 */
#include "game/npc/factions/FactionsManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/GameEvent.h"

namespace Game::Factions {

// Callers that may run in a scene without a manager need Exists or RelationsOrNeutral, since this
// throws before OnCreate and after OnDestroy.
FactionsManager& FactionsManager::Instance() {
    if (!instance) throw std::logic_error("FactionsManager is not initialized");
    return *instance;
}

void FactionsManager::OnCreate() {
    instance = this;
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, 1);
}

// The asset goes back to its authored tables whenever it is taken into use and let go, so that every scene starts
// from them; the saved standings are laid over the defaults again.
void FactionsManager::OnEnable() {
    m_RelationManager->LoadDefaultNPCRelationValues();
    LoadPlayerRelations();
}

void FactionsManager::OnDisable() {
    m_RelationManager->Reset();
}

void FactionsManager::OnDestroy() {
    // A newer manager may have taken the slot in its own OnCreate, and the old one must not clear
    // it on the way out.
    if (instance == this) instance = nullptr;
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) const {
    // This test has to precede the equality test: NoneFaction against itself is neutral, not
    // friendly.
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    // The player may be on either side, and the same standing answers both ways round.
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

// Reads the table directly, without the shortcuts GetRelations takes for NoneFaction, equal
// factions or the player.
Relations FactionsManager::GetNPCRelations(Faction firstFaction, Faction secondFaction) const {
    return m_RelationManager->GetNpcRelations(firstFaction, secondFaction);
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) const {
    // A standing of -5 gives -0.5.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyValue;
}

void FactionsManager::ChangePlayerRelations(Faction faction, float amount) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(amount);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

template <class Change>
void FactionsManager::ForEachFriend(Faction rootFaction, const Change& change) {
    RelationManager& relations = *m_RelationManager;
    // The count is read once: a change never appends NPC records, and a friend listed twice is changed twice.
    const int count = relations.CountNPCRelations();
    for (int i = 0; i < count; ++i) {
        const NpcRelations record = relations.GetNPCRelation(i);
        if (record.TheirRelations != Relations::Friendly || record.FirstFaction == record.SecondFaction) continue;
        // The root may sit on either side of a record, so a friendly Police and Civilian pair
        // yields Civilian for the root Police, whichever is listed first.
        Faction friendFaction = Faction::NoneFaction;
        if (record.FirstFaction == rootFaction) friendFaction = record.SecondFaction;
        if (record.SecondFaction == rootFaction) friendFaction = record.FirstFaction;
        if (friendFaction != Faction::NoneFaction) change(friendFaction);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    // Each friend goes through ChangePlayerRelations, so the change event is raised once per
    // friend rather than once for the whole group.
    ForEachFriend(rootFaction, [&](Faction friendFaction) { ChangePlayerRelations(friendFaction, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    ForEachFriend(rootFaction, [&](Faction friendFaction) { ChangePlayerRelations(friendFaction, newRelations); });
}

void FactionsManager::CommitedACrime() {
    // With the police already hostile, neither they nor their friends drop further.
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) {
        ChangePlayerRelations(Faction::Police, -1.0f);
        ChangeFriendlyFactionsRelation(Faction::Police, -1.0f);
    }
    // Set even when no standing moved, so that a new crime still holds off the recovery.
    lastCrimeTime = Time::Now();
}

void FactionsManager::PlayerAttackHuman(HitEntity& victim) {
    const Ref<HitEntity> victimRef = victim;
    if (std::ranges::find(victimsList, victimRef) != victimsList.end()) return;
    // A victim turned away here is not remembered, so the next attack on it checks the relation
    // again.
    if (GetNPCRelations(victim.Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.push_back(victimRef);
    CommitedACrime();
    // Pooled objects are reused, so the victim is forgotten when it goes back; otherwise its next
    // life could be attacked without a crime being booked.
    PoolManager::Instance().AddBeforeReturnEvent(
        victim.GetObject(), [this, victimRef](SceneObject&) { std::erase(victimsList, victimRef); });
}

void FactionsManager::SlowUpdate() {
    if (Time::Now() - lastCrimeTime <= PolliceAttentionTime) return;
    // Recovery stops at zero and never builds goodwill: from -1, two steps of 0.5 reach 0 and the
    // third returns here. The police standing alone decides, so their friends stop recovering at
    // the same moment, whatever their own value.
    if (GetPlayerRelationsValue(Faction::Police) >= 0) return;
    ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    // Lives until the function returns, so both stores happen within the group; the arrays are
    // matched by index and belong together.
    const BaseProfile::SaveGroup together;
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const auto factions = BaseProfile::LoadArray<int>(PlayerRelationsFactionsArrayName);
    // With no saved factions, as on a first run or after ClearPlayerRelations, the default
    // standings apply.
    if (!factions || factions->empty()) {
        m_RelationManager->LoadDefaultPlayerRelationValues();
        return;
    }
    const std::vector<float> values =
        BaseProfile::LoadArray<float>(PlayerRelationsValuesArrayName).value_or(std::vector<float>{});
    m_RelationManager->LoadPlayerRalationVariables(*factions, values);
}

// Erases only the saved arrays; the standings in use stay as they are until the next load.
void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

void FactionsManager::RelationChanged() const {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

}  // namespace Game::Factions
