/*
 * Keeps the camera targetDistance away from a look point, cameraTarget, and turns, zooms and pans
 * it from the input slots. PostUpdate drives each frame: while interpolateTime is not negative it
 * just glides towards newTarget, otherwise it applies pan or stick, then zoom, rotation and reset.
 * Activation and a new target set the look point and distance first and finish with RotateCamera,
 * which applies the pitch limits. panValid links two of the inputs: while a pan is under way,
 * rotation is refused.
 */
#include "game/camera/modes/OrbitCameraMode.h"

#include <limits>

#include "engine/input/PlatformInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ModeSlots.h"
#include "game/core/camera/Math.h"

namespace Game::Character::Modes {

namespace {

constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float NothingAhead = 100;       ///< Metres along a ray that hits nothing.
constexpr float TargetGlideRate = 10;     ///< Share of the gap to the new look point closed per second.
constexpr float NewTargetGlide = 0.1f;    ///< Seconds of glide after a new target.
constexpr float ActivationGlide = -0.1f;  ///< No glide at activation.
constexpr float PanGain = 0.01f;          ///< Per pixel and unit of "PanSpeed".
constexpr float MovePanGain = 0.1f;       ///< Per stick unit and unit of "PanSpeed".
constexpr float SmallestOrthoSize = 0.01f;

Vec3 FirstHitOrFar(const Ray& ray) {
    const auto hit = Physics::Raycast(ray);
    return hit ? hit->Point : ray.Origin + ray.Direction * NothingAhead;
}

}  // namespace

void OrbitCameraMode::Init() {
    CameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
}

// Turns the camera to the look point from where it stands and takes the distance from there, so
// this step does not move it. panValid has to be cleared because both callers go on to
// RotateCamera, which returns at once during a pan. They also check beforehand that the camera
// exists.
void OrbitCameraMode::LookFromTarget() {
    Transform& view = RenderCamera()->GetTransform();
    view.LookAt(cameraTarget);
    targetDistance = Distance(view.Position(), cameraTarget);
    panValid = false;
}

void OrbitCameraMode::OnActivate() {
    Camera* camera = RenderCamera();
    if (!camera) return;
    if (TargetExists()) {
        cameraTarget = newTarget = Target->Position();
        interpolateTime = ActivationGlide;
        LookFromTarget();
        RotateCamera({1, 1});
    } else {
        const Transform& view = camera->GetTransform();
        // The look point becomes what the camera already faces, so activation without a target
        // does not swing the view elsewhere.
        newTarget = cameraTarget = FirstHitOrFar({view.Position(), Normalized(view.Forward())});
        targetDistance = Distance(view.Position(), cameraTarget);
        RotateCamera({0, 0});
    }
    lastPanPosition = Vec2(0);
}

void OrbitCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = std::move(target);
    if (!TargetExists() || !RenderCamera()) return;
    cameraTarget = newTarget = Target->Position();
    // cameraTarget and newTarget are equal here, so this glide has no gap to close; its effect is
    // that PostUpdate holds input back for about 0.1 s.
    interpolateTime = NewTargetGlide;
    LookFromTarget();
    RotateCamera({0, 0});
    lastPanPosition = Vec2(0);
}

void OrbitCameraMode::PostUpdate() {
    // The checks for camera and configuration cover the private steps, zoom and pan below, which
    // use both without testing them again.
    if (disableInput || Time::Delta() <= 0 || !RenderCamera() || !Configuration()) return;
    if (interpolateTime >= 0) {
        InterpolateTarget();
        return;
    }
    if (!InputManager::Existing()) return;
    UpdateFOV();
    if (const auto pan = ReadSlot<Vec2>(InputType::Pan)) {
        PanCamera(*pan);
    } else {
        if (const auto move = ReadSlot<Vec2>(InputType::Move)) PanCameraWithMove(*move);
        // A frame without a pan value ends the gesture, so the next pan starts from a fresh
        // pointer position and rotation is allowed again.
        panValid = false;
    }
    if (const auto zoom = ReadSlot<float>(InputType::Zoom)) ZoomCamera(*zoom);
    if (const auto rotate = ReadSlot<Vec2>(InputType::Rotate)) RotateCamera(*rotate);
    if (ReadSlot<bool>(InputType::Reset).value_or(false)) ResetCamera(PlatformInput::MousePosition());
}

void OrbitCameraMode::UpdateFOV() {
    RenderCamera()->FieldOfView = Configuration()->GetFloat("FOV");
}

void OrbitCameraMode::InterpolateTarget() {
    const float dt = Time::Delta();
    interpolateTime -= dt;
    Transform& view = RenderCamera()->GetTransform();
    // The step is a share of the remaining gap: at 0.02 s a frame it is 0.2, so a gap of 5 m
    // shrinks to 4 and then 3.2. The timer ends the glide, not arrival, so the look point stays
    // wherever it has got to by then.
    cameraTarget += (newTarget - cameraTarget) * Clamp01(TargetGlideRate * dt);
    view.SetPosition(cameraTarget - view.Forward() * targetDistance);
    targetDistance = Distance(view.Position(), cameraTarget);
}

void OrbitCameraMode::ResetCamera(Vec2 screenPosition) {
    newTarget = FirstHitOrFar(RenderCamera()->ScreenPointToRay(screenPosition));
    interpolateTime = Configuration()->GetFloat("TargetInterpolation");
}

