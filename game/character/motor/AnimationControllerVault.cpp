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
        obstacleFace = body.Position() + Axis::Up * 0.5f + Normalized(body.Forward()) * obstacle.Distance;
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

Vec3 AnimationController::ClimbTowardsTheTop(Vec3 from, float deltaTime) {
    const Vec3 top = obstacle.WallPoint + Axis::Up * 0.1f;
    return HeldOffTheFace(from, SmoothDamp(from, top, obstacleVelocity, deltaTime * climbVelocity, deltaTime));
}

/// The top point lies beyond the face, so the straight way there from the foot of the wall runs through its near
/// edge. Until the body has risen to the top it comes no nearer the face than its own radius (or than it already
/// stands), and the smoothing loses its speed into the wall, so that it rises first and then goes over.
Vec3 AnimationController::HeldOffTheFace(Vec3 from, Vec3 next) {
    if (next.y >= obstacle.WallPoint.y) return next;
    const Vec3 outwards = Normalized(Flat(obstacle.WallNormal));
    if (outwards == Vec3(0)) return next;
    const float radius = capsule ? capsule->Radius() : 0;
    const float keep = std::min(radius, Dot(from - obstacleFace, outwards));
    const float gap = Dot(next - obstacleFace, outwards);
    if (gap >= keep) return next;
    obstacleVelocity -= outwards * std::min(Dot(obstacleVelocity, outwards), 0.0f);
    return next + outwards * (keep - gap);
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
