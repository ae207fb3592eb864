/*
 * Drives an NPC's body and animation graph from the combat controller's input. Init binds it to a
 * body, Move runs one step, and DeInit puts the body back to neutral and lets go of it. Within a
 * step the helpers share the turn, forward and strafe amounts, the ground state and a working copy
 * of the velocity, which is written back at the end. The animator then calls back for root motion,
 * which replaces that velocity on the ground, and for the look direction. Car exits and the
 * robots' smash are handled apart from the step.
 */
#include "game/npc/combat/SmartHumanoidAnimationController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/explosions/Explosion.h"

namespace Game::Enemy {

namespace {
// Names of the graph's parameters. They must match the graph's spelling, since the code reaches
// the parameters only through these keys.
const AnimatorKey ForwardKey("Forward");
const AnimatorKey TurnKey("Turn");
const AnimatorKey OnGroundKey("OnGround");
const AnimatorKey StrafeKey("Strafe");
const AnimatorKey StrafeDirKey("StrafeDir");
const AnimatorKey DoMeleeKey("DoMelee");
const AnimatorKey MeleeKey("Melee");
const AnimatorKey DoSmashKey("DoSmash");
const AnimatorKey RangedWeaponTypeKey("RangedWeaponType");
const AnimatorKey RangedWeaponShootKey("RangedWeaponShoot");
const AnimatorKey RangedWeaponRechargeKey("RangedWeaponRecharge");
const AnimatorKey ForceGetKey("ForceGet");
const AnimatorKey MeleeWeaponTypeKey("MeleeWeaponType");
const AnimatorKey IsMovingKey("IsMoving");
const AnimatorKey StartInCarKey("StartInCar");
const AnimatorKey DeadInCarKey("DeadInCar");
const AnimatorKey VehicleTypeKey("VehicleType");
const AnimatorKey RangedWeaponIdleKey("RangedWeaponIdle");  ///< The upper body holds the gun up.

constexpr float DampTime = 0.1f;                ///< Seconds over which forward and turn follow the body's wish.
constexpr float StrafeThreshold = 1.0f / 2048;  ///< A sideways amount that counts as moving.
}  // namespace

void SmartHumanoidAnimationController::OnCreate() {
    // Fills in the usual ground layers only when the mask was left at its default.
    if (GroundLayerMask == LayerMask()) {
        GroundLayerMask = {Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                           Layer::BigDynamic};
    }
}

void SmartHumanoidAnimationController::Init(BaseNPC& controlledNPC) {
    controlledAnimator = controlledNPC.NPCAnimator;
    rbody = controlledNPC.NPCRigidbody;
    mainCollider = controlledNPC.RootModel ? controlledNPC.RootModel->Find<Collider>() : nullptr;
    rootTransform = controlledNPC.GetTransform();
    // From here on the animator's root motion and look passes come to this component, until DeInit
    // sends them back.
    if (controlledAnimator) controlledAnimator->RouteHooksTo(Ref<Component>(this));
    // The body starts as airborne, so the first ground found counts as a landing and calls
    // OnFallImpactCallback.
    onGround = false;
    turnAmount = forwardAmount = strafeAmount = 0;
    if (DebugLog && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Motor init {}", GetObject().Name());
}

void SmartHumanoidAnimationController::DeInit() {
    // A grounded step leaves gravity off, so it must be switched on again for whoever moves the
    // body next.
    if (rbody) rbody->SetUsesGravity(true);
    if (controlledAnimator) {
        controlledAnimator->AppliesRootMotion = true;
        controlledAnimator->RouteHooksTo(nullptr);
        controlledAnimator->SetFloat(ForwardKey, 0);
        controlledAnimator->SetFloat(TurnKey, 0);
        controlledAnimator->SetBool(StrafeKey, false);
        controlledAnimator->SetBool(DoMeleeKey, false);
        controlledAnimator->SetBool(RangedWeaponShootKey, false);
        controlledAnimator->SetBool(RangedWeaponIdleKey, false);
        controlledAnimator->SetBool(RangedWeaponRechargeKey, false);
        controlledAnimator->SetBool(IsMovingKey, false);
    }
    if (mainCollider) mainCollider->SetMaterial({});
    // The references go last, because the resets above work through them. With them empty, Move
    // and StartInCar return at once.
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    // StartInCar sets this flag for a forced exit, and ForceGetOutReset clears it near the end of
    // the animation.
    return controlledAnimator && controlledAnimator->Bool(ForceGetKey);
}

bool SmartHumanoidAnimationController::IsRobot() const {
    return rootTransform && rootTransform->GetObject().HasTag(Tags::Robot);
}

// The order matters: the turn amount is complete before it is applied, and the ground check comes
// before friction, velocity and animator, which all depend on its result.
void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator || !rbody || !rootTransform) return;
    input = newInput;
    lookPos = input.LookPos;
    // The helpers change this copy, not the body's velocity, so a change made straight on the body
    // during the step would be overwritten at the end.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsLookPoint();
    ApplyExtraTurnRotation();
    CheckGroundStatus();
    SetFriction();
    if (onGround) {
        HandleGroundedVelocities();
    } else {
        HandleAirborneVelocities();
    }
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

// The move in the body's own frame: how far to turn, how far ahead and how far sideways. An aiming body keeps facing
// its target and takes its gait from the aiming amounts instead.
void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    // The angle is in radians, positive to the right: a local move of (1, 0, 1) gives about 0.785,
    // and one straight back gives about 3.14.
    turnAmount = LengthSquared(Flat(local)) > 0 ? std::atan2(local.x, local.z) : 0;
    forwardAmount = local.z;
    strafeAmount = local.x;
    if (input.AttackState.Aim) {
        forwardAmount = input.InputMove.y;
        strafeAmount = input.InputMove.x;
    }
}

