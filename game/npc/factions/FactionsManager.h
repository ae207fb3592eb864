#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/factions/RelationManager.h"

namespace Game {
class GameEvent;
class HitEntity;
}  // namespace Game

namespace Game::Factions {

/// How factions stand to each other and to the player. The player's attacks on people are crimes that lower the
/// standing with the police and their friends, which recovers once the police have had nothing to see for a while.
class FactionsManager final : public Component {
public:
    /// Save-store arrays, index-aligned: the factions, and the player's standing with each.
    static constexpr std::string_view PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr std::string_view PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;          ///< Seconds of game time after a crime before cooling.
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< Standing regained per second of cooling.

    std::shared_ptr<RelationManager> m_RelationManager = std::make_shared<RelationManager>();
    std::shared_ptr<GameEvent> m_RelationChangeEvent;  ///< Raised on every change of a standing; may be unset.

    /// Throws when no manager has woken.
    static FactionsManager& Instance();
    static bool Exists() { return bool(instance); }
    /// As `GetRelations` of the scene's manager; neutral in a scene without one.
    static Relations RelationsOrNeutral(Faction entityFaction, Faction targetFaction) {
        return Exists() ? Instance().GetRelations(entityFaction, targetFaction) : Relations::Neutral;
    }

    Relations GetRelations(Faction entityFaction, Faction targetFaction) const;
    Relations GetPlayerRelations(Faction faction) const;
    Relations GetNPCRelations(Faction firstFaction, Faction secondFaction) const;
    float GetPlayerRelationsValue(Faction faction) const;
    /// The standing over 10, sign kept.
    float GetPlayerRelationNormalized(Faction faction) const;

    void ChangePlayerRelations(Faction faction, float amount);
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    /// Applies the change to every faction that the NPC table lists as a friend of `rootFaction`.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);

    /// Lowers the police standing unless it is hostile already, and restarts the wait before it recovers.
    void CommitedACrime();
    /// Books a crime for the first attack on a victim friendly with the police, once per life of the victim.
    void PlayerAttackHuman(HitEntity& victim);

    void SavePlayerRelations() const;
    void LoadPlayerRelations();
    static void ClearPlayerRelations();
    void RelationChanged() const;

    /// Game time of the latest crime.
    float LastCrimeTime() const { return lastCrimeTime; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }

    void SlowUpdate();
    template <class Change>
    void ForEachFriend(Faction rootFaction, const Change& change);

    static inline Ref<FactionsManager> instance;

    std::vector<Ref<HitEntity>> victimsList;  ///< Victims whose attack was booked in their current life.
    SlowUpdateProc slowUpdateProc;
    float lastCrimeTime = 0;
};

}  // namespace Game::Factions
