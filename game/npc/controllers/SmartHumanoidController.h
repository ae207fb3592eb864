#pragma once

#include <vector>

#include "game/character/attack/AttackState.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/combat/ActionState.h"
#include "game/npc/combat/ActionType.h"
#include "game/npc/shell/BaseControllerNPC.h"
#include "game/weapons/model/WeaponArchetype.h"

namespace Game {
class HitEntity;
}

namespace Game::Enemy {

class BaseStatusNPC;
class SmartHumanoidWeaponController;

/// The combat controller of a humanoid NPC. It keeps the entities that hurt, alarmed or were seen by the NPC, picks
/// the nearest one it may attack twice a second, and fights it, flees from it, or looks for it where it was last
/// seen; with nothing left it wanders a little and hands the NPC back to its quiet controller.
class SmartHumanoidController final : public BaseControllerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;
    static constexpr float SlowUpdatePeriod = 0.5f;

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1;
    float SprintDurationTime = 2;
    bool isRangeAttackAllow = true;
    float RangeAttackDistance = 15;
    float MeleeWeaponDistance = 2;
    float MeleeAttackDistance = 3.4f;
    bool IsFCKingManiac = false;     ///< Attacks every non-friendly entity it sees, not only hostile ones.
    bool VehiclesAsTargets = false;  ///< The sensor reports empty vehicles as secondary targets.
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Someone who hurt or alarmed the NPC; it is fought or fled whatever its faction, unless a friend.
    void AddPersonalTarget(const Ref<HitEntity>& newTarget);
    void AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary);
    void RemoveTarget(const Ref<HitEntity>& oldTarget, bool fromSighnLine);
    /// Arms the return to the quiet controller once nothing is left to fight, once per attachment.
    void InitBackToDummyLogic();
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }
    /// The ground smash of robots; a humanoid without one does nothing.
    void Smash(BaseStatusNPC& owner, SceneObject& ignored);

    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    ActionState CurrentActionState() const { return currentActionState; }
    const std::vector<Ref<HitEntity>>& PersonalTargets() const { return personalTargets; }
    const std::vector<Ref<HitEntity>>& PrimaryTargets() const { return targetInSightSensor; }
    const std::vector<Ref<HitEntity>>& SecondaryTargets() const { return secondaryTargetInSightSensor; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }
    void OnFrame() override;

    void TakeRangeOfGuns();
    void StandBodyUpright();
    void DropGunOnDeath();
    void SlowUpdate();
    Ref<HitEntity> FindNearesEnemyTarget(float& minRange);
    bool PassesPersonal(const Ref<HitEntity>& target) const;
    bool PassesSight(const Ref<HitEntity>& target) const;
    void ForgetEverywhere(const Ref<HitEntity>& target);
    void UpdateEnemyState(float minRangeToTarget);
    void RunAwayFromTarget(const Ref<HitEntity>& target);
    void UpdateEnemyLostState();
    void SearchForTarget();
    bool TargetInSightLine() const;
    void UpdateAttack();
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    bool ChangeWeaponType(Weapons::WeaponArchetype archetype);
    void Move(Vec3 direction, float speed, Vec3 lookPoint);
    void WriteAttack(Animator& animator) const;
    float RangeToPoint(Vec3 point) const;
    bool IsFriendly(const HitEntity& target) const;

    std::vector<Ref<HitEntity>> personalTargets, targetInSightSensor, secondaryTargetInSightSensor;
    Ref<BaseStatusNPC> currentStatus;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false, moveToDestination = false;
    Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;  ///< Squared metres.
    float moveSpeed = 1, smoothedSpeed = 0;
    float startRunTime = 0;
    Vec3 enemyTargetPosition;  ///< On the ground under the target.
    Vec3 destination;          ///< Where a path would lead.
    float attackDistance = 3.4f;
    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    float SearchingStartTime = 0;
    AttackState currentAttackState{.MeleeAttackState = MeleeAttackState::None,
                                   .RangedAttackState = RangedAttackState::None};
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Enemy