// A body standing still turns to a look point that has gone far round behind it.
void SmartHumanoidAnimationController::TurnTowardsLookPoint() {
    if (std::abs(forwardAmount) >= 0.01f) return;
    const Vec3 local = rootTransform->DirectionToLocal(Flat(lookPos - rootTransform->Position()));
    // A look point straight above or below leaves no direction to turn to.
    if (LengthSquared(local) <= 0) return;
    const float angle = Degrees(std::atan2(local.x, local.z));
    // Adds to the amount from ConvertMoveInput, so it has to run after it. With an angle of 120
    // degrees, past the threshold, and a speed of 2, it adds 0.24.
    if (std::abs(angle) > AutoTurnThresholdAngle) turnAmount += angle * AutoTurnSpeed * 0.001f;
}

void SmartHumanoidAnimationController::ApplyExtraTurnRotation() {
    // Walking backwards clamps to 0 and turns at the stationary speed. With speeds of 180 and 360,
    // a forward amount of 0.5 gives 270; a turn amount of 0.785 over 0.02 seconds then turns the
    // body by about 4.2 degrees.
    const float speed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, Clamp01(forwardAmount));
    const float degrees = turnAmount * speed * Time::Delta();
    rootTransform->SetRotation(AngleAxis(degrees, Axis::Up) * rootTransform->Rotation());
}

