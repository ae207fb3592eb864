#include "game/npc/controllers/SmartHumanoidController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/startup/GameManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/voice/PhraseType.h"
#include "game/weapons/model/Weapon.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Enemy {

using Factions::FactionsManager;
using Factions::Relations;

namespace {
const AnimatorKey ForwardKey("Forward");
const AnimatorKey TurnKey("Turn");
const AnimatorKey DoMeleeKey("DoMelee");
const AnimatorKey MeleeKey("Melee");
const AnimatorKey WalkKey("Walk");
const AnimatorKey MeleeTypeKey("MeleeWeaponType");
const AnimatorKey RangedIdleKey("RangedWeaponIdle");
const AnimatorKey RangedTypeKey("RangedWeaponType");
const AnimatorKey RangedShootKey("RangedWeaponShoot");
const AnimatorKey RangedRechargeKey("RangedWeaponRecharge");

/// What blocks the sight of an NPC: the ground, buildings and heavy things, not people or ragdolls.
constexpr LayerMask SightBlockers{Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                  Layer::BigDynamic};

Relations RelationsBetween(Factions::Faction own, Factions::Faction other) {
    return FactionsManager::RelationsOrNeutral(own, other);
}

/// Squared metres from a point to the nearest point of the entity's main collider, or to its position.
float RangeToEntity(Vec3 from, const HitEntity& target) {
    if (target.MainCollider) {
        const Bounds box = target.MainCollider->WorldBounds();
        const Vec3 closest = glm::clamp(from, box.Min, box.Max);
        return LengthSquared(closest - from);
    }
    return LengthSquared(target.GetTransform().Position() - from);
}
}  // namespace

void SmartHumanoidController::OnCreate() {
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
    if (!WeaponController) WeaponController = Find<SmartHumanoidWeaponController>();
}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = controlledNPC.StatusNpc;
    if (currentStatus) {
        currentStatus->OnHitEvent.Add(this, [this](Ref<HitEntity> disturber) { AddPersonalTarget(disturber); });
        currentStatus->DiedEvent.Add(this, [this] { DropGunOnDeath(); });
    }
    if (WeaponController) WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(isRangeAttackAllow ? RangeAttackDistance : MeleeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    TakeRangeOfGuns();
    if (controlledNPC.NPCAnimator) controlledNPC.NPCAnimator->SetBool(WalkKey, false);
    StandBodyUpright();
    GetTransform().SetLocalPose(Vec3(0), NoRotation);
}

// A rider's body sat lower on its capsule and turned on its board; a fighter stands on his feet.
void SmartHumanoidController::StandBodyUpright() {
    const Ref<HumanoidNPC> npc = FindInParents<HumanoidNPC>();
    if (!npc || !npc->RootModel) return;
    if (const Ref<CapsuleCollider> capsule = npc->RootModel->Find<CapsuleCollider>()) capsule->SetCenter({0, 0.85f, 0});
    npc->RootModel->GetTransform().SetLocalRotation(NoRotation);
}

// Each gun says from how far an NPC opens fire with it; with several, the last one held decides.
void SmartHumanoidController::TakeRangeOfGuns() {
    if (!WeaponController) return;
    for (const Ref<Weapons::Weapon>& weapon : WeaponController->Weapons) {
        if (const Ref<Weapons::RangedWeapon> gun = weapon.As<Weapons::RangedWeapon>()) {
            RangeAttackDistance = gun->RangedFireDistanceNPC;
        }
    }
}

void SmartHumanoidController::DeInit() {
    if (currentStatus) {
        currentStatus->OnHitEvent.RemoveAllOf(this);
        currentStatus->DiedEvent.RemoveAllOf(this);
    }
    BackToTargetSearching = 0;
    changeOnDummy = false;
    SearchingStartTime = 0;
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    currentActionState = ActionState::None;
    attackEnemy = moveToDestination = false;
    smoothedSpeed = 0;
    if (CurrentControlledNpc && CurrentControlledNpc->NPCAnimator) {
        Animator& animator = *CurrentControlledNpc->NPCAnimator;
        animator.SetFloat(ForwardKey, 0);
        animator.SetFloat(TurnKey, 0);
        animator.SetBool(DoMeleeKey, false);
        animator.SetBool(RangedIdleKey, false);
        animator.SetBool(RangedShootKey, false);
        animator.SetBool(RangedRechargeKey, false);
    }
    currentAttackState = {.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::None};
    if (WeaponController) WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    currentStatus = nullptr;
    BaseControllerNPC::DeInit();
}

