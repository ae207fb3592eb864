// The animator's parameters that every step writes, the head and aim look-at, and the melee smash.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"

namespace Game {
namespace {

// Turns the motor's state and the step's input into animator parameters, aims the head and body at
// the look point, and spawns the melee smash blast. UpdateAnimator runs first through movement,
// then death, then melee and ranged attacks; later writes deliberately override earlier ones, so
// the order matters. The melee part also decides useIKLook, which OnKinematicsPass reads before it
// applies any look-at. An absent attack intent is treated as no attack for the parameters and as
// no look-at for the kinematics pass.
constexpr float DampSeconds = 0.1f;
// Reach of the ray in HasRobotInFront, in world units.
constexpr float RobotProbeLength = 4;

}  // namespace

// Leaves at once until the motor is initialised, because MainAnimator is dereferenced from here on
// without a check, also by the helpers it calls.
void AnimationController::UpdateAnimator() {
    if (!initialised) return;
    Animator& animator = *MainAnimator;
    const float dt = Time::Delta();
    const bool swims = PlayerSwims();
    const bool aims = IsAttackAiming();
    animator.SetBool(FlyingHash, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.AppliesRootMotion = AnimOnGround || IsSuperFlying || swims;
    animator.SetBool(NearWallHash, _hasWall);
    animator.SetBool(GlidingHash, _gliding);
    animator.SetBool(UseSuperheroLandingsHash, useSuperheroLandings);
    animator.SetBool(StrafeHash, aims);
    animator.SetFloat(StrafeDirHash, strafeAmount);
    animator.SetFloat(ForwardHash, forwardAmount, DampSeconds, dt);
    // A full bar writes 0.9 and a half-full one 0.45; the parameter stays untouched on bodies that
    // are not the player's.
    if (isPlayer) animator.SetFloat(StaminaHash, PlayerStaminaShare() * 0.9f);
    animator.SetBool(IsOnWaterHash, swims);
    animator.SetBool(SprintHash, input.sprint);
    animator.SetBool(IsFlyingHash, IsSuperFlying);
    // Has to follow the water flag written above, since a drowning transformer switches that flag
    // off again.
    UpdateTransformerParameters();
    // Forward movement has a dead zone of 0.1 either way, strafing has none: a forward amount of
    // 0.05 alone does not count as moving, but any strafe does.
    animator.SetBool(IsMovingHash, strafeAmount != 0 || forwardAmount < -0.1f || forwardAmount > 0.1f);
    // While aiming, turn and crouch are not written and keep the values of the last step without
    // aim.
    if (!aims) {
        animator.SetFloat(TurnHash, turnAmount * turnAnimMult, DampSeconds, dt);
        animator.SetBool(CrouchHash, animState == AnimState::Crouch);
    }
    UpdateDeathParameters();
    animator.SetBool(OnGroundHash, AnimOnGround);
    // Written only in the air, so after landing the parameter still holds the last vertical speed
    // of the fall.
    if (!AnimOnGround && !swims) animator.SetFloat(JumpHash, velocity.y);
    // A one-shot request: clearing the flag here keeps the trigger from being set again on the
    // next step.
    if (climbTrigger) {
        animator.SetTrigger(climbTriggerHash);
        climbTrigger = false;
    }
    if (AnimOnGround) UpdateJumpLeg();
    // With no move input, or a multiplier below 1, the animator keeps the speed it had.
    if (animSpeedMultiplier >= 1 && input.camMove != Vec3(0)) {
        animator.Speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
    }
    // Both defaults are restored each step before the melee update, which may turn the look-at off
    // and the mesh flag on for a smash. Moved after it, they would undo the smash.
    useIKLook = true;
    animator.SetBool(DoMeshHash, false);
    UpdateMeleeParameters();
    animator.SetBool(RangedWeaponHoldingHash, SharedGunHolding());
    UpdateRangedParameters();
}

void AnimationController::UpdateTransformerParameters() {
    if (!PlayerIsTransformer()) return;
    if (PlayerIsDrowningTransformer()) {
        MainAnimator->SetBool(IsOnWaterHash, false);
        MainAnimator->SetFloat(GroundedSpeedMultiplierHash, advancedSettings.UnderWaterSpeedMult);
    } else {
        MainAnimator->SetFloat(GroundedSpeedMultiplierHash, advancedSettings.DefaultSpeedMult);
    }
}

// Death is handled second so that it wins: with both flags set, the reset trigger raised first is
// withdrawn and only the die trigger remains. Each branch withdraws the opposite trigger so that a
// stale one cannot fire later.
void AnimationController::UpdateDeathParameters() {
    Animator& animator = *MainAnimator;
    if (input.reset) {
        animator.SetTrigger(ResetHash);
        animator.ResetTrigger(DieHash);
    }
    if (input.die) {
        animator.SetTrigger(DieHash);
        animator.ResetTrigger(ResetHash);
    }
}

// Chooses the leading leg from the run cycle by dropping whole loops from the animation time. A
// normalised time of 3.4 with an offset of 0.2 gives 3.6, hence a phase of 0.6; the sign of the
// forward amount flips once the phase is no longer below half.
void AnimationController::UpdateJumpLeg() {
    const float cycle = MainAnimator->CurrentState(BaseLayer).NormalizedTime + advancedSettings.runCycleLegOffset;
    const float phase = Clamp01(cycle - std::floor(cycle));
    MainAnimator->SetFloat(JumpLegHash, phase < half ? forwardAmount : -forwardAmount);
}

// An attack ends over two steps: the first without an attack clears the melee flag, and the next
// one shows the crosshair again. meleePerformed remembers which of the two is due.
void AnimationController::UpdateMeleeParameters() {
    Animator& animator = *MainAnimator;
    const AttackState attack = input.AttackState.value_or(AttackState{.MeleeAttackState = MeleeAttackState::None});
    if (attack.MeleeAttackState == MeleeAttackState::None) {
        if (meleePerformed) {
            animator.SetBool(DoMeleeHash, false);
            meleePerformed = false;
        } else {
            SetCrosshairHidden(false);
        }
        return;
    }
    // The ordinary blow is used when there is no smash prefab or when a player or robot stands
    // close in front. Otherwise the smash animation plays, with the look-at off for this step.
    if (!SmashPrefab || HasRobotInFront()) {
        meleePerformed = true;
        animator.SetBool(DoMeleeHash, true);
        animator.SetFloat(MeleeWeaponAttackSpeedHash, meleeWeaponAttackSpeedMultipler);
        animator.SetInt(MeleeHash, static_cast<int>(attack.MeleeAttackState));
        animator.SetInt(MeleeWeaponTypeHash, static_cast<int>(attack.MeleeWeaponType));
    } else {
        useIKLook = false;
        animator.SetBool(DoMeleeHash, false);
        animator.SetBool(DoMeshHash, true);
    }
    SetCrosshairHidden(true);
}

// Idle, Shoot and Recharge are separate flags. Shoot and Recharge leave the idle flag as it was,
// so it stays on through them once set; only the default case clears all three. The weapon type is
// written even for a stowed gun.
void AnimationController::UpdateRangedParameters() {
    Animator& animator = *MainAnimator;
    const AttackState attack = input.AttackState.value_or(AttackState{.RangedAttackState = RangedAttackState::None});
    // A gun put away is in neither hand: the arms keep the pose of the move.
    switch (weaponStowed ? RangedAttackState::None : attack.RangedAttackState) {
        case RangedAttackState::Idle:
            animator.SetBool(RangedWeaponIdleHash, true);
            animator.SetBool(RangedWeaponShootHash, false);
            animator.SetBool(RangedWeaponRechargeHash, false);
            break;
        case RangedAttackState::Shoot:
            animator.SetBool(RangedWeaponShootHash, true);
            animator.SetBool(RangedWeaponRechargeHash, false);
            break;
        case RangedAttackState::Recharge:
            animator.SetBool(RangedWeaponShootHash, false);
            animator.SetBool(RangedWeaponRechargeHash, true);
            break;
        default:
            animator.SetBool(RangedWeaponIdleHash, false);
            animator.SetBool(RangedWeaponShootHash, false);
            animator.SetBool(RangedWeaponRechargeHash, false);
            break;
    }
    animator.SetInt(RangedWeaponTypeHash, static_cast<int>(attack.RangedWeaponType));
}

// The ray starts above the body's position by the length of the player's shot offset, or at the
// position itself without a player. Only the hit that the ray reports is examined, so anything
// else it meets first gives false.
bool AnimationController::HasRobotInFront() const {
    const Transform& body = GetTransform();
    const Vec3 origin = body.Position() + Axis::Up * Length(PlayerShotOffset());
    const auto hit = Physics::Raycast(origin, Normalized(body.Forward()), RobotProbeLength, ShootingLayers());
    return hit && (hit->Collider->HasTag(Tags::Player) || hit->Collider->HasTag(Tags::Robot));
}

void AnimationController::Smash() {
    if (!SmashPrefab) return;
    const Transform& body = GetTransform();
    // The offset is measured along the body's own axes, so the blast turns with the body: a z of 2
    // puts it two units ahead whichever way the body faces.
    const Vec3 at =
        body.Position() + body.Right() * SmashOffset.x + body.Up() * SmashOffset.y + body.Forward() * SmashOffset.z;
    SceneObject& blast = PoolManager::Instance().GetFromPool(*SmashPrefab, at, NoRotation);
    InitSmashExplosion(blast);
}

void AnimationController::OnKinematicsPass(Animator& animator, int /*layer*/) {
    // A ride puts the hands and feet on the board; only the body that rides it.
    if (const Ref<CharacterPropsController> props = CharacterPropsController::instance;
        props && &props->GetObject() == &GetObject()) {
        props->ApplyKinematics(animator);
    }
    if (!MainAnimator || !useIKLook || !input.AttackState) return;
    const bool aiming = input.AttackState->Aim || input.AttackState->CanAttack;
    const AdvancedSettings& settings = advancedSettings;
    // Idle weights apply unless the intent aims or can attack; only then does super-flying choose
    // its own set.
    const LookAtWeights& weights = !aiming         ? settings.IdlelookAtWeights
                                   : IsSuperFlying ? settings.FlyAimlookAtWeights
                                                   : settings.AimlookAtWeights;
    const Vec2 offset = aiming ? CurrentWeaponAimOffset() : Vec2(0);
    animator.SetLookWeights({.Weight = weights.weight,
                             .Body = weights.bodyWeight,
                             .Head = weights.headWeight,
                             .Eyes = weights.eyesWeight,
                             .Clamp = weights.clampWeight});
    // A look target replaces the stored look point, and the last position read stays in lookPos if
    // the target goes away.
    if (lookTarget) lookPos = lookTarget->Position();
    const Transform& body = GetTransform();
    const float distance = Distance(body.Position(), lookPos);
    // Scaling the offset by distance keeps its angle about the same: an offset of 0.1 shifts the
    // look point by 1 unit at a distance of 10, and by 2 at 20.
    animator.SetLookTarget(lookPos + body.Right() * offset.x * distance + Axis::Up * offset.y * distance);
}

}  // namespace Game
