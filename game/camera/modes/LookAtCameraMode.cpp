#include "game/camera/modes/LookAtCameraMode.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/config/Config.h"
#include "game/core/camera/Interpolation.h"

namespace Game::Character::Modes {

namespace {

constexpr float NothingAhead = 100;        ///< Metres ahead taken as the look point when the ray hits nothing.
constexpr float HeadAboveTarget = 1;       ///< Metres above the target's origin that the mode watches.
constexpr float FollowLookTimeout = 0.1f;  ///< Seconds of each look-at that a physics step restarts.
constexpr float TargetChaseRate = 2;       ///< Share of the gap to the new look point closed per second.

}  // namespace

void LookAtCameraMode::Init() {
    CameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
    targetTimeoutMax = 1;
    targetTimeout = -1;
}

void LookAtCameraMode::ApplyCurrentCamera() {
    Camera* camera = RenderCamera();
    if (!camera) return;
    const Transform& view = camera->GetTransform();
    const Vec3 forward = Normalized(view.Forward());
    const auto hit = Physics::Raycast(view.Position(), forward);
    cameraTarget = hit ? hit->Point : view.Position() + forward * NothingAhead;
    targetDistance = Distance(view.Position(), cameraTarget);
}

void LookAtCameraMode::LookAt(Vec3 point, float timeout) {
    const Camera* camera = RenderCamera();
    LookAt(camera ? camera->GetTransform().Position() : cameraTarget, point, timeout);
}

void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    const Camera* camera = RenderCamera();
    oldRot = camera ? camera->GetTransform().Rotation() : NoRotation;
    newTarget = point;
    newRot = LookRotation(point - from, Axis::Up);
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.0f);
}

void LookAtCameraMode::FixedStepUpdate() {
    if (!TargetExists()) return;
    LookAt(Target->Position() + Axis::Up * HeadAboveTarget, FollowLookTimeout);
}

void LookAtCameraMode::PostUpdate() {
    if (!RenderCamera()) return;
    UpdateFOV();
    UpdateLookAt();
}

void LookAtCameraMode::UpdateFOV() {
    if (Config::Config* set = Configuration()) RenderCamera()->FieldOfView = set->GetFloat("FOV");
}

void LookAtCameraMode::UpdateLookAt() {
    if (targetTimeout < 0) return;
    const float dt = Time::Delta();
    targetTimeout -= dt;
    const float t = targetTimeoutMax < std::numeric_limits<float>::min() ? 1 : 1 - targetTimeout / targetTimeoutMax;
    Transform& view = RenderCamera()->GetTransform();
    const Config::Config* set = Configuration();
    if (set && set->GetBool("InterpolateTarget")) {
        // The look point chases the new point at its own rate; the timeout only says when the look-at ends.
        cameraTarget = oldTarget + (newTarget - oldTarget) * Clamp01(TargetChaseRate * dt);
        view.LookAt(cameraTarget);
    } else {
        const Quat eased = Slerp(oldRot, newRot, Interpolation::LerpS(0.0f, 1.0f, Clamp01(t)));
        view.SetRotation(Slerp(view.Rotation(), eased, Clamp01(dt)));
    }
    if (targetTimeout < 0 && finishedCallback.HasHandlers()) finishedCallback.Raise();
}

}  // namespace Game::Character::Modes
