// The steps of `Move` that shape every step: the state, the input, turning, the capsule and friction.

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/props/CharacterPropsController.h"

namespace Game {
namespace {

bool IsFlyState(AnimState state) {
    return state == AnimState::Fly || state == AnimState::FlyAim;
}

}  // namespace

// Brings `defAnimState` in line with `IsSuperFlying` first, because the switch falls back on it.
// In the free states death beats crouching and crouching beats aiming, and a crouch is ignored in
// flight. `Death` is left here only on `input.reset`. States without a case, such as `Obstacle`
// and `WallClimb`, stay as they are until the code that runs them ends them.
void AnimationController::UpdateAnimState() {
    if (defAnimState == AnimState::Fly && !IsSuperFlying) defAnimState = AnimState::Move;
    if (defAnimState == AnimState::Move && IsSuperFlying) defAnimState = AnimState::Fly;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim:
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !IsFlyState(animState)) {
                animState = AnimState::Crouch;
            } else if (IsAttackAiming()) {
                animState = IsFlyState(animState) ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        case AnimState::Death:
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (IsSuperFlying) animState = AnimState::Fly;
            break;
        default: break;
    }
}

void AnimationController::ConvertMoveInput() {
    // The input is scaled in place, so steps that read `input.camMove` after this one get the
    // scaled value, and a second call in the same step would scale it twice.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const Vec3 local = GetTransform().DirectionToLocal(input.camMove);
    // When aiming, or flying without sprint, the raw axes move the body and it does not turn with
    // them. Otherwise the turn is the angle in radians from the body's forward to the wanted
    // direction: a local move of (1, 0, 0) gives forward 0, strafe 1 and a turn of about 1.57.
    if (IsAttackAiming() || (IsSuperFlying && !input.sprint)) {
        turnAmount = 0;
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
    } else {
        forwardAmount = local.z;
        turnAmount = std::atan2(local.x, local.z);
        strafeAmount = local.x;
    }
}

// Adds to `turnAmount`, which `ConvertMoveInput` assigns, so it has to run after that. With an
// `autoTurnSpeed` of 2, a look point 90 degrees to the side adds 0.18, provided 90 is over the
// threshold.
void AnimationController::TurnTowardsCameraWhenStanding() {
    if (std::abs(forwardAmount) >= 0.01f) return;
    const Vec3 toLook = GetTransform().DirectionToLocal(input.lookPos - GetTransform().Position());
    const float angle = Degrees(std::atan2(toLook.x, toLook.z));
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) {
        turnAmount += angle * advancedSettings.autoTurnSpeed * 0.001f;
    }
}

void AnimationController::ScaleCapsule() {
    if (!capsule) return;
    float factor = 1;
    if (animState == AnimState::Crouch && AnimOnGround) factor = advancedSettings.crouchHeightFactor;
    if (IsFlyState(animState)) factor = advancedSettings.FlyHeightFactor;
    const float height = factor * originalHeight;
    const float dt = Time::Delta();
    if (std::abs(capsule->Height() - height) > 0.01f) {
        // The height changes twice as fast as the centre, which sits at half the height, so the
        // capsule's foot stays put. Shrinking from 2 to 1, after 0.1 seconds the height is 1.6 and
        // the centre 0.8.
        capsule->SetHeight(MoveTowards(capsule->Height(), height, 4 * dt));
    }
    const Vec3 center = Axis::Up * height * 0.5f;
    if (LengthSquared(capsule->Center() - center) >= 1e-10f) {
        capsule->SetCenter(MoveTowards(capsule->Center(), center, 2 * dt));
    }
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate()) return;
    const AdvancedSettings& turning = advancedSettings;
    // Walking backwards makes `forwardAmount` negative, which clamps to 0 and gives the stationary
    // speed; 0.5 gives the speed halfway between the two.
    const float speed = Lerp(turning.stationaryTurnSpeed, turning.movingTurnSpeed, Clamp01(forwardAmount));
    GetTransform().Turn(AngleAxis(turnAmount * speed * Time::Delta(), Axis::Up));
}

void AnimationController::UpdateFriction() {
    if (!coll) return;
    // The limit is the smallest normal float, so in effect this asks for no move input at all.
    // Standing still then gets the high friction, and the rotation freeze below is left untouched.
    if (AnimOnGround && !IsSuperFlying && Length(input.camMove) < std::numeric_limits<float>::min()) {
        if (coll->Material() != advancedSettings.highFrictionMaterial) {
            coll->SetMaterial(advancedSettings.highFrictionMaterial);
        }
        return;
    }
    if (coll->Material() != advancedSettings.zeroFrictionMaterial) {
        coll->SetMaterial(advancedSettings.zeroFrictionMaterial);
    }
    const Freeze tilt = Freeze::RotationX | Freeze::RotationZ;
    // Yaw stays free, so the body can still turn about the vertical axis but not tip over.
    if (rbody && rbody->Frozen() != tilt) rbody->SetFrozen(tilt);
}

void AnimationController::SkateboardMovement() {
    const Ref<CharacterPropsController> props = CharacterPropsController::instance;
    if (!props || !props->isSkating) return;
    // Only the horizontal part is replaced; the vertical speed from falling is kept.
    velocity.x = velocity.z = 0;
    const Vec3 forward = Normalized(Flat(GetTransform().Forward()));
    const float speed = input.sprint ? props->speed : 5;
    velocity += forward * speed;
    velocity.z += input.camMove.z * speed;
}

}  // namespace Game
