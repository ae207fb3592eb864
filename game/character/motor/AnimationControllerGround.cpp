// Standing on the ground, keeping to it, jumping, steering and falling in the air, landing, and the root motion that
// gives the body its speed on the ground.

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/sensors/SurfaceSensor.h"

namespace Game {

// Decides each step whether the body is grounded, and sets gravity, state and fall samples to
// match. Swimming is handled first, and an obstacle climb skips the whole check.
void AnimationController::AnimOnGroundCheck() {
    if (animState == AnimState::Obstacle) return;
    const bool wasGrounded = AnimOnGround;
    const float rising = stepStartVelocity.y;
    if (PlayerSwims() && !ropeIsActive) {
        SetGravity(false);
        animState = AnimState::Move;
        // Water ends a glide as the ground does: the swimmer's camera and state are his again.
        SetGliding(false);
    }
    // A body that is still rising keeps its flag, so that a jump does not land in its first steps.
    if (rising < jumpPower * 0.5f || IsSuperFlying) {
        AnimOnGround = false;
        // A rope's pull carries the body without gravity, as the airborne rules and the motor's own step have it.
        if (rising < jumpPower * 0.5f && !IsSuperFlying && !PlayerSwims() && !ropeIsActive) SetGravity(true);
        AnimOnGround = SurfaceSensor && SurfaceSensor->AboveGround();
        if (!AnimOnGround) {
            lastAirTime = Time::Now();
            SampleFallVelocity();
            return;
        }
        if (ShouldStickToTheGround() && !IsSuperFlying) StickToTheGround();
        // Comes after the sticking test, which refuses the Jump state, so a landing body is first
        // drawn to the ground on a later check.
        if (animState == AnimState::Jump) animState = defAnimState;
    }
    if (AnimOnGround && !wasGrounded && !IsSuperFlying && OnFallImpactCallback) {
        // Must run before the sampling below, so that the callback gets the velocity of the fall
        // and not that of the landing.
        OnFallImpactCallback(prevFallVelocity);
        velocity.x = velocity.z = 0;
    }
    if (!AnimOnGround) lastAirTime = Time::Now();
    SampleFallVelocity();
}

// Requires a SurfaceSensor; the caller gets here only after the sensor has reported ground. A body
// moving upwards or facing something within 0.7 is not moved, but its glide and gravity still end.
void AnimationController::StickToTheGround() {
    const Vec3 position = GetTransform().Position();
    const bool blockedAhead =
        Physics::Raycast(position, GetTransform().Forward(), 0.7f, advancedSettings.GroundLayerMask).has_value();
    if (stepStartVelocity.y <= 0 && !blockedAhead) {
        const float groundHeight = SurfaceSensor->CurrGroundSurfaceHeight();
        const float sticky = advancedSettings.groundStickyEffect;
        // The floor of 0.1 lets a standing body settle too. With a sticky of 5 and a 0.02 s step
        // it moves at most 0.01, but when more than 0.2 off the ground the speed rises to 5 and
        // the limit to 0.5.
        float speed = std::max(Dot(stepStartVelocity, rbody->Rotation() * Axis::Forward), 0.1f);
        if (std::abs(groundHeight - rbody->Position().y) > 0.2f) speed = std::max(speed, sticky);
        rbody->SetPosition(
            MoveTowards(rbody->Position(), WithY(position, groundHeight), speed * sticky * Time::Delta()));
        const Quat upright = FromEuler(0, GetTransform().EulerAngles().y, 0);
        rbody->SetRotation(upright);
        if (isPlayer) GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
    }
    SetGliding(false);
    SetGravity(false);
}

// Refreshes the sample only once FUCounts has reached 5, so prevFallVelocity lags behind and still
// holds the fall when the landing is noticed. It is stored in the body's local axes.
void AnimationController::SampleFallVelocity() {
    if (FUCounts < 5) return;
    prevFallVelocity = GetTransform().DirectionToLocal(velocity);
    FUCounts = 0;
}

bool AnimationController::ShouldStickToTheGround() const {
    switch (animState) {
        case AnimState::Jump:
        case AnimState::WallClimb:
        case AnimState::Fly:
        case AnimState::FlyAim: return false;
        default: return !ropeIsActive && !PlayerSwims();
    }
}

void AnimationController::HandleGroundedVelocities() {
    velocity.y = 0;
    if (Length(input.camMove) < std::numeric_limits<float>::min()) velocity.x = velocity.z = 0;
    if (!input.jump || !CanJump()) return;
    JumpEvent.Raise();
    // Clearing the flag here matters, because AnimOnGroundCheck leaves it alone while the body
    // rises fast.
    AnimOnGround = false;
    animState = AnimState::Jump;
    velocity = {input.camMove.x * airSpeed, jumpPower, input.camMove.z * airSpeed};
}

bool AnimationController::CanJump() const {
    if (!MainAnimator->CurrentState(BaseLayer).Is(GroundedState)) return false;
    // lastAirTime is renewed on airborne checks, so the delay effectively counts from the landing.
    if (Time::Now() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;
    if (coll) {
        // The ray starts 0.2 below the top of the bounds and is 0.7 long, so it finds a ceiling up
        // to 0.5 above the head.
        const Vec3 headCorner = coll->WorldBounds().Max - Axis::Up * 0.2f;
        if (Physics::Raycast(headCorner, Axis::Up, 0.7f, advancedSettings.GroundLayerMask)) return false;
    }
    switch (animState) {
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Death:
        case AnimState::Obstacle:
        case AnimState::Fly:
        case AnimState::FlyAim: return false;
        default: return true;
    }
}

void AnimationController::HandleAirborneVelocities() {
    if (!ropeIsActive && animState != AnimState::WallClimb) SetGravity(true);
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        // Moves the horizontal velocity a fraction of the way to the stick's wish; the clamp stops
        // a long step or a high airControl from overshooting.
        const float t = Clamp01(Time::Delta() * airControl);
        velocity.x = LerpUnclamped(velocity.x, input.camMove.x * airSpeed, t);
        velocity.z = LerpUnclamped(velocity.z, input.camMove.z * airSpeed, t);
    }
    if (rbody->UsesGravity()) {
        const Vec3 gravity = Physics::Gravity();
        // The engine already applies gravity once, so only the difference is added. With gravity
        // -10 and a multiplier of 2 the extra is -10 per unit of mass, -20 in total; a multiplier
        // of 1 adds nothing.
        rbody->AddForce((gravity * gravityMultiplier - gravity) * rbody->Mass());
    }
    if (!isPlayer) return;
    velocity += rbody->Rotation() * Axis::Forward * 0.1f;
    if (rbody->Velocity().y < -jumpToFallSpeed && animState == AnimState::Jump) animState = AnimState::Move;
    // The height is probed only when the fall is fast enough. Once the fall slows below the limit,
    // the same call ends the glide.
    SetGliding(rbody->Velocity().y < -fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

// Turns the body first, by state, then sets its speed: super-flight drives itself, while otherwise
// the animation's root rotation and velocity are used. In the air the root velocity is ignored, so
// the airborne rules keep control.
void AnimationController::OnRootMotion(Animator& animator) {
    if (isGetinOutState || !rbody) return;
    Transform& body = GetTransform();
    const float dt = Time::Delta();
    const Vec3 toLook = Normalized(body.DirectionToLocal(lookPos - body.Position()));
    if (animState == AnimState::Obstacle && startClimbEvent) {
        body.SetPosition(ClimbTowardsTheTop(body.Position(), dt));
    } else if (animState == AnimState::WallClimb) {
        ClimbingVelocity(animator);
    } else if (animState == AnimState::MoveAim) {
        // The look direction is local, so straight ahead gives 0 and (1, 0, 1) gives 45 degrees.
        // Smoothing at 0.02 s turns 9 of those 45 in this step.
        float degrees = Degrees(std::atan2(toLook.x, toLook.z));
        if (input.smoothAimRotation) degrees *= dt * 10;
        body.Turn(AngleAxis(degrees, Axis::Up));
    }
    if (IsSuperFlying) {
        SuperFlyMovement(toLook);
    } else {
        rbody->SetRotation(animator.RootRotation());
        if ((AnimOnGround || PlayerSwims()) && dt > 0) {
            rbody->SetVelocity(KeptInsideTheWorld(Flat(animator.RootVelocity()) * moveSpeedMultiplier));
        }
    }
    const bool aimState = animState == AnimState::MoveAim || animState == AnimState::FlyAim;
    // AttackState may be null, hence the test before it is read.
    isAiming = aimState && input.AttackState && input.AttackState->RangedAttackState == RangedAttackState::Shoot;
}

bool AnimationController::CanClimb() const {
    const bool climbable =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    return input.jump && climbable && !ropeIsActive && AnimOnGround;
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Crouch || animState == AnimState::Fly;
}

// Forces a crouch when there is no room to stand. The sphere starts one radius above the feet, so
// its lower edge touches their level, and its centre travels up to originalHeight. A crouch
// already asked for needs no test.
void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch || !capsule) return;
    const float radius = capsule->Radius() * half;
    const Vec3 start = rbody->Position() + Axis::Up * radius;
    if (Physics::SphereCast(start, radius, Axis::Up, originalHeight - radius)) animState = AnimState::Crouch;
}

}  // namespace Game
