// Vaulting low obstacles: finding one when a jump is asked for, facing it, and the climb that the vault animation's
// events bracket.

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/motor/ObstacleHelper.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"

namespace Game {
namespace {

constexpr float ProbeLength = 3;  ///< Metres ahead and above.
constexpr float TurnSeconds = 0.3f;

}  // namespace

void AnimationController::CheckForObstacles() {
    const bool mayVault =
        animState == AnimState::Move || animState == AnimState::MoveAim || animState == AnimState::GetInOutVehicle;
    if (!input.jump || !mayVault || ropeIsActive || !AnimOnGround) return;
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Here it is to Climb");
    const Transform& body = GetTransform();
    obstacle =
        ObstacleHelper::FindObstacle(body.Position(), body.Forward(), ProbeLength, ProbeLength, ObstaclesLayerMask);
    if (obstacle.Type == ObstacleType::ObstacleLow || obstacle.Type == ObstacleType::ObstacleMedium) {
        StartVault(obstacle.Type);
    }
}

void AnimationController::StartVault(ObstacleType type) {
    animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    const bool medium = type == ObstacleType::ObstacleMedium;
    climbVelocity = medium ? advancedSettings.climbVelocityMedium : advancedSettings.climbVelocityLow;
    climbTriggerHash = medium ? ClimbMediumHash : ClimbLowHash;
    const float yaw = ToEuler(LookRotation(-obstacle.WallNormal)).y;
    StopRoutine(turning);
    turning = StartRoutine(TurnToFace(FromEuler(0, yaw, 0), TurnSeconds));
}

Routine AnimationController::TurnToFace(Quat rotation, float seconds) {
    // By the plain difference of the yaw angles, not the shortest way round, as the vault always has.
    const float from = GetTransform().EulerAngles().y;
    const float to = ToEuler(rotation).y;
    for (float elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        GetTransform().SetEulerAngles({0, LerpUnclamped(from, to, Clamp01(elapsed / seconds)), 0});
    }
}

void AnimationController::ClimbStart() {
    startClimbEvent = true;
    SetGravity(false);
    if (coll) coll->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    SetGravity(true);
    if (coll) coll->SetEnabled(true);
}

void AnimationController::EndVault() {
    StopRoutine(turning);
    if (animState == AnimState::Obstacle || startClimbEvent) ClimbEnd();
}

}  // namespace Game
