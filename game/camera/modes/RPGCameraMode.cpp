/*
 * Follows a target from above in two stages. FixedStepUpdate averages the target's position and
 * moves targetPos after it by a spring, with or without a dead zone; PostUpdate then applies zoom
 * and rotation, derives the look point cameraTarget from targetPos and calls UpdateDir. Two
 * callbacks on the parameter set ease targetDistance while its mode changes.
 */
#include "game/camera/modes/RPGCameraMode.h"

#include "engine/render/Camera.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ModeSlots.h"
#include "game/core/camera/Math.h"
#include "game/core/camera/RingPrimitive.h"

namespace Game::Character::Modes {

namespace {

constexpr float ActivationHold = 2;  ///< Seconds of default yaw after activation.
constexpr float ResetHold = 0.1f;    ///< Seconds of default yaw after a reset.
constexpr int RingSegments = 50;

}  // namespace

void RPGCameraMode::Init() {
    TopDownCameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Config::Config* set = Configuration();
    targetFilter = PositionFilter(10, 1.0f);
    targetFilter.Reset(TargetExists() ? Target->Position() : cameraTarget);
    if (!debugRing) debugRing = RingPrimitive::Create(RingSegments, 3, 3, 0.1f, Colors::Red);
    debugRing->SetActive(dbgRing);
    if (!set) return;
    // Clearing first keeps a repeated Init from registering the handlers twice; it also drops
    // handlers that others had added.
    set->TransitCallback.Clear();
    set->TransitCallback.Add(this, &RPGCameraMode::OnTransitMode);
    set->TransitionStartCallback.Clear();
    set->TransitionStartCallback.Add(this, &RPGCameraMode::OnTransitStartMode);
}

// Look point, filter and followed point all get the same position, so the spring has no gap to
// cross and the camera cuts to the target instead of gliding. Without a target the present look
// point is kept.
void RPGCameraMode::PlaceAtTarget() {
    targetDistance = Parameter("Distance");
    if (TargetExists()) cameraTarget = Target->Position();
    targetFilter.Reset(cameraTarget);
    targetPos = cameraTarget;
    UpdateYAngle();
    UpdateXAngle(true);
    UpdateDir();
}

void RPGCameraMode::OnActivate() {
    if (!RenderCamera() || !Configuration()) return;
    Configuration()->SetCameraMode(DefaultConfiguration);
    PlaceAtTarget();
    activateTimeout = ActivationHold;
}

void RPGCameraMode::Reset() {
    if (!RenderCamera() || !Configuration()) return;
    activateTimeout = ResetHold;
    targetZoom = 0;
    PlaceAtTarget();
}

void RPGCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = std::move(target);
    // targetPos and the filter are left alone, so the followed point travels to the new target
    // through the spring in FixedStepUpdate.
    if (TargetExists()) cameraTarget = Target->Position();
}

void RPGCameraMode::OnTransitStartMode(const std::string& /*oldMode*/, const std::string& /*newMode*/) {
    transitDistance = targetDistance;
}

void RPGCameraMode::OnTransitMode(const std::string& /*mode*/, float t) {
    // The blend runs from the distance stored at its start: from 8 m towards a "Distance" of 4, t
    // = 0.25 gives 8 - 4 * 0.25 = 7.
    if (t > 0 && t < 1) targetDistance = transitDistance + (Parameter("Distance") - transitDistance) * Clamp01(t);
}

void RPGCameraMode::FixedStepUpdate() {
    if (!Configuration() || !RenderCamera()) return;
    if (TargetExists()) targetFilter.AddSample(Target->Position());
    const Vec2 deadZone = Configuration()->GetVector2("DeadZone");
    const Vec3 averaged = targetFilter.GetValue();
    if (LengthSquared(deadZone) > 0) {
        FollowThroughDeadZone(deadZone, averaged);
    } else {
        targetPos = SmoothDamp(targetPos, averaged, springVelocity, Parameter("Spring"), Time::Delta());
    }
    UpdateCollision();
    UpdateTargetDummy();
}

void RPGCameraMode::FollowThroughDeadZone(Vec2 deadZone, Vec3 averaged) {
    ShowDeadZone(deadZone);
    const Vec3 offset = averaged - targetPos;
    const float length = Length(offset);
    // An offset within both radii is inside the rim at any angle. A zero offset also leaves here,
    // before the division by its length.
    if (length <= deadZone.x && length <= deadZone.y) return;
    const Vec3 direction = offset / length;
    const Vec3 local = RenderCamera()->GetTransform().DirectionToLocal(direction);
    const float angle = std::atan2(local.x, local.z);
    // The rim is the dead zone's reach in the offset's direction as the camera sees it, x sideways
    // and y ahead. For a zone of (2, 1) and an offset of 3 m to the right, the rim is 2 and the
    // spring aims 1 m to the right, which leaves the averaged position on the rim.
    const float rim = Length(Vec2(deadZone.x * std::sin(angle), deadZone.y * std::cos(angle)));
    if (length <= rim) return;
    targetPos = SmoothDamp(targetPos, targetPos + direction * (length - rim), springVelocity, Parameter("Spring"),
                           Time::Delta());
}

void RPGCameraMode::ShowDeadZone(Vec2 deadZone) {
    if (!debugRing) return;
    RingPrimitive::Generate(*debugRing, RingSegments, deadZone.x, deadZone.y, 0.1f);
    Transform& ring = debugRing->GetTransform();
    ring.SetPosition(targetPos + Axis::Up * 2.0f);
    const Vec3 flat = Math::VectorXZ(RenderCamera()->GetTransform().Forward());
    // A camera looking straight down has no horizontal heading, so the ring needs a substitute
    // direction.
    ring.SetForward(flat == Vec3(0) ? Axis::Forward : flat);
    debugRing->SetActive(dbgRing);
}

Vec3 RPGCameraMode::GetOffsetPos() {
    const Transform& view = RenderCamera()->GetTransform();
    const Vec3 offset = Configuration()->GetVector3("TargetOffset");
    const Vec3 forward = Math::VectorXZ(view.Forward());
    const Vec3 right = Math::VectorXZ(view.Right());
    return forward * offset.z + right * offset.x + Axis::Up * offset.y;
}

void RPGCameraMode::PostUpdate() {
    if (disableInput || !RenderCamera() || !Configuration()) return;
    if (InputManager::Existing()) {
        ZoomAndTurn();
        if (const auto rotate = ReadSlot<Vec2>(InputType::Rotate)) RotateCamera(*rotate);
        // Built anew from targetPos each time, so that the offset does not add up over the frames.
        cameraTarget = targetPos + GetOffsetPos();
        UpdateDir();
    }
    activateTimeout -= Time::Delta();
}

}  // namespace Game::Character::Modes
