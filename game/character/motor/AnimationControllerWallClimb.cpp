// Clinging to a wall met in the air, climbing it, getting over its top edge and jumping off it.

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "game/character/CameraLink.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/powers/Rope.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {
namespace {

constexpr float ClimbOverSeconds = 0.2f;
constexpr float ClimbOverLock = 2;  ///< Seconds before another climb over may start.
/// The climbing animation moves the body at this many times its own speed.
constexpr float ClimbSpeedScale = 2.5f;
constexpr float JumpOffTurn = 150;  ///< Degrees the body turns away from the wall.

}  // namespace

void AnimationController::SetHasWall(bool value) {
    if (value == _hasWall) return;
    _hasWall = value;
    CameraLink::SetConfigMode(value ? "WallClimb" : "Default");
}

void AnimationController::WallClimbCheck() {
    if (AnimOnGround) {
        SetHasWall(false);
    } else {
        CheckClimbSensors();
    }
    if (animState != AnimState::WallClimb) return;
    if (input.jump && WallNormal != Vec3(0)) {
        JumpOffTheWall();
        return;
    }
    if (AnimOnGround || !_hasWall) animState = AnimState::Move;
}

void AnimationController::CheckClimbSensors() {
    bool ledge = false;
    if (climbingSensors) {
        bool wall = false;
        climbingSensors->CheckWall(wall, ledge);
        SetHasWall(wall);
    }
    if (input.jump && _hasWall && rbody->Velocity().y > 0) {
        if (weaponController) weaponController->ActivateFists();
        return;
    }
    if (ledge && animState == AnimState::WallClimb && !tweening) {
        ClimbOverTheTop();
        return;
    }
    if (_hasWall && !AnimOnGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        ropeState = RopeShootState::Default;
        animState = AnimState::WallClimb;
        SetGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        TakeDownRope();
    }
}

// Two thirds of a metre beyond the upper probe, in a fifth of a second.
void AnimationController::ClimbOverTheTop() {
    if (DebugLog) Log::Info("Start Climb on roop");
    tweening = true;
    CallAfter("TweeningFalseDelay", ClimbOverLock, [this] { TweeningFalseDelay(); });
    const Transform& body = rbody->GetTransform();
    const Vec3 probe = body.PointToLocal(climbingSensors->TopPoint->Position());
    const Vec3 over = body.PointToWorld(probe + Vec3(0, 0, 1 / 1.5f));
    Tweens::Move(rbody->GetTransform(), over, ClimbOverSeconds).OnComplete([this] { tweening = false; });
}

void AnimationController::FaceWall(const Contact& contact) {
    if (animState != AnimState::WallClimb) return;
    WallNormal = Vec3(0);
    reverseTurn = false;
    for (const ContactPoint& point : contact.Points) {
        if (!reverseTurn) reverseTurn = WallNormal != Vec3(0) && Dot(WallNormal, point.Normal) < 0.8f;
        if (IsClimbAngle(point.Normal)) WallNormal += point.Normal;
    }
    if (WallNormal == Vec3(0) || !_hasWall) return;
    WallNormal = Normalized(WallNormal);
    rbody->GetTransform().SetRotation(LookRotation(-WallNormal, Axis::Up));
    rbody->SetRotation(rbody->GetTransform().Rotation());
}

void AnimationController::ClimbingVelocity(Animator& animator) {
    const Transform& body = rbody->GetTransform();
    const Vec3 local = body.DirectionToLocal(animator.RootVelocity());
    const float push = reverseTurn ? 0 : ClimbingForwardSpeed;
    rbody->SetVelocity(body.DirectionToWorld(Vec3(local.x, local.y, push) * ClimbSpeedScale));
}

void AnimationController::JumpOffTheWall() {
    animState = defAnimState;
    if (climbingSensors) climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(WallNormal * JumpOffTheWallForce, ForceMode::Impulse);
    const Ref<Transform> body = GetTransform();
    const float yaw = body->EulerAngles().y;
    Tweens::Kill(this);
    Tweens::Float(this, yaw, yaw + JumpOffTurn, Time::Delta() * 0.02f, [body](float degrees) {
        body->SetEulerAngles({0, degrees, 0});
    });
}

bool AnimationController::StillOnTheWall() const {
    if (tweening) return true;
    if (!MainAnimator || !MainAnimator->IsBound()) return false;
    const auto state = MainAnimator->CurrentState(BaseLayer);
    return state.Is(WallClimbState) || state.Is(OverTheTopState);
}

void AnimationController::StowWeaponOnTheWall() {
    if (!weaponController) return;
    // The climb over the edge has both hands on it too: the gun comes back once he stands on top.
    if (_hasWall || (weaponStowed && StillOnTheWall())) {
        // Every step, so that a weapon chosen from the panel meanwhile goes away too.
        weaponController->HideWeapon();
        weaponStowed = true;
    } else if (weaponStowed) {
        weaponStowed = false;
        weaponController->ShowWeapon();
    }
}

void AnimationController::TakeDownRope() {
    if (rope) rope->Disable();
}

}  // namespace Game
