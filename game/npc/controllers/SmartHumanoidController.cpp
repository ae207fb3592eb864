/*
 * Makes a fighter's decisions: whom to fight, whether to chase, attack or flee, and when to hand
 * the body back to its quiet controller. Sensors and hits fill three target lists; the periodic
 * SlowUpdate picks the nearest fitting entry and from it sets attackEnemy, moveToDestination,
 * moveSpeed and currentActionState. The two flags are granted afresh at each decision, while the
 * lists, enemyTargetPosition and the timers carry over. Ranges to targets are squared metres,
 * whereas attack distances are plain metres and are squared where the two meet. Init has to come
 * before targets are added, and DeInit empties the state again because controllers are reused.
 */
#include "game/npc/controllers/SmartHumanoidController.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/startup/GameManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/voice/PhraseType.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/weapons/model/Weapon.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Enemy {

using Factions::FactionsManager;
using Factions::Relations;

namespace {
const AnimatorKey WalkKey("Walk");

Relations RelationsBetween(Factions::Faction own, Factions::Faction other) {
    return FactionsManager::RelationsOrNeutral(own, other);
}

/// Squared metres from a point to the nearest point of the entity's main collider, or to its position.
float RangeToEntity(Vec3 from, const HitEntity& target) {
    if (target.MainCollider) {
        const Bounds box = target.MainCollider->WorldBounds();
        // Clamping each axis into the box gives its nearest point. From the origin to a box
        // spanning 3 to 5 on x and -1 to 1 on y and z, that is (3, 0, 0) and the result is 9; from
        // inside the box it is 0. A long vehicle is thus judged by its near side, not its middle.
        const Vec3 closest = glm::clamp(from, box.Min, box.Max);
        return LengthSquared(closest - from);
    }
    return LengthSquared(target.GetTransform().Position() - from);
}

bool Debugging(bool own) {
    return own && EnableDisableDebugsLogs::EnableDebugLogs();
}
}  // namespace

void SmartHumanoidController::OnCreate() {
    velocityFilter = InputFilter(10, 1);
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
    if (!WeaponController) WeaponController = Find<SmartHumanoidWeaponController>();
    if (!AnimationController) AnimationController = Find<SmartHumanoidAnimationController>();
    if (!NavMeshAgent) NavMeshAgent = Find<NavAgent>();
}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    currentStatus = controlledNPC.StatusNpc;
    if (currentStatus) {
        // Both handlers are registered under `this`, which is the key DeInit removes them by; a
        // handler added under another key would outlive the fight.
        currentStatus->OnHitEvent.Add(this, [this](Ref<HitEntity> disturber) { AggroOnHitEvent(disturber); });
        currentStatus->DiedEvent.Add(this, [this] { DropGunOnDeath(); });
    }
    if (AnimationController) AnimationController->Init(controlledNPC);
    if (WeaponController) WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(isRangeAttackAllow ? RangeAttackDistance : MeleeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    if (NavMeshAgent) NavMeshAgent->SetEnabled(true);
    TakeRangeOfGuns();
    // Until he has seen a target, a fighter looks ahead of himself.
    const Transform& body = controlledNPC.GetTransform();
    // UpdateEnemyState overwrites this with the ground under the target, and UpdateEnemyLostState
    // later runs to it, so it must hold a point near the body from the start.
    enemyTargetPosition = body.Position() + Flat(body.Forward());
    bigDynamicLM = {Layer::BigDynamic};
    smallDynamicLM = {Layer::SmallDynamic};
    // SimpleHumanoidController drives the same animator bool every frame and does not clear it in
    // its DeInit, so a walker hit in mid-stride would otherwise start the fight with it still on.
    if (controlledNPC.NPCAnimator) controlledNPC.NPCAnimator->SetBool(WalkKey, false);
    StandBodyUpright();
    // Ranges are measured from this controller's own transform, not the body's, so it has to sit
    // exactly on its parent; any leftover offset would shift every distance.
    GetTransform().SetLocalPose(Vec3(0), NoRotation);
    if (Debugging(DebugLog)) Log::Info("Init {}", GetObject().Name());
}

