// Vaulting low obstacles: finding one when a jump is asked for, facing it, and the climb that the vault animation's
// events bracket.

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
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
    TurnToFace(ToEuler(LookRotation(-obstacle.WallNormal)).y);
}

void AnimationController::TurnToFace(float yaw) {
    // By the plain difference of the yaw angles, not the shortest way round, as the vault always has.
    Tweens::Kill(this);
    const Ref<Transform> body = GetTransform();
    Tweens::Float(this, GetTransform().EulerAngles().y, yaw, TurnSeconds, [body](float degrees) {
        body->SetEulerAngles({0, degrees, 0});
    });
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
    Tweens::Kill(this);
    if (animState == AnimState::Obstacle || startClimbEvent) ClimbEnd();
}

}  // namespace Game