// A dead gunman leaves rounds for his gun a metre to his left; a transformer in a transformers game leaves energy.
void SmartHumanoidController::DropGunOnDeath() {
    if (!currentStatus) return;
    const Transform& body = currentStatus->GetTransform();
    const Vec3 point = body.Position() - body.Right();
    const Ref<GameManager> game = GameManager::Instance();
    const bool transformersGame = game && game->IsTransformersGame;
    PickUps::PickUpManager& pickups = PickUps::PickUpManager::Instance();
    if (currentStatus->isTransformer && transformersGame) {
        pickups.GenerateEnergyOnPoint(point);
    } else if (!transformersGame && WeaponController) {
        if (const Ref<Weapons::RangedWeapon> gun = WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>()) {
            pickups.GenerateBulletsOnPoint(point, gun->AmmoType);
        }
    }
}

// ---- Targets

bool SmartHumanoidController::IsFriendly(const HitEntity& target) const {
    return currentStatus && RelationsBetween(currentStatus->Faction, target.Faction) == Relations::Friendly;
}

void SmartHumanoidController::AddPersonalTarget(const Ref<HitEntity>& newTarget) {
    if (!isInited || !newTarget || IsFriendly(*newTarget)) return;
    if (std::ranges::find(personalTargets, newTarget) == personalTargets.end()) personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
}