// Zero input still has an effect: it enforces the pitch limits, removes roll and puts the camera
// back at targetDistance. The activation and target paths rely on that.
void OrbitCameraMode::RotateCamera(Vec2 input) {
    const Config::Config* set = Configuration();
    Camera* camera = RenderCamera();
    if (!set || !camera || set->GetBool("DisableRotation") || panValid) return;
    Transform& view = camera->GetTransform();
    // Pitch comes before yaw: the turn about the world's up axis leaves the pitch alone, so the
    // limit enforced in between still holds afterwards.
    view.TurnAround(cameraTarget, view.Right(), -input.y * set->GetFloat("RotationSpeedY"));
    LimitPitch();
    view.TurnAround(cameraTarget, Axis::Up, input.x * set->GetFloat("RotationSpeedX"));
    // Turning about two axes in turn leaves a little roll; the Euler angles without it are the rotation meant.
    Vec3 euler = view.EulerAngles();
    euler.z = 0;
    view.SetEulerAngles(euler);
    view.SetPosition(cameraTarget - view.Forward() * targetDistance);
}

void OrbitCameraMode::LimitPitch() {
    const Config::Config* set = Configuration();
    const float upper = set->GetFloat("RotationYMax");
    const float lower = set->GetFloat("RotationYMin");
    // A limit counts only when it is set inside the parameter's own range. If "RotationYMax"
    // stands at the largest value it can take, there is no upper limit.
    const bool upperLimited = upper < set->GetFloatMax("RotationYMax");
    const bool lowerLimited = lower > set->GetFloatMin("RotationYMin");
    if (!upperLimited && !lowerLimited) return;
    Transform& view = RenderCamera()->GetTransform();
    float yaw = 0, pitch = 0;
    Math::ToSpherical(view.Forward(), yaw, pitch);
    // The limits are degrees of looking down, the opposite sign of the spherical pitch. With
    // "RotationYMax" at 80 and a pitch of -85, down is 85, so the view is rebuilt at a pitch of
    // -80 and the camera moved to keep the look point ahead.
    const float down = -Degrees(pitch);
    std::optional<float> limit;
    if (lowerLimited && down < lower) {
        limit = lower;
    } else if (upperLimited && down > upper) {
        limit = upper;
    }
    if (!limit) return;
    view.SetForward(Math::ToCartesian(yaw, -Radians(*limit)));
    view.SetPosition(cameraTarget - view.Forward() * targetDistance);
}

void OrbitCameraMode::ZoomCamera(float amount) {
    const Config::Config* set = Configuration();
    const float z = set->GetFloat("ZoomSpeed") * amount;
    if (set->GetBool("DisableZoom") || std::abs(z) <= Tiny) return;
    Camera* camera = RenderCamera();
    Transform& view = camera->GetTransform();
    if (camera->Orthographic) {
        camera->OrthographicSize = std::max(camera->OrthographicSize - z * GetZoomFactor(), SmallestOrthoSize);
    } else {
        const Vec3 forward = Normalized(view.Forward());
        // The floor of 0.01 keeps the step from vanishing when the zoom factor is zero. With the
        // look point 3 m ahead, a step of 2 leaves 1 m, while a step of 4 leaves the camera where
        // it is.
        const Vec3 moved = view.Position() + forward * (z * std::max(GetZoomFactor(), 0.01f));
        // A step that would pass the look point is refused rather than shortened.
        if (Dot(moved, forward) <= Dot(cameraTarget, forward)) view.SetPosition(moved);
    }
    targetDistance = Distance(view.Position(), cameraTarget);
}

void OrbitCameraMode::PanCamera(Vec2 pointer) {
    const Config::Config* set = Configuration();
    if (set->GetBool("DisablePan")) return;
    // The first step of a gesture just records the pointer; measuring against the position of an
    // earlier gesture would make the view jump.
    if (!panValid) {
        lastPanPosition = pointer;
        panValid = true;
        return;
    }
    const Vec2 delta = pointer - lastPanPosition;
    lastPanPosition = pointer;
    // With "PanSpeed" 1 and a zoom factor of 5, k is 0.05, so 20 pixels to the right move the
    // camera 1 m to the left and the scene appears to follow the pointer.
    const float k = set->GetFloat("PanSpeed") * PanGain * GetZoomFactor();
    const Transform& view = RenderCamera()->GetTransform();
    PanCameraDelta(-view.Right() * delta.x * k - view.Up() * delta.y * k);
}

void OrbitCameraMode::PanCameraWithMove(Vec2 input) {
    const Config::Config* set = Configuration();
    if (LengthSquared(input) <= Tiny || set->GetBool("DisablePan")) return;
    const float k = set->GetFloat("PanSpeed") * MovePanGain * GetZoomFactor();
    const Transform& view = RenderCamera()->GetTransform();
    PanCameraDelta(view.Up() * input.y * k + view.Right() * input.x * k);
}

void OrbitCameraMode::PanCameraDelta(Vec3 displacement) {
    const Config::Config* set = Configuration();
    Transform& view = RenderCamera()->GetTransform();
    if (!set->GetBool("DragLimits")) {
        view.Move(displacement);
        cameraTarget += displacement;
        return;
    }
    Vec3 confined = view.Position() + displacement;
    const Vec2 limits[] = {set->GetVector2("DragLimitX"), set->GetVector2("DragLimitY"), set->GetVector2("DragLimitZ")};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec2 pair = limits[axis];
        if (confined[axis] < pair.x) {
            confined[axis] = pair.x;
        } else if (confined[axis] > pair.y) {
            confined[axis] = pair.y;
        }
    }
    // The look point moves by what is left of the displacement after confinement, which keeps
    // distance and direction. With an x limit of 10, a camera at 9 asked to move 3 takes the point
    // along by 1. This must precede SetPosition, as it reads the old position.
    cameraTarget += confined - view.Position();
    view.SetPosition(confined);
}

}  // namespace Game::Character::Modes
