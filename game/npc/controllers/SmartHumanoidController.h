#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/NavPath.h"
#include "game/camera/input/InputFilter.h"
#include "game/character/attack/AttackState.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/combat/ActionState.h"
#include "game/npc/combat/ActionType.h"
#include "game/npc/combat/SmartHumanoidAnimationController.h"
#include "game/npc/shell/BaseControllerNPC.h"
#include "game/weapons/model/WeaponArchetype.h"

namespace Game {
class HitEntity;
}

namespace Engine {
class NavAgent;
}

namespace Game::Enemy {

class BaseStatusNPC;
class SmartHumanoidWeaponController;

/// Which side of a fighting NPC one of its collision triggers watches.
enum class HumanoidSensorType { Front = 0, Right = 1, Left = 2 };

/// The combat controller of a humanoid NPC. It keeps the entities that hurt, alarmed or were seen by the NPC, picks
/// the nearest one it may attack twice a second, and fights it, flees from it, or looks for it where it was last
/// seen; with nothing left it wanders a little and hands the NPC back to its quiet controller.
class SmartHumanoidController final : public BaseControllerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;  ///< Metres above a point at which the NPC looks.
    static constexpr float LerpMult = 2;               ///< Speed smoothing, per second.
    static constexpr float RunOutSpeedCounter = 2.5f;  ///< Speed factor of the first sprint when fleeing.
    static constexpr float TargetCornersError = 1;     ///< Squared metres under which two points are the same.
    static constexpr float AimDelay = 2;               ///< Seconds the aim is held after the weapon stops asking.
    static constexpr float StrafeTime = 1;             ///< Seconds of the side step when a friend is in the way.
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3;  ///< Seconds of wandering before the quiet controller returns.
    static constexpr float EvadeTime = 1;        ///< Seconds an evasion lasts while chasing.
    static constexpr float RunOutEvadeTime = 5;  ///< The same while fleeing.
    static constexpr float AirAttackDistanceCounter = 2;
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float FlyingCheckHigh = 1;  ///< Squared metres above the ground from which a target flies.

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;
    float WalkSpeed = 0.5f;        ///< Forward amount of the gait, as the motor's graph reads it.
    float RunSpeed = 1;            ///< The same, running.
    float SprintDurationTime = 2;  ///< Seconds of the first sprint when fleeing.
    bool isRangeAttackAllow = true;
    float RangeAttackDistance = 15;    ///< Metres; each gun held sets its own.
    float MeleeWeaponDistance = 2;     ///< Metres under which the fists or a blade come out.
    float MeleeAttackDistance = 3.4f;  ///< Metres of reach with them.
    bool IsFCKingManiac = false;       ///< Attacks every non-friendly entity it sees, not only hostile ones.
    bool VehiclesAsTargets = false;    ///< The sensor reports empty vehicles as secondary targets.
    Ref<SmartHumanoidAnimationController> AnimationController;
    Ref<SmartHumanoidWeaponController> WeaponController;
    Ref<Collider> AutoAimTrigger;  ///< By which the player's auto-aim finds this NPC.
    Ref<NavAgent> NavMeshAgent;    ///< Plans only: the motor walks the body.
    /// Set by story missions: the NPC keeps the target it was given and always attacks.
    bool isChooseCharacterForEnemyPositionAlways = false;

    void Init(BaseNPC& controlledNPC) override;
    void DeInit() override;

    /// Someone who hurt or alarmed the NPC; it is fought or fled whatever its faction, unless a friend.
    void AddPersonalTarget(const Ref<HitEntity>& newTarget);
    void AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary);
    void RemoveTarget(const Ref<HitEntity>& oldTarget, bool fromSighnLine);
    /// Arms the return to the quiet controller once nothing is left to fight, once per attachment.
    void InitBackToDummyLogic();
    void ResetSearchTimer() { BackToTargetSearching = BackToTargetSearchingTime; }
    /// Whoever hits the NPC becomes a personal target.
    void AggroOnHitEvent(const Ref<HitEntity>& disturber) { AddPersonalTarget(disturber); }
    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }
    /// Metres within which a fighter stands still to attack.
    float FollowDistance() const { return attackDistance - 2; }
    bool CalculatePathToPoint(Vec3 toPoint);
    void SetNavMeshPath(const NavPath& newPath);
    /// Squared metres.
    float RangeToPoint(Vec3 point) const;
    /// The ground smash of robots; a humanoid without one does nothing.
    void Smash(BaseStatusNPC& owner, SceneObject& ignored);

    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    ActionState CurrentActionState() const { return currentActionState; }
    bool AttackEnemy() const { return attackEnemy; }
    bool MovesToDestination() const { return moveToDestination; }
    float AttackDistance() const { return attackDistance; }
    /// Seconds of the side step still to go.
    float StrafeTimer() const { return strafeTimer; }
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
    enum class Pass { Personal, Sight, Secondary };
    Ref<HitEntity> NearestOf(Pass pass, float& minRange);
    void ReplaceAbsentTarget(Pass pass, const Ref<HitEntity>& candidate);
    bool IsPlayerForm(Pass pass, const HitEntity& candidate) const;
    bool PassesPersonal(const Ref<HitEntity>& target) const;
    bool PassesSight(const Ref<HitEntity>& target) const;
    void ForgetEverywhere(const Ref<HitEntity>& target);
    void UpdateEnemyState(float minRangeToTarget);
    void RunAwayFromTarget(const Ref<HitEntity>& target);
    void UpdateEnemyLostState();
    void SearchForTarget();
    bool TargetInSightLine() const;
    void UpdateAttack(AttackState& attackState);
    void SwitchOnComfortWeapon(float rangeToClosestTarget);
    bool ChangeWeaponType(Weapons::WeaponArchetype archetype);
    bool SwitchToMelee();
    void Movement();
    Vec3 AveragedDirection(Vec3 direction);
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, bool resetEvade, float evadeTime);
    float StrafeAmount();
    bool IsFriendly(const HitEntity& target) const;
    bool AgentOnMesh() const;

    std::vector<Ref<HitEntity>> personalTargets, targetInSightSensor, secondaryTargetInSightSensor;
    Ref<BaseStatusNPC> currentStatus;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false, moveToDestination = false;
    Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = 0;  ///< Squared metres.
    float moveSpeed = 1, smoothedSpeed = 0;
    InputFilter velocityFilter{10, 1};  ///< Horizontal move direction, as x and z.
    SmartHumanoidAnimationController::Input input;
    float startRunTime = 0;       ///< Game time the flight began.
    Vec3 enemyTargetPosition{0};  ///< On the ground under the target.
    float attackDistance = 3.4f;  ///< Metres.
    bool previousAim = false, smoothAim = false;
    float lastAimTime = 0;  ///< Game time the weapon last stopped asking to aim.
    AttackState currentAttackState{.MeleeAttackState = MeleeAttackState::None,
                                   .RangedAttackState = RangedAttackState::None};
    float strafeTimer = 0;  ///< Seconds.
    float strafeSide = 1;   ///< +1 steps right, -1 left.
    float BackToTargetSearching = 0;
    bool changeOnDummy = false;
    float SearchingStartTime = 0;  ///< Game time; 0 while not searching.
    bool frontBlocked = false, rightBlocked = false, leftBlocked = false;
    Vec3 stashedMoveVector{0};
    float evadeTimer = 0;  ///< Seconds the stashed evasion still holds.
    LayerMask bigDynamicLM, smallDynamicLM;
    std::vector<Ref<HitEntity>> scratchTargets;  ///< Reused by every target search.
    NavPath path;                                ///< Reused by every path query.
    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Enemy
