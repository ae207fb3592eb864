// Super-flight, steered by the camera and the stick, hugging the walls it bumps into; and the glide that a long fall
// turns into without it.

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CameraLink.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/SurfaceSensor.h"

namespace Game {
namespace {

constexpr float StickDeadZone = 0.1f;

// Either axis on its own is enough, and a push of exactly 0.1 counts. A stick at (0.05, -0.1)
// therefore steers, while one at (0.09, 0.09) does not.
bool StickMoved(Vec3 stick) {
    return std::abs(stick.y) >= StickDeadZone || std::abs(stick.x) >= StickDeadZone;
}

}  // namespace

// Compares the player's flying flag with IsSuperFlying, so the start and the stop each run once
// per change. A glide is ended before flight begins, which gives the camera back first.
void AnimationController::ManageSuperFlying() {
    if (!UseSuperFly || !player) return;
    const bool flying = player->IsFlying();
    if (flying && _gliding) SetGliding(false);
    if (flying && !IsSuperFlying) StartSuperFlying();
    if (!flying && IsSuperFlying) StopSuperFlying();
}

// The flag is set before the event is raised, so listeners already see the body as flying. The
// drag set here is what slows the body once the stick is released, since SuperFlyMovement then
// writes no velocity.
void AnimationController::StartSuperFlying() {
    rbody->SetDrag(1);
    if (player && RDCollInvulOnFly) player->SetRDCollInvul(true);
    if (player && RDExpInvulOnFly) player->SetRDExpInvul(true);
    SwapFlyControls();
    IsSuperFlying = true;
    StartSuperFlyEvent.Raise();
}

void AnimationController::StopSuperFlying() {
    ResetDrag();
    collisionNormal = Vec3(0);
    // Read by the first movement step of the next flight, which then counts as near a wall even
    // without a contact.
    resetNearWalls = true;
    ReturnFlightImmunities();
    SwapFlyControls();
    IsSuperFlying = false;
    StopSuperFlyEvent.Raise();
    // Flight can leave the body pitched. Only the heading is kept, and the rigid body is given the
    // same rotation so that the two agree.
    GetTransform().SetEulerAngles({0, GetTransform().EulerAngles().y, 0});
    rbody->SetRotation(GetTransform().Rotation());
    SetCapsuleToVertical();
}

void AnimationController::SwapFlyControls() {
    FlyInputsCDstart = SwitchButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
}

// Flips each button and returns the time from which the next cooldown runs. Within the cooldown
// nothing is flipped and the old time comes back, so repeated calls do not prolong the wait. The
// caller has to store the result.
float AnimationController::SwitchButtonsState(const std::vector<Ref<SceneObject>>& buttons, float startTime,
                                              float cooldown) {
    if (Time::Now() - startTime < cooldown) return startTime;
    for (const Ref<SceneObject>& button : buttons) {
        if (button) button->SetActive(!button->IsSwitchedOn());
    }
    return Time::Now();
}

// The first button speaks for the whole list: if it is missing or already on, nothing is done.
// Otherwise all present buttons are switched on once the cooldown has passed.
void AnimationController::AutoResetButtonsState(const std::vector<Ref<SceneObject>>& buttons, float startTime,
                                                float cooldown) {
    if (buttons.empty() || !buttons.front() || buttons.front()->IsSwitchedOn()) return;
    if (Time::Now() - startTime < cooldown) return;
    for (const Ref<SceneObject>& button : buttons) {
        if (button) button->SetActive(true);
    }
}

void AnimationController::SetCollisionInvulStatus(bool on) {
    // The old setting must be tested before it is overwritten, because it tells whether this
    // flight was given the immunity. Switching the setting on in mid flight only stores it for the
    // next start.
    if (!on && IsSuperFlying && RDCollInvulOnFly && player) player->SetRDCollInvul(false);
    RDCollInvulOnFly = on;
}

void AnimationController::SetExplosionInvulStatus(bool on) {
    if (!on && IsSuperFlying && RDExpInvulOnFly && player) player->SetRDExpInvul(false);
    RDExpInvulOnFly = on;
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleAxis::Z);
    capsule->SetCenter({0, 0.55f, 0});
}

bool AnimationController::NearGroundOrWater() const {
    if (AnimOnGround) return true;
    if (!SurfaceSensor) return false;
    const SurfaceStatePack& surface = SurfaceSensor->CurrSurfaceStatePack();
    return surface.AboveWater || surface.InWater;
}