// A rider's body sat lower on its capsule and turned on its board; a fighter stands on his feet.
void SmartHumanoidController::StandBodyUpright() {
    const Ref<HumanoidNPC> npc = FindInParents<HumanoidNPC>();
    if (!npc || !npc->RootModel) return;
    // The centre is set outright rather than restored, so the result does not depend on which
    // controller had the body before.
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

// A pooled controller starts empty: no targets of its last life, no half-done step aside or evasion.
void SmartHumanoidController::DeInit() {
    // This has to run while currentStatus is still set, as it is cleared further down. RemoveAllOf
    // takes off every handler under `this`, including the extra hit handler that
    // InitBackToDummyLogic may have added.
    if (currentStatus) {
        currentStatus->OnHitEvent.RemoveAllOf(this);
        currentStatus->DiedEvent.RemoveAllOf(this);
    }
    BackToTargetSearching = 0;
    // InitBackToDummyLogic does nothing while this is set, so leaving it on would keep the next
    // life from subscribing its search reset.
    changeOnDummy = false;
    SearchingStartTime = 0;
    previousAim = smoothAim = false;
    stashedMoveVector = Vec3(0);
    evadeTimer = strafeTimer = 0;
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    isChooseCharacterForEnemyPositionAlways = false;
    currentActionState = ActionState::None;
    attackEnemy = moveToDestination = false;
    smoothedSpeed = 0;
    currentAttackState = {.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::None};
    if (AnimationController) AnimationController->DeInit();
    if (WeaponController) WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    if (NavMeshAgent) {
        NavMeshAgent->ResetPath();
        NavMeshAgent->SetEnabled(false);
    }
    path.Clear();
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
    // Of the four cases one drops nothing: a fighter who is no transformer in a transformers game.
    // A transformer outside such a game falls to the second branch and leaves rounds like anyone
    // else, provided the weapon in hand is a ranged one.
    if (currentStatus->isTransformer && transformersGame) {
        pickups.GenerateEnergyOnPoint(point);
    } else if (!transformersGame && WeaponController) {
        if (const Ref<Weapons::RangedWeapon> gun = WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>()) {
            pickups.GenerateBulletsOnPoint(point, gun->AmmoType);
        }
    }
}

void SmartHumanoidController::Smash(BaseStatusNPC& owner, SceneObject& ignored) {
    if (AnimationController) AnimationController->Smash(owner, ignored);
}

// ---- Paths

bool SmartHumanoidController::AgentOnMesh() const {
    // Every path calculation goes through this test, so a controller without a running agent on
    // the mesh simply finds no way and its callers stay where they are.
    return NavMeshAgent && NavMeshAgent->IsRunning() && NavMeshAgent->IsOnMesh();
}

bool SmartHumanoidController::CalculatePathToPoint(Vec3 toPoint) {
    if (!AgentOnMesh()) return false;
    // The result is left in the shared `path`, which callers pass on to SetNavMeshPath, so the
    // next calculation overwrites it. Only an Invalid status is refused; any other counts as a
    // way.
    return NavMeshAgent->CalculatePath(toPoint, path) && path.Status() != NavPathStatus::Invalid;
}

void SmartHumanoidController::SetNavMeshPath(const NavPath& newPath) {
    if (NavMeshAgent) {
        NavMeshAgent->SetPath(newPath);
        NavMeshAgent->SetStopped(false);
    }
    // Set even when there is no agent. Callers that want the fighter to stand after all must clear
    // it after this call, as UpdateEnemyState does when he is close enough.
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

float SmartHumanoidController::RangeToPoint(Vec3 point) const {
    // The result is squared: a point 3 m away gives 9, so callers have to compare it with a
    // squared limit.
    return LengthSquared(point - GetTransform().Position());
}

// ---- Targets

bool SmartHumanoidController::IsFriendly(const HitEntity& target) const {
    // Without a status nobody counts as friendly, so the answer is false rather than unknown.
    return currentStatus && RelationsBetween(currentStatus->Faction, target.Faction) == Relations::Friendly;
}

void SmartHumanoidController::AddPersonalTarget(const Ref<HitEntity>& newTarget) {
    if (!isInited || !newTarget || IsFriendly(*newTarget)) return;
    // A personal target is entered on two lists, once on each. RemoveTarget clears only the sight
    // lists, so whoever hit him stays on this one after leaving his view, until he is forgotten
    // everywhere or the controller is shut down.
    if (std::ranges::find(personalTargets, newTarget) == personalTargets.end()) personalTargets.push_back(newTarget);
    AddTarget(newTarget, false);
}

void SmartHumanoidController::AddTarget(const Ref<HitEntity>& newTarget, bool toSecondary) {
    if (!isInited || !newTarget || IsFriendly(*newTarget)) return;
    if (currentStatus && newTarget == currentStatus) return;
    // Parts hanging under this controller are refused, as is its own status above, so his sensors
    // cannot make him a target of himself.
    if (newTarget->GetTransform().IsWithin(GetTransform())) return;
    std::vector<Ref<HitEntity>>& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (std::ranges::find(list, newTarget) == list.end()) list.push_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(const Ref<HitEntity>& oldTarget, bool fromSighnLine) {
    if (!isInited) return;
    // A player is not dropped merely because the line of sight broke; a call with fromSighnLine
    // false still removes him.
    if (fromSighnLine && oldTarget && oldTarget.As<Player>()) return;
    // While he flees, the main sight list keeps its entry, so a pursuer who slips out of the
    // sensor still drives the flight at the next decision. The secondary list is cleared either
    // way.
    if (currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, oldTarget);
    std::erase(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // The second test keeps a repeated call from adding another hit handler. Without this call
    // changeOnDummy stays false and SlowUpdate never reaches SearchForTarget, so the fighter does
    // not go back to his quiet controller that way.
    if (!isInited || changeOnDummy) return;
    if (currentStatus) currentStatus->OnHitEvent.Add(this, [this](Ref<HitEntity>) { ResetSearchTimer(); });
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensorType) {
    switch (sensorType) {
        case HumanoidSensorType::Front: frontBlocked = true; break;
        case HumanoidSensorType::Right: rightBlocked = true; break;
        case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

bool SmartHumanoidController::PassesPersonal(const Ref<HitEntity>& target) const {
    // Looser than PassesSight: a neutral who hit him passes here, yet on the sight lists he is
    // passed over unless IsFCKingManiac is set. With it set, everyone but friends passes there.
    return target && currentStatus && !IsFriendly(*target);
}

bool SmartHumanoidController::PassesSight(const Ref<HitEntity>& target) const {
    if (!target || !currentStatus) return false;
    const Relations relations = RelationsBetween(currentStatus->Faction, target->Faction);
    return IsFCKingManiac ? relations != Relations::Friendly : relations == Relations::Hostile;
}

void SmartHumanoidController::ForgetEverywhere(const Ref<HitEntity>& target) {
    // All three lists have to lose the entry, since a personal target also stands on the sight
    // list and would be picked again by the next pass.
    std::erase(personalTargets, target);
    std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

// Personal targets first, then those in sight, then the secondary ones: the nearest of the first list that has any.
Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    // Stays infinite when nobody is found. NearestOf lowers it only when it also chooses someone,
    // so a pass that comes up empty leaves the next one a fresh limit.
    minRange = Infinity;
    for (std::vector<Ref<HitEntity>>* list : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor}) {
        std::erase_if(*list, [](const Ref<HitEntity>& entry) { return !entry; });
    }
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (Debugging(DebugLog)) Log::Info("{}: nobody to fight", GetObject().Name());
        return nullptr;
    }
    // The order of the passes outranks distance: a personal target 20 m away is chosen over a
    // hostile in sight at 2 m.
    for (const Pass pass : {Pass::Personal, Pass::Sight, Pass::Secondary}) {
        if (Ref<HitEntity> chosen = NearestOf(pass, minRange)) return chosen;
    }
    if (Debugging(DebugLog)) Log::Info("{}: no target fits", GetObject().Name());
    return nullptr;
}

Ref<HitEntity> SmartHumanoidController::NearestOf(Pass pass, float& minRange) {
    const std::vector<Ref<HitEntity>>& list = pass == Pass::Personal ? personalTargets
                                              : pass == Pass::Sight  ? targetInSightSensor
                                                                     : secondaryTargetInSightSensor;
    // The loop below works on a copy because ForgetEverywhere and ReplaceAbsentTarget change the
    // lists themselves, which would invalidate an iteration over them. A substitute added on the
    // way is not in the copy, so this pass does not consider him.
    scratchTargets.clear();
    for (const Ref<HitEntity>& entry : list) {
        if (pass == Pass::Personal ? PassesPersonal(entry) : PassesSight(entry)) scratchTargets.push_back(entry);
    }
    const Vec3 from = GetTransform().Position();
    Ref<HitEntity> chosen;
    for (const Ref<HitEntity>& candidate : scratchTargets) {
        if (!candidate) {
            // This and the other branches that forget a target are the reason the search also
            // cleans up: the dead and the switched off leave the lists only when a pass looks at
            // them.
            ForgetEverywhere(candidate);
        } else if (!candidate->IsRunning()) {
            ReplaceAbsentTarget(pass, candidate);
        } else if (candidate->Dead) {
            ForgetEverywhere(candidate);
        } else if (const float range = RangeToEntity(from, *candidate); range < minRange) {
            minRange = range;
            chosen = candidate;
        }
    }
    return chosen;
}

// The player who lies as a ragdoll or sits in a vehicle is switched off; what stands for him now takes his place on
// the list, and comes back as the player once he is up again. A player getting into or out of a vehicle stays.
void SmartHumanoidController::ReplaceAbsentTarget(Pass pass, const Ref<HitEntity>& candidate) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Anyone switched off who is not a form of the player skips all this and is simply forgotten.
    if (players && IsPlayerForm(pass, *candidate)) {
        const Ref<HitEntity> stand = players->PlayerAsTarget();
        // If the substitute were the candidate himself, he would be added and then erased again
        // below.
        if (stand && stand != candidate) {
            if (pass == Pass::Personal) {
                AddPersonalTarget(stand);
            } else {
                AddTarget(stand, pass == Pass::Secondary);
            }
        }
        // Here the player keeps his entry although he is switched off; for this decision he is
        // merely not chosen, because NearestOf has already passed him by.
        if (candidate.As<Player>() && players->IsGettingInOrOut()) return;
    }
    ForgetEverywhere(candidate);
}

bool SmartHumanoidController::IsPlayerForm(Pass pass, const HitEntity& candidate) const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return false;
    if (&candidate == players->Player.Get()) return true;
    if (&candidate == players->Player->InitiatedDriverStatus.Get()) return true;
    // A ragdoll is matched by its faction, not by identity, so one that shares the player's
    // faction counts as his. On the secondary pass ragdolls do not count at all.
    const auto* ragdoll = dynamic_cast<const RagdollStatus*>(&candidate);
    return pass != Pass::Secondary && ragdoll && ragdoll->Faction == players->Player->Faction;
}

// ---- Decisions

void SmartHumanoidController::SlowUpdate() {
    if (!isInited) return;
    // With the flag set, enemyTarget and rangeToNearestTarget keep their last values and the
    // decision below goes on from them; otherwise both are found anew.
    if (!isChooseCharacterForEnemyPositionAlways) {
        enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    } else if (Debugging(DebugLog)) {
        Log::Info("Do nothing");
    }
    // Cleared before any branch, so movement and attack must be granted again each time; a target
    // that vanishes ends the attack at this very decision.
    attackEnemy = false;
    moveToDestination = false;
    if (Debugging(DebugLog) && enemyTarget) Log::Info("{}", enemyTarget->Name());
    if (enemyTarget) {
        BackToTargetSearching = BackToTargetSearchingTime;
        // With a maximum of 100, a neutral fighter flees at 30 and still fights at 31. A coward
        // flees at any health, and other types fight on however weak they are.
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
    // A target just lost is followed to his last known place; any other state, such as a flight
    // whose pursuer is gone, ends here at once.
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

// Goes for the target along the mesh, takes the weapon its distance calls for, and attacks once in reach and in
// sight; close enough, it stands and attacks.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    const Vec3 targetPosition = enemyTarget->GetTransform().Position();
    // The ground under a target is what the scene's own hero counts as obstacles, whichever model is switched in.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> hero = players ? players->DefaulPlayer() : nullptr;
    const Ref<Game::AnimationController> heroMotor = hero ? hero->Motor() : nullptr;
    const LayerMask groundMask = heroMotor
                                     ? heroMotor->ObstaclesLayerMask
                                     : (AnimationController ? AnimationController->GroundLayerMask : LayerMask::All());
    // The ray starts a centimetre above the target's origin so that it does not begin exactly on
    // the surface he stands on.
    const auto ground = Physics::Raycast(targetPosition + Vec3(0, 0.01f, 0), Axis::Down, Physics::NoLimit, groundMask);
    enemyTargetPosition = ground ? ground->Point : targetPosition;
    // The height is squared, so FlyingCheckHigh is a limit in squared metres: a target 5 m up
    // gives 25. With no ground below, the target's own position serves, the height is 0 and he
    // does not count as airborne.
    const float heightSq = LengthSquared(targetPosition - enemyTargetPosition);
    const bool inAir = heightSq >= FlyingCheckHigh;
    if (WeaponController && WeaponController->CurrentArchetype() == Weapons::WeaponArchetype::Ranged) {
        attackDistance = RangeAttackDistance * (inAir ? AirAttackDistanceCounter : 1.0f);
    }
    // The path is calculated first in either case. An airborne target is approached only if his
    // height alone is within reach: at an attack distance of 10, one 12 m up (144 against 100)
    // leaves the fighter standing.
    if (CalculatePathToPoint(enemyTargetPosition) && (!inAir || heightSq <= attackDistance * attackDistance)) {
        SetNavMeshPath(path);
    } else {
        moveToDestination = false;
        if (Debugging(DebugLog)) Log::Info("{}: no way to the target", GetObject().Name());
    }
    // This call takes plain metres, as in Init, hence the square root of the squared range.
    SwitchOnComfortWeapon(std::sqrt(RangeToEntity(GetTransform().Position(), *enemyTarget)));
    // The range test comes first, so the sight line is cast only for targets already within reach.
    if (attackDistance * attackDistance > minRangeToTarget && TargetInSightLine()) {
        // When the point the agent steers for is all but its destination, no corner is left
        // between them. Until then he keeps running even with the target in view, unless it is in
        // the air.
        const bool lastLeg = !NavMeshAgent || LengthSquared(NavMeshAgent->SteeringTarget() -
                                                            NavMeshAgent->Destination()) < TargetCornersError;
        attackEnemy = inAir || lastLeg;
        const float follow = FollowDistance();
        // Must follow SetNavMeshPath, which switched movement on. With an attack distance of 10
        // and a follow distance of 2, a target at 5 m (25) is attacked on the move, one at 1 m (1)
        // standing still.
        if (follow * follow > minRangeToTarget && attackEnemy) moveToDestination = false;
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(PhraseType::Attack);
    } else if (CurrentControlledNpc) {
        CurrentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::RunAwayFromTarget(const Ref<HitEntity>& target) {
    // The start time is taken only on entering the flight, so later decisions measure the sprint
    // from its beginning; taken each time, the sprint would never end.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = Time::Now();
        if (CurrentControlledNpc) CurrentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    const Ref<SectorManager> sectors = SectorManager::Instance();
    // Without a sector manager every place counts as active and the flight goes on.
    if (!sectors || sectors->IsInActiveSector(GetTransform().Position())) {
        previousAim = false;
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
    // The range is squared, but at a limit of 1 that is still one metre. No path is calculated
    // here; whatever path the agent already has stays in place.
    if (RangeToPoint(enemyTargetPosition) > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::SearchForTarget() {
    // Zero means no search is under way, so the first call stamps the time. Stamped at 10 with a
    // BackToDummyTime of 5, the first decision at 15 or later gives up.
    if (SearchingStartTime == 0) SearchingStartTime = Time::Now();
    if (Time::Now() - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        // The local Ref holds the NPC through the change, and the function returns at once so that
        // nothing more is done on behalf of a controller that has been replaced.
        if (const Ref<BaseNPC> npc = CurrentControlledNpc) npc->ChangeController(npc->QuietControllerType);
        return;
    }
    // Each call picks a new point up to a metre off on x and z at his own height, so he shuffles
    // about while looking. If no path leads there, he stands until the next decision.
    const Vec3 near = GetTransform().Position() + Vec3(Random().Range(-1.0f, 1.0f), 0, Random().Range(-1.0f, 1.0f));
    if (CalculatePathToPoint(near)) SetNavMeshPath(path);
}

// Walls and the ground block the view; vehicles do not hide their own driver, nor do loose bodies hide a ragdoll.
bool SmartHumanoidController::TargetInSightLine() const {
    if (!currentStatus || !enemyTarget) return false;
    LayerMask mask = AnimationController ? AnimationController->GroundLayerMask : LayerMask::All();
    if (enemyTarget->FindInParents<Vehicle::DrivableVehicle>()) mask = mask & ~bigDynamicLM;
    if (dynamic_cast<const RagdollStatus*>(enemyTarget.Get())) mask = mask & ~smallDynamicLM;
    const Vec3 from = currentStatus->GetTransform().Position() + currentStatus->NPCShootVectorOffset();
    const Vec3 to = enemyTarget->GetTransform().Position() + enemyTarget->NPCShootVectorOffset();
    // Any hit on a layer still in the mask hides the target, so sight means that the cast found
    // nothing. Both ends are shifted by their shoot offsets, because a line between the bare
    // positions could run into the ground.
    return !Physics::Linecast(from, to, mask);
}

}  // namespace Game::Enemy