void SmartHumanoidAnimationController::CheckGroundStatus() {
    const bool wasOnGround = onGround;
    // A body rising this fast is not checked, and keeps the ground state and gravity setting it
    // had.
    if (velocity.y >= MaxCheckGroundVerticalVelocity) return;
    // Starts a little above the root so that ground level with it is still hit. For a root at
    // height 2 the ray runs from 2.1 down to 1.6.
    const Vec3 origin = rootTransform->Position() + Vec3(0, 0.1f, 0);
    const int count = Physics::RaycastInto(groundHits, origin, Axis::Down, 0.5f, GroundLayerMask);
    // Only the first `count` entries belong to this cast. They are sorted because the loop stops
    // at the nearest solid hit.
    currentHits.assign(groundHits.begin(), groundHits.begin() + count);
    std::ranges::sort(currentHits, {}, &RaycastHit::Distance);
    onGround = false;
    rbody->SetUsesGravity(true);
    for (const RaycastHit& hit : currentHits) {
        if (!hit.Collider || hit.Collider->IsTrigger()) continue;
        onGround = true;
        const bool ledgeAhead =
            Physics::Raycast(rootTransform->Position(), rootTransform->Forward(), 0.4f, GroundLayerMask).has_value();
        // Pulls the body down to the ground so that it follows slopes and small drops. Something
        // within 0.4 ahead, such as a step, prevents the pull.
        if (velocity.y <= 0 && !ledgeAhead) {
            const Vec3 at = rootTransform->Position();
            // Moves at most this far in one step: a sticky effect of 5 over 0.02 seconds allows
            // 0.1, and a nearer hit point is reached exactly.
            const Vec3 pulled = MoveTowards(at, hit.Point, GroundStickyEffect * Time::Delta());
            rbody->SetPosition(pulled);
            // Keeps the heading but drops any pitch and roll.
            rbody->SetRotation(LookRotation(Flat(rootTransform->Forward())));
        }
        break;
    }
    if (onGround) rbody->SetUsesGravity(false);
    // Reports only the change from air to ground. The vertical speed is still the falling speed
    // here, as HandleGroundedVelocities clears it later in the step.
    if (!wasOnGround && onGround && OnFallImpactCallback) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::SetFriction() {
    if (!mainCollider) return;
    const bool still = LengthSquared(input.CamMove) == 0;
    // High friction keeps a standing body from sliding down a slope; without friction a moving or
    // falling one does not catch on walls.
    mainCollider->SetMaterial(onGround && still ? HighFrictionMaterial : ZeroFrictionMaterial);
}

void SmartHumanoidAnimationController::HandleGroundedVelocities() {
    velocity.y = 0;
    if (LengthSquared(input.CamMove) == 0) velocity.x = velocity.z = 0;
}

void SmartHumanoidAnimationController::HandleAirborneVelocities() {
    const Vec3 airMove = input.CamMove * AirSpeed;
    // Capped at 1 so that a long frame cannot overshoot the wanted speed. An air control of 2 over
    // 0.02 seconds closes 4% of the gap: from 0 towards 5 the speed becomes 0.2.
    const float blend = std::min(1.0f, AirControl * Time::Delta());
    velocity.x = Lerp(velocity.x, airMove.x, blend);
    velocity.z = Lerp(velocity.z, airMove.z, blend);
    rbody->SetUsesGravity(true);
    // Ordinary gravity already acts once, so only the surplus is added: a multiplier of 2 adds one
    // more gravity, and 1 adds none.
    rbody->AddForce(Physics::Gravity() * (GravityMultiplier - 1), ForceMode::Acceleration);
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    Animator& animator = *controlledAnimator;
    const AttackState& attack = input.AttackState;
    animator.AppliesRootMotion = onGround;
    animator.SetBool(StrafeKey, attack.Aim);
    animator.SetFloat(StrafeDirKey, strafeAmount);
    animator.SetFloat(ForwardKey, forwardAmount, DampTime, Time::Delta());
    animator.SetBool(IsMovingKey, std::abs(strafeAmount) >= StrafeThreshold || std::abs(forwardAmount) > 0.1f);
    // While aiming, the turn parameter keeps its last value.
    if (!attack.Aim) animator.SetFloat(TurnKey, turnAmount, DampTime, Time::Delta());
    animator.SetBool(OnGroundKey, onGround);
    animator.Speed = AnimSpeedMultiplier;
    // Without a blow the ranged parameters are refreshed and the melee ones cleared. During a blow
    // the ranged ones are left as they were.
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        animator.SetBool(DoMeleeKey, false);
        if (IsRobot()) animator.SetBool(DoSmashKey, false);
        animator.SetInt(RangedWeaponTypeKey, static_cast<int>(attack.RangedWeaponType));
        // A negative weapon type never raises the gun, even while aiming.
        animator.SetBool(RangedWeaponIdleKey, attack.Aim && static_cast<int>(attack.RangedWeaponType) >= 0);
        animator.SetBool(RangedWeaponShootKey, attack.RangedAttackState == RangedAttackState::Shoot);
        animator.SetBool(RangedWeaponRechargeKey, attack.RangedAttackState == RangedAttackState::Recharge);
        return;
    }
    animator.SetBool(DoMeleeKey, true);
    if (IsRobot() && SmashPrefab && !HasRobotInFront()) {
        animator.SetBool(DoSmashKey, true);
        // The smash takes the place of the ordinary blow, so the blow's number and weapon type are
        // not passed on.
        return;
    }
    animator.SetInt(MeleeKey, static_cast<int>(attack.MeleeAttackState));
    animator.SetInt(MeleeWeaponTypeKey, static_cast<int>(attack.MeleeWeaponType));
}

