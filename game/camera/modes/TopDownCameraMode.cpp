/*
 * Provides the steps from which an overhead camera builds its frame: zoom, pitch, yaw, pose and
 * obstacle effects. ZoomAndTurn settles the zoom and the angles, and UpdateDir then places the
 * camera around cameraTarget from rotX, rotY and targetDistance. The zoom and pitch steps read the
 * angles back from the camera's forward direction, so a yaw change made before them is lost unless
 * it has reached the camera. Settings are looked up by name in the active configuration, which
 * must exist.
 */
#include "game/camera/modes/TopDownCameraMode.h"

#include <limits>

#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ModeSlots.h"
#include "game/core/camera/Math.h"

namespace Game::Character::Modes {

namespace {

constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float RotationGain = 0.01f;  ///< Radians per input unit and unit of "RotationSpeed".
constexpr float PitchRate = 50;        ///< Share of the pitch gap closed per second.
constexpr float ZoomEaseRate = 20;     ///< Share of the remaining zoom applied per second.
constexpr float SmallestOrthoSize = 0.01f;

}  // namespace

float TopDownCameraMode::Parameter(const char* key) {
    return Configuration()->GetFloat(key);
}

bool TopDownCameraMode::Flag(const char* key) {
    return Configuration()->GetBool(key);
}

void TopDownCameraMode::UpdateXAngle(bool force) {
    if (force || !Flag("EnableRotation") || activateTimeout > 0) rotX = -Radians(Parameter("DefaultAngleX"));
}

void TopDownCameraMode::RotateCamera(Vec2 input) {
    // The turn is applied per call: an input of 1 at a "RotationSpeed" of 2 adds 0.02 radians.
    if (Flag("EnableRotation") && LengthSquared(input) > Tiny)
        rotX += input.x * Parameter("RotationSpeed") * RotationGain;
}

float TopDownCameraMode::ZoomShare(float zoom, const char* closest, const char* farthest) {
    const float low = Parameter(closest);
    const float span = Parameter(farthest) - low;
    // Limits that meet leave no room to zoom: the camera counts as closest in.
    return span == 0 ? 0 : (zoom - low) / span;
}

void TopDownCameraMode::UpdateYAngle() {
    const Camera* camera = RenderCamera();
    Math::ToSpherical(camera->GetTransform().Forward(), rotX, rotY);
    const float share = camera->Orthographic ? ZoomShare(camera->OrthographicSize, "OrthoMin", "OrthoMax")
                                             : ZoomShare(targetDistance, "DistanceMin", "DistanceMax");
    // The pitch blends from "AngleZoomMin" closest in to "AngleY" farthest out: with 30 and 60
    // degrees, a share of 0.5 gives 45.
    const float pitchDown = (1 - share) * Parameter("AngleZoomMin") + share * Parameter("AngleY");
    // The clamp prevents overshoot. A frame of 0.01 seconds closes half the gap, one of 0.02 or
    // longer closes all of it.
    rotY += (-Radians(pitchDown) - rotY) * Clamp01(PitchRate * Time::Delta());
}

void TopDownCameraMode::UpdateZoom() {
    // Comes before the early return so that the angles are refreshed even when no zoom is pending.
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    if (std::abs(targetZoom) <= Tiny) return;
    float step = targetZoom * ZoomEaseRate * Time::Delta();
    // Frames longer than 0.05 seconds would apply more than is left and reverse the zoom. At 0.01
    // seconds a pending 1 applies 0.2 and leaves 0.8.
    if (std::abs(step) > std::abs(targetZoom)) step = targetZoom;
    Zoom(step);
    targetZoom -= step;
}

void TopDownCameraMode::Zoom(float amount) {
    const float z = Parameter("ZoomSpeed") * amount;
    if (!Flag("EnableZoom") || std::abs(z) <= Tiny) return;
    Camera* camera = RenderCamera();
    Transform& view = camera->GetTransform();
    if (camera->Orthographic) {
        // A positive amount zooms in, so it shrinks the view. The floor keeps the size above zero
        // even where "OrthoMin" is 0.
        const float size = std::max(camera->OrthographicSize - z * GetZoomFactor(), SmallestOrthoSize);
        camera->OrthographicSize = std::clamp(size, Parameter("OrthoMin"), Parameter("OrthoMax"));
    } else {
        const Vec3 forward = Normalized(view.Forward());
        const Vec3 moved = view.Position() + forward * (z * std::max(GetZoomFactor(), 0.01f));
        // Refuses a step that would carry the camera past the look point, from where it would face
        // away from it.
        if (Dot(moved, forward) <= Dot(cameraTarget, forward)) view.SetPosition(moved);
    }
    // UpdateDir places the camera from this clamped value, so a step beyond the limits doesn't
    // last.
    targetDistance =
        std::clamp(Distance(view.Position(), cameraTarget), Parameter("DistanceMin"), Parameter("DistanceMax"));
}

void TopDownCameraMode::UpdateDir() {
    Transform& view = RenderCamera()->GetTransform();
    view.SetForward(Math::ToCartesian(rotX, rotY));
    view.SetPosition(cameraTarget - view.Forward() * targetDistance);
}

void TopDownCameraMode::UpdateFOV() {
    RenderCamera()->FieldOfView = Parameter("FOV");
}

void TopDownCameraMode::UpdateCollision() {
    CameraCollision* service = Collision();
    const Camera* camera = RenderCamera();
    if (!service || !camera) return;
    // Only the service's see-through and near-clip effects are wanted; the overhead distance is the mode's own.
    float lookAtFraction = 0, allowedDistance = 0;
    service->ProcessCollision(cameraTarget, cameraTarget, camera->GetTransform().Forward(), targetDistance,
                              lookAtFraction, allowedDistance);
}

void TopDownCameraMode::ZoomAndTurn() {
    UpdateFOV();
    // A new reading replaces the remainder instead of adding to it, and a reading of zero stops
    // the zoom. An empty slot lets the remainder run on.
    if (const auto zoom = ReadSlot<float>(InputType::Zoom)) targetZoom = *zoom;
    UpdateZoom();
    UpdateYAngle();
    // Must come last, since both calls before it overwrite rotX with the camera's present yaw.
    UpdateXAngle(false);
}

}  // namespace Game::Character::Modes