void SmartHumanoidController::AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary) {
    if (!isInited || !newTarget || IsFriendly(*newTarget)) return;
    if (currentStatus && newTarget == currentStatus) return;
    if (newTarget->GetTransform().IsWithin(GetTransform())) return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (std::ranges::find(list, newTarget) == list.end()) list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(const Ref<HitEntity>& oldTarget, bool fromSighnLine) {
    if (!isInited) return;
    if (fromSighnLine && oldTarget && oldTarget.As<Player>()) return;
    if (currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    if (!isInited || changeOnDummy) return;
    if (currentStatus) currentStatus->OnHitEvent.Add(this, [this](Ref<HitEntity>) { ResetSearchTimer(); });
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

bool SmartHumanoidController::PassesPersonal(const Ref<HitEntity>& target) const {
    return target && currentStatus && !IsFriendly(*target);
}

bool SmartHumanoidController::PassesSight(const Ref<HitEntity>& target) const {
    if (!target || !currentStatus) return false;
    const Relations relations = RelationsBetween(currentStatus->Faction, target->Faction);
    return IsFCKingManiac ? relations != Relations::Friendly : relations == Relations::Hostile;
}

void SmartHumanoidController::ForgetEverywhere(const Ref<HitEntity>& target) {
    std::erase(personalTargets, target);
    std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

// Personal targets first, then those in sight, then the secondary ones: the nearest of the first list that has any.
Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    minRange = Infinity;
    const Vec3 from = GetTransform().Position();
    using Filter = bool (SmartHumanoidController::*)(const Ref<HitEntity>&) const;
    const std::pair<std::vector<Ref<HitEntity>>*, Filter> passes[] = {
        {&personalTargets, &SmartHumanoidController::PassesPersonal},
        {&targetInSightSensor, &SmartHumanoidController::PassesSight},
        {&secondaryTargetInSightSensor, &SmartHumanoidController::PassesSight}};
    for (const auto& [list, filter] : passes) {
        std::vector<Ref<HitEntity>> candidates;
        std::erase_if(*list, [](const Ref<HitEntity>& entry) { return !entry; });
        for (const Ref<HitEntity>& entry : *list) {
            if ((this->*filter)(entry)) candidates.push_back(entry);
        }
        Ref<HitEntity> chosen;
        for (const Ref<HitEntity>& candidate : candidates) {
            if (!candidate->IsRunning() || candidate->Dead) {
                ForgetEverywhere(candidate);
                continue;
            }
            const float range = RangeToEntity(from, *candidate);
            if (range < minRange) {
                minRange = range;
                chosen = candidate;
            }
        }
        if (chosen) return chosen;
    }
    return nullptr;
}

// ---- Decisions

void SmartHumanoidController::SlowUpdate() {
    if (!isInited) return;
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = false;
    moveToDestination = false;
    if (DebugLog && EnableDisableDebugsLogs::EnableDebugLogs() && enemyTarget) Log::Info("{}", enemyTarget->Name());
    if (enemyTarget) {
        BackToTargetSearching = BackToTargetSearchingTime;
        const bool weak = currentStatus && currentStatus->Health.Current <= 0.3f * currentStatus->Health.Max;
        if (NPCActionType == ActionType::Coward || (NPCActionType == ActionType::Neutral && weak)) {
            RunAwayFromTarget(enemyTarget);
        } else {
            UpdateEnemyState(rangeToNearestTarget);
        }
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
        return;
    }
    if (BackToTargetSearching > 0) BackToTargetSearching -= Time::PhysicsStep;
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    const Vec3 targetPosition = enemyTarget->GetTransform().Position();
    const auto ground =
        Physics::Raycast(targetPosition + Vec3(0, 0.01f, 0), Axis::Down, Physics::NoLimit, SightBlockers);
    enemyTargetPosition = ground ? ground->Point : targetPosition;
    const float heightSq = LengthSquared(targetPosition - enemyTargetPosition);
    if (WeaponController && WeaponController->CurrentArchetype() == Weapons::WeaponArchetype::Ranged) {
        attackDistance = RangeAttackDistance * (heightSq >= 1 ? 2.0f : 1.0f);
    }
    destination = enemyTargetPosition;
    moveToDestination = true;
    moveSpeed = RunSpeed;
    SwitchOnComfortWeapon(std::sqrt(minRangeToTarget));
    const bool inReach = attackDistance * attackDistance > minRangeToTarget;
    if (inReach && TargetInSightLine()) {
        attackEnemy = true;
        if ((attackDistance - 2) * (attackDistance - 2) > minRangeToTarget) moveToDestination = false;
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(PhraseType::Attack);
    } else if (CurrentControlledNpc) {
        CurrentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::RunAwayFromTarget(const Ref<HitEntity>& target) {
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors || sectors->IsInActiveSector(GetTransform().Position())) {
        moveToDestination = true;
        moveSpeed = Time::Now() - startRunTime < SprintDurationTime ? RunSpeed * RunOutSpeedCounter : RunSpeed;
        currentActionState = ActionState::RunOut;
    } else {
        RemoveTarget(target, false);
        moveSpeed = WalkSpeed;
        IsFCKingManiac = false;
    }
}

void SmartHumanoidController::UpdateEnemyLostState() {
    if (RangeToPoint(enemyTargetPosition) > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::SearchForTarget() {
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        if (const Ref<BaseNPC> npc = CurrentControlledNpc) npc->ChangeController(npc->QuietControllerType);
        return;
    }
    destination = GetTransform().Position() + Vec3(Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f));
    moveToDestination = true;
    moveSpeed = WalkSpeed;
}

bool SmartHumanoidController::TargetInSightLine() const {
    if (!currentStatus || !enemyTarget) return false;
    const Vec3 from = currentStatus->GetTransform().Position() + currentStatus->NPCShootVectorOffset();
    const Vec3 to = enemyTarget->GetTransform().Position() + enemyTarget->NPCShootVectorOffset();
    return !Physics::Linecast(from, to, SightBlockers);
}

float SmartHumanoidController::RangeToPoint(Vec3 point) const {
    return LengthSquared(Flat(point - GetTransform().Position()));
}

void SmartHumanoidController::Smash(BaseStatusNPC& /*owner*/, SceneObject& /*ignored*/) {}

// ---- Every frame

void SmartHumanoidController::OnFrame() {
    if (!isInited || !CurrentControlledNpc) return;
    GetTransform().SetLocalPose(Vec3(0), NoRotation);
    UpdateAttack();
    const Vec3 position = CurrentControlledNpc->GetTransform().Position();
    const Vec3 up(0, TargetHeightOffset, 0);
    if (currentActionState == ActionState::RunOut && enemyTarget) {
        const Vec3 away = Normalized(Flat(position - enemyTarget->GetTransform().Position()));
        Move(away, moveSpeed, position + away + up);
    } else if (moveToDestination) {
        const Vec3 towards = Normalized(Flat(destination - position));
        Move(towards, moveSpeed, position + towards + up);
    } else if (enemyTarget) {
        Move(Normalized(Flat(enemyTargetPosition - position)), 0, enemyTargetPosition + up);
    } else {
        Move(Vec3(0), 0, position + CurrentControlledNpc->GetTransform().Forward() + up);
    }
}

// What the weapon can do this frame; a gun that is out of ammunition gives way to the fists.
void SmartHumanoidController::UpdateAttack() {
    if (!WeaponController) return;
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy && enemyTarget);
    if (!WeaponController->CheckCurrentWeaponAmmoExist() && ChangeWeaponType(Weapons::WeaponArchetype::Melee)) {
        attackDistance = MeleeAttackDistance;
    }
    if (!currentAttackState.CanAttack || !enemyTarget) return;
    WeaponController->Attack(enemyTarget);
    if (DebugLog && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Attack {}", enemyTarget->Name());
}

bool SmartHumanoidController::ChangeWeaponType(Weapons::WeaponArchetype archetype) {
    return WeaponController && WeaponController->ActivateWeaponByType(archetype);
}

// A gun between the melee distance and its range, the fists closer in; otherwise the weapon stays.
void SmartHumanoidController::SwitchOnComfortWeapon(float rangeToClosestTarget) {
    if (!WeaponController) return;
    const Weapons::WeaponArchetype current = WeaponController->CurrentArchetype();
    if (isRangeAttackAllow && rangeToClosestTarget > MeleeWeaponDistance &&
        rangeToClosestTarget < RangeAttackDistance && current != Weapons::WeaponArchetype::Ranged) {
        if (ChangeWeaponType(Weapons::WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (rangeToClosestTarget < MeleeWeaponDistance && current != Weapons::WeaponArchetype::Melee) {
        if (ChangeWeaponType(Weapons::WeaponArchetype::Melee)) attackDistance = MeleeAttackDistance;
    }
}

// The upper body's layer aims, shoots, reloads and strikes as the weapon's state for this frame says; its states call
// the weapon holder back.
void SmartHumanoidController::WriteAttack(Animator& animator) const {
    const AttackState& attack = currentAttackState;
    const bool gun = WeaponController && WeaponController->CurrentArchetype() == Weapons::WeaponArchetype::Ranged;
    animator.SetBool(RangedIdleKey, gun && (attackEnemy || moveToDestination) && enemyTarget);
    animator.SetInt(RangedTypeKey, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(RangedShootKey, attack.RangedAttackState == RangedAttackState::Shoot && attack.CanAttack);
    animator.SetBool(RangedRechargeKey, attack.RangedAttackState == RangedAttackState::Recharge);
    const bool blow =
        attack.MeleeAttackState != MeleeAttackState::None && attack.MeleeAttackState != MeleeAttackState::Idle;
    animator.SetBool(DoMeleeKey, blow);
    if (blow) {
        animator.SetInt(MeleeKey, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(MeleeTypeKey, static_cast<int>(attack.MeleeWeaponType));
    }
}

// The body walks by its clips: the controller turns it and asks for a gait, 0.4 a walk, 0.8 a run and 1 a sprint.
void SmartHumanoidController::Move(Vec3 direction, float speed, Vec3 lookPoint) {
    Transform& body = CurrentControlledNpc->GetTransform();
    smoothedSpeed += (speed - smoothedSpeed) * std::min(1.0f, 2 * Time::Delta());
    const Vec3 facing = LengthSquared(direction) > 0 ? direction : Normalized(Flat(lookPoint - body.Position()));
    if (LengthSquared(facing) > 1e-6f) {
        const float turn = std::min(1.0f, 6 * Time::Delta());
        const Vec3 turned = Normalized(Flat(Slerp(body.Forward(), facing, turn)));
        if (LengthSquared(turned) > 1e-6f) body.SetForward(turned);
    }
    const Ref<Animator> animator = CurrentControlledNpc->NPCAnimator;
    if (!animator) return;
    const float gait = speed <= 0.01f ? 0 : std::clamp(0.8f * smoothedSpeed / std::max(RunSpeed, 0.01f), 0.0f, 1.0f);
    animator->SetFloat(ForwardKey, gait, 0.1f, Time::Delta());
    WriteAttack(*animator);
}

}  // namespace Game::Enemy