// Takes the look direction in the body's own space, turns the body, then drives it. Sprinting
// pitches towards the look direction and flies along the body; otherwise the body only yaws and
// moves along the camera's axes.
void AnimationController::SuperFlyMovement(Vec3 look) {
    SetGravity(false);
    Transform& body = GetTransform();
    const float dt = Time::Delta();
    const Quat start = body.Rotation();
    Quat yaw = NoRotation, pitch = NoRotation;
    Vec3 forward = cameraTransform ? cameraTransform->Forward() : body.Forward();
    flyNearWalls = collisionNormal != Vec3(0);
    if (resetNearWalls) {
        flyNearWalls = true;
        resetNearWalls = false;
    }
    const Vec3 stick = input.inputMove;
    const bool steering = StickMoved(stick);
    if (input.sprint) {
        pitch = AngleAxis(-Degrees(std::atan2(look.y, look.z)), Axis::Right);
    } else if (steering || IsAttackAiming()) {
        if (DebugLog) Log::Info(" input.AttackState.Aim {}", IsAttackAiming());
        yaw = AngleAxis(Degrees(std::atan2(look.x, look.z)), Axis::Up);
    }
    if (input.smoothAimRotation) {
        // Takes only part of the turn each step: at 0.02 s a fifth of it, so a 50 degree
        // correction starts with 10.
        yaw = Slerp(NoRotation, yaw, dt * 10);
        pitch = Slerp(NoRotation, pitch, dt * 10);
    }
    Vec3 angles = ToEuler(start * yaw * pitch);
    const bool low = NearGroundOrWater();
    if (low) {
        // Pitch is read in 0..360, downwards positive: only a nose-down angle beyond the limit is cut back.
        if (angles.x > MaxAngleNearTheGround && angles.x < 180) angles.x = MaxAngleNearTheGround;
        // With the camera looking down near ground or water, pushing forward flies level instead
        // of into the surface.
        if (forward.y < 0 && stick.y > 0) forward = Normalized(Flat(forward));
    }
    if (SurfaceSensor && SurfaceSensor->CurrSurfaceStatePack().InWater) {
        const float surface = SurfaceSensor->CurrWaterSurfaceHeight();
        // Eases a body in water towards the surface, closing 4% of the gap in a 0.02 s step. The
        // clamp keeps a long step from overshooting.
        body.SetPosition(WithY(body.Position(), Lerp(body.Position().y, surface, Clamp01(2 * dt))));
    }
    Quat wanted = FromEuler(angles.x, angles.y, 0);
    if (flyNearWalls) {
        turnAnimMult = -1;
        if (Dot(forward, collisionNormal) < 0 && stick.y > 0) {
            // Removes the part of the direction that points into the wall, leaving a slide along
            // it. Forward (0.6, 0, 0.8) against normal (-1, 0, 0) has a dot of -0.6, leaving (0,
            // 0, 0.8), normalised to (0, 0, 1). Head-on, nothing is left to normalise, so forward
            // stays as it was.
            const Vec3 along = forward - collisionNormal * Dot(forward, collisionNormal);
            if (LengthSquared(along) > 1e-8f) forward = Normalized(along);
        }
        wanted = start;
    } else {
        turnAnimMult = 1;
    }
    float speed = 0, strafeSpeed = 0;
    if (input.sprint) {
        speed = SuperFlySprintSpeed;
        body.SetRotation(wanted);
        SetCapsuleToHorizontal();
    } else {
        speed = stick.y >= 0 ? SuperFlySpeed : SuperFlyBackwardsSpeed;
        strafeSpeed = SuperFlyStrafeSpeed;
        // The target has no pitch or roll, so leaving a sprint gradually levels the body.
        body.SetRotation(Slerp(body.Rotation(), FromEuler(0, angles.y, 0), dt * FlyRotationLerpMult));
        SetCapsuleToVertical();
    }
    rbody->SetRotation(body.Rotation());
    // Rotation is already applied by now; without stick input the velocity is left to the drag.
    if (!steering) return;
    Vec3 driven;
    if (input.sprint) {
        driven = (low ? forward : body.Forward()) * forwardAmount * speed;
    } else {
        const Vec3 right = cameraTransform ? cameraTransform->Right() : body.Right();
        driven = forward * forwardAmount * speed + right * strafeAmount * strafeSpeed;
    }
    rbody->SetVelocity(KeptInsideTheWorld(driven));
}

void AnimationController::FlightContact(const Contact& contact, bool entering) {
    if (!IsSuperFlying) return;
    const int layer = contact.Other->GetObject().Layer();
    if (layer != SimpleObjectsLH && layer != ComplexObjectsLH) return;
    if (!entering) {
        // Leaving a contact forgets the wall, and SuperFlyMovement turns freely again.
        collisionNormal = Vec3(0);
    } else if (LengthSquared(contact.Impulse) > 0) {
        // The impulse's direction serves as the wall normal. A contact without impulse has no
        // direction, so the previous normal is kept.
        collisionNormal = Normalized(contact.Impulse);
    }
}

// The camera is switched only when the state changes, but the horizontal velocity is rewritten on
// every call that keeps the glide on. The vertical part is untouched, so the fall goes on.
void AnimationController::SetGliding(bool on) {
    if (!on) {
        if (!_gliding) return;
        CameraLink::ResetToStartMode();
        flyCameraEnabled = false;
        _gliding = false;
        return;
    }
    if (!_gliding) {
        CameraLink::SetFlyMode(false);
        flyCameraEnabled = true;
        _gliding = true;
    }
    const Vec3 heading = Normalized(Flat(rbody->GetTransform().Forward()));
    velocity.x = heading.x * superheroAirSpeed + input.camMove.x * superheroFastAirSpeed;
    velocity.z = heading.z * superheroAirSpeed + input.camMove.z * superheroFastAirSpeed;
}

// A glide under way is not measured again, so nearing the ground does not end it here. Starting
// one needs a free drop; the ray begins 0.1 above the body, so a minimum of 10 checks 9.9 below
// it. All hits are examined because a trigger may lie in front of solid ground.
bool AnimationController::EnoughHeightForGlide() const {
    if (_gliding) return true;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(rbody->Position() + Axis::Up * 0.1f, -Axis::Up,
                                                             MinHeightForGlide, advancedSettings.GroundLayerMask);
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider->IsTrigger()) return false;
    }
    return true;
}

}  // namespace Game
