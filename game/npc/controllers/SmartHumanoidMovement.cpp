// Every frame of a fighting NPC: what its weapon does, where it walks, where it looks, and the step aside when a
// friend stands in its line of fire.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"

namespace Game::Enemy {

namespace {
constexpr float StrafeGait = 0.8f;      ///< The sideways amount of a full side step.
constexpr float TurnOnlySpeed = 0.01f;  ///< A move so small that the body only turns.
}  // namespace

void SmartHumanoidController::OnFrame() {
    if (!isInited || !CurrentControlledNpc) return;
    if (AnimationController && AnimationController->CantMove()) return;
    // A man getting up off the ground has his hands full until he stands.
    if (const Ref<HumanoidStatusNPC> body = currentStatus.As<HumanoidStatusNPC>(); body && body->IsStandingUp()) return;
    GetTransform().SetLocalPose(Vec3(0), NoRotation);
    if (WeaponController) {
        currentAttackState =
            WeaponController->UpdateAttackState(isChooseCharacterForEnemyPositionAlways || attackEnemy);
    }
    UpdateAttack(currentAttackState);
    Movement();
}

void SmartHumanoidController::UpdateAttack(AttackState& attackState) {
    const float now = Time::Now();
    if (!attackState.Aim && previousAim) {
        lastAimTime = now;
        smoothAim = true;
    }
    previousAim = attackState.Aim;
    if (smoothAim) {
        if (now < lastAimTime + AimDelay) {
            attackState.Aim = true;
        } else {
            smoothAim = false;
        }
    }
    if (attackState.RangedAttackState == RangedAttackState::ShootInFriendly) {
        if (strafeTimer <= 0) {
            strafeSide = -strafeSide;
            if (rightBlocked != leftBlocked) strafeSide = rightBlocked ? -1.0f : 1.0f;
        }
        strafeTimer = StrafeTime;
    }
    if (WeaponController && !WeaponController->CheckCurrentWeaponAmmoExist()) SwitchToMelee();
    if (!attackState.CanAttack || !enemyTarget || !WeaponController) return;
    WeaponController->Attack(enemyTarget);
    if (DebugLog && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Attack {}", enemyTarget->Name());
}

bool SmartHumanoidController::ChangeWeaponType(Weapons::WeaponArchetype archetype) {
    return WeaponController && WeaponController->ActivateWeaponByType(archetype);
}

bool SmartHumanoidController::SwitchToMelee() {
    if (!ChangeWeaponType(Weapons::WeaponArchetype::Melee)) return false;
    attackDistance = MeleeAttackDistance;
    previousAim = false;
    return true;
}

// A gun between the melee distance and its range, the fists closer in; otherwise the weapon stays.
void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget) {
    if (!WeaponController) return;
    const Weapons::WeaponArchetype current = WeaponController->CurrentArchetype();
    if (isRangeAttackAllow && rangeToClosestTarget > MeleeWeaponDistance &&
        rangeToClosestTarget < RangeAttackDistance && current != Weapons::WeaponArchetype::Ranged) {
        if (ChangeWeaponType(Weapons::WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (rangeToClosestTarget < MeleeWeaponDistance && current != Weapons::WeaponArchetype::Melee) {
        SwitchToMelee();
    }
}

// Along the path's next corner, away from the target in flight, or turned to face the target while standing.
void SmartHumanoidController::Movement() {
    const Transform& body = CurrentControlledNpc->GetTransform();
    const Vec3 position = body.Position();
    const Vec3 up(0, TargetHeightOffset, 0);
    Vec3 direction(0);
    Vec3 lookPoint = enemyTargetPosition + up;
    bool walking = false;
    if (moveToDestination) {
        lookPoint = position + body.Forward() + up;
        if (NavMeshAgent && NavMeshAgent->IsRunning() && NavMeshAgent->HasPath()) {
            direction = AveragedDirection(NavMeshAgent->SteeringTarget() - position);
            if (!attackEnemy) direction = CalculateMoveVectorWithObstaclesAvoid(direction, true, EvadeTime);
            lookPoint = position + direction + up;
            walking = true;
        }
        if (currentActionState == ActionState::RunOut && enemyTarget) {
            direction = AveragedDirection(position - enemyTarget->GetTransform().Position());
            direction = CalculateMoveVectorWithObstaclesAvoid(direction, true, RunOutEvadeTime);
            lookPoint = position + direction + up;
            walking = true;
        }
    } else {
        if (AgentOnMesh()) NavMeshAgent->SetStopped(true);
        if (enemyTarget) {
            direction = Normalized(Flat(enemyTargetPosition - position));
            moveSpeed = TurnOnlySpeed;
        }
    }
    const float sideways = StrafeAmount();
    if (sideways != 0 && enemyTarget) {
        direction = Normalized(Flat(enemyTargetPosition - position));
        lookPoint = enemyTargetPosition + up;
        walking = false;
    }
    const float wanted = walking ? moveSpeed : 0;
    smoothedSpeed += (wanted - smoothedSpeed) * std::min(1.0f, LerpMult * Time::Delta());
    input.CamMove = direction * (sideways != 0 ? TurnOnlySpeed : moveSpeed);
    input.InputMove = Vec3(sideways, smoothedSpeed, 0);
    input.LookPos = lookPoint;
    input.SmoothAimRotation = input.AimTurn = true;
    input.AttackState = currentAttackState;
    if (sideways != 0) input.AttackState.Aim = true;
    if (AnimationController) AnimationController->Move(input);
    DropSensorStatus();
}

// The side step that clears a friend out of the line of fire: a strafe gait for as long as the timer runs.
float SmartHumanoidController::StrafeAmount() {
    if (strafeTimer <= 0) return 0;
    strafeTimer -= Time::Delta();
    return strafeSide * StrafeGait;
}

Vec3 SmartHumanoidController::AveragedDirection(Vec3 direction) {
    const Vec3 flat = Normalized(Flat(direction));
    velocityFilter.AddSample(Vec2(flat.x, flat.z));
    const Vec2 mean = velocityFilter.GetValue();
    const Vec3 averaged = Normalized(Vec3(mean.x, 0, mean.y));
    return LengthSquared(averaged) > 0 ? averaged : flat;
}

// Something solid ahead: step off to the right, or to the left when the right is blocked too, and keep to that for a
// while so that the body clears the obstacle rather than dithering in front of it.
Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 currentMoveVector, bool resetEvade,
                                                                    float evadeTime) {
    if (evadeTimer > 0) {
        if (resetEvade) evadeTimer -= Time::Delta();
        return stashedMoveVector;
    }
    if (!frontBlocked) return currentMoveVector;
    const Vec3 right = CurrentControlledNpc->GetTransform().Right();
    Vec3 evaded = currentMoveVector + right;
    if (rightBlocked && !leftBlocked) evaded = currentMoveVector - right;
    stashedMoveVector = Normalized(evaded);
    evadeTimer = evadeTime;
    return stashedMoveVector;
}

}  // namespace Game::Enemy