// Another robot or the player right ahead takes an ordinary blow rather than the ground smash.
bool SmartHumanoidAnimationController::HasRobotInFront() const {
    const Ref<Weapons::TargetManager> aiming = Weapons::TargetManager::Instance();
    // Without a target manager the ray tests every layer.
    const LayerMask mask = aiming ? aiming->ShootingLayerMask : LayerMask::All();
    // Cast from 3 above the root and 5 ahead. Only the hit returned counts, so a wall in front of
    // another robot gives false.
    const auto hit = Physics::Raycast(rootTransform->Position() + Vec3(0, 3, 0), rootTransform->Forward(), 5, mask);
    if (!hit || !hit->Collider) return false;
    const SceneObject& other = hit->Collider->GetObject();
    return other.HasTag(Tags::Player) || other.HasTag(Tags::Robot);
}

// The clips carry the body on the ground; in the air it keeps the velocity that the move gave it.
void SmartHumanoidAnimationController::OnRootMotion(Animator& animator) {
    if (!rbody || !rootTransform) {
        // With no body bound, the animator moves its object by itself.
        animator.MoveByRootMotion();
        return;
    }
    rbody->SetRotation(animator.RootRotation());
    // The rotation above is taken in the air too, but the velocity only on the ground and while
    // time runs.
    if (!onGround || Time::Delta() <= 0) return;
    Vec3 moved = animator.RootVelocity() * MoveSpeedMultiplier;
    // Height is left to the ground check's pull, so the clips cannot lift or sink the body.
    moved.y = 0;
    rbody->SetVelocity(moved);
}

void SmartHumanoidAnimationController::OnKinematicsPass(Animator& animator, int /*layer*/) {
    animator.SetLookWeights({.Weight = LookAtWeights.weight,
                             .Body = LookAtWeights.bodyWeight,
                             .Head = LookAtWeights.headWeight,
                             .Eyes = LookAtWeights.eyesWeight,
                             .Clamp = LookAtWeights.clampWeight});
    // A set target overrides the look point from the latest Move.
    if (LookTarget) lookPos = LookTarget->Position();
    animator.SetLookTarget(lookPos);
}

void SmartHumanoidAnimationController::StartInCar(int vehicleType, bool force, bool driverDead) {
    if (!controlledAnimator) return;
    controlledAnimator->SetInt(VehicleTypeKey, vehicleType);
    controlledAnimator->SetBool(ForceGetKey, force);
    controlledAnimator->SetBool(DeadInCarKey, driverDead);
    // Fired after the parameters are set, so the graph already has them when the trigger takes
    // effect.
    controlledAnimator->SetTrigger(StartInCarKey);
}

void SmartHumanoidAnimationController::Smash(BaseStatusNPC& owner, SceneObject& ignored) {
    if (!SmashPrefab || !rootTransform) return;
    const Vec3 at = rootTransform->Position() + rootTransform->Forward();
    SceneObject& blast = PoolManager::Instance().GetFromPool(*SmashPrefab, at, rootTransform->Rotation());
    if (const Ref<Weapons::Explosion> explosion = blast.Find<Weapons::Explosion>()) {
        // The blast comes from a pool, so its owner and the object to ignore are handed over on
        // each use.
        explosion->Init(Ref<HitEntity>(&owner), {Ref<SceneObject>(&ignored)});
    }
}

void ForceGetOutReset::OnEnter(Animator& /*animator*/, const StateInfo& /*state*/, int /*layer*/) {
    reseted = false;
}

void ForceGetOutReset::OnAdvance(Animator& animator, const StateInfo& state, int /*layer*/) {
    // Clears the flag once per entry, after nine tenths of the state: in a 2-second state that is
    // after 1.8 seconds. From then on CantMove no longer holds the NPC.
    if (reseted || state.NormalizedTime <= 0.9f) return;
    animator.SetBool(ForceGetKey, false);
    reseted = true;
}

}  // namespace Game::Enemy
