/*
 * Moves a look point, cameraTarget, over a map and lets the shared top-down steps place the camera
 * around it. In PostUpdate a rotation takes precedence; without one, MoveByInput chooses between
 * dragging, coasting, stick and screen border. Each of these moves proposes a new look point and
 * passes it through ClampWithinMapBounds. Dragging and coasting may enter the soft border, from
 * which PullBackInsideMap brings the point back, while stick and screen border stop at the map's
 * edge.
 */
#include "game/camera/modes/RTSCameraMode.h"

#include <limits>

#include "engine/input/PlatformInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/config/Config.h"
#include "game/camera/input/GameInput.h"
#include "game/camera/modes/ModeSlots.h"
#include "game/core/camera/Math.h"

namespace Game::Character::Modes {

namespace {

constexpr float ActivationHold = 2;   ///< Seconds of default yaw after activation.
constexpr float ResetHold = 0.1f;     ///< Seconds of default yaw after a reset.
constexpr float MomentumGain = 100;   ///< Scales "DragMomentum" to metres per unit of drag velocity.
constexpr float PullBackRate = 40;    ///< Per second, per unit of excess over "SoftBorder".
constexpr float MoveGain = 0.1f;      ///< Per stick unit and unit of "MoveSpeed".
constexpr float BorderEaseRate = 50;  ///< Share of the border step taken per second.

}  // namespace

void RTSCameraMode::Init() {
    TopDownCameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
}

void RTSCameraMode::OnActivate() {
    if (!RenderCamera() || !Configuration()) return;
    Configuration()->SetCameraMode(DefaultConfiguration);
    targetDistance = Parameter("Distance");
    // With the normal pointing up, the plane lies at y = -D, so a "GroundOffset" of 2 puts it at
    // -2.
    groundPlane = {Axis::Up, Parameter("GroundOffset")};
    if (TargetExists()) cameraTarget = Target->Position();
    UpdateYAngle();
    UpdateXAngle(true);
    activateTimeout = ActivationHold;
}

void RTSCameraMode::Reset() {
    if (!Configuration()) return;
    activateTimeout = ResetHold;
    targetDistance = Parameter("Distance");
    targetZoom = 0;
    if (TargetExists()) cameraTarget = Target->Position();
}

void RTSCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = std::move(target);
    if (TargetExists()) cameraTarget = Target->Position();
}

void RTSCameraMode::PostUpdate() {
    if (disableInput || !RenderCamera() || !Configuration()) return;
    if (InputManager::Existing()) {
        UpdateDistance();
        ZoomAndTurn();
        if (const auto rotate = ReadSlot<Vec2>(InputType::Rotate)) {
            RotateCamera(*rotate);
        } else {
            MoveByInput();
        }
        UpdateDir();
    }
    activateTimeout -= Time::Delta();
}

void RTSCameraMode::UpdateDistance() {
    // Takes over the target's height alone; x and z stay free for the player to move.
    if (TargetExists() && Flag("FollowTargetY")) cameraTarget.y = Target->Position().y;
}

void RTSCameraMode::MoveByInput() {
    if (Flag("DraggingMove")) {
        if (const auto pan = ReadSlot<Vec2>(InputType::Pan)) {
            DragCamera(*pan);
        } else {
            UpdateDragMomentum();
            panning = false;
        }
    }
    // A drag recomputes the look point from the values at its start, so a stick or border move
    // made meanwhile would be lost on the next step.
    if (panning) return;
    if (Flag("KeyMove")) {
        if (const auto move = ReadSlot<Vec2>(InputType::Move)) MoveCamera(*move);
    }
    if (Flag("ScreenBorderMove")) MoveCameraByScreenBorder(PlatformInput::MousePosition());
}

Vec3 RTSCameraMode::GroundHit(const Ray& ray) const {
    const float denominator = Dot(groundPlane.Normal, ray.Direction);
    // Solves Normal . (Origin + Direction * along) + D = 0. From a height of 10 with a direction y
    // of -0.5 and D = 0, along is -10 / -0.5 = 20. The division comes before the test for a
    // parallel ray, and the negated comparison below also catches a NaN from 0 / 0.
    float along = (-Dot(groundPlane.Normal, ray.Origin) - groundPlane.D) / denominator;
    if (Approximately(denominator, 0.0f) || !(along > 0)) along = targetDistance;
    return ray.Origin + ray.Direction * along;
}

void RTSCameraMode::DragCamera(Vec2 pointer) {
    Transform& view = RenderCamera()->GetTransform();
    const Ray ray = RenderCamera()->ScreenPointToRay(pointer);
    if (!panning) {
        panCameraTarget = cameraTarget;
        panCameraPos = view.Position();
        // The plane is laid through the grabbed point, so that it stays under the pointer on raised ground too.
        if (Vec3 found; GameInput::FindWaypointPosition(pointer, found)) groundPlane.D = -found.y;
        // Measured after the plane has been laid, since later hits are compared with this point on
        // the same plane. If no waypoint is found, the plane stays as it was.
        panMousePosition = GroundHit(ray);
        panning = true;
        return;
    }
    // The ray has to start from the camera position of the first step. From the moved camera, the
    // hit would include the drag's own displacement.
    view.SetPosition(panCameraPos);
    const Vec3 hit = GroundHit(RenderCamera()->ScreenPointToRay(pointer));
    // The look point moves against the pointer: starting at x = 5 with the ground grabbed at 3, a
    // hit at 4 gives 5 - (4 - 3) = 4. Its height stays that of the drag's start.
    Vec3 candidate(panCameraTarget.x - (hit.x - panMousePosition.x), panCameraTarget.y,
                   panCameraTarget.z - (hit.z - panMousePosition.z));
    ClampWithinMapBounds(candidate, cameraTarget, true);
    // Taken after the clamp, so movement that the border stopped adds no momentum. Holding the
    // pointer still before release gives zero velocity and no coasting.
    dragVelocity = candidate - cameraTarget;
    dragSlowdown = 1;
    cameraTarget = candidate;
}

// With a map centred on 0, a size of 100 and a "SoftBorder" of 5, x is held within 55 either way
// when soft and within 50 otherwise. std::clamp needs its lower bound not above the upper one, so
// the map size must not be negative.
void RTSCameraMode::ClampWithinMapBounds(Vec3& candidate, Vec3 previous, bool soft) {
    if (Flag("DisableHorizontal")) candidate.x = previous.x;
    if (Flag("DisableVertical")) candidate.z = previous.z;
    const float margin = soft ? Parameter("SoftBorder") : 0;
    const Vec2 centre = Configuration()->GetVector2("MapCenter");
    const Vec2 half = Configuration()->GetVector2("MapSize") / 2.0f;
    candidate.x = std::clamp(candidate.x, centre.x - half.x - margin, centre.x + half.x + margin);
    candidate.z = std::clamp(candidate.z, centre.y - half.y - margin, centre.y + half.y + margin);
}

void RTSCameraMode::UpdateDragMomentum() {
    const float dt = Time::Delta();
    if (dragVelocity != Vec3(0)) {
        // The factor itself falls by the elapsed time and is multiplied in again each frame: at
        // 0.02 s a frame the velocity is scaled by 0.98, then 0.96, and so on. It reaches zero
        // after about one second of coasting, whatever the initial speed.
        const float k = std::max(dragSlowdown - dt, 0.0f);
        dragVelocity *= k;
        dragSlowdown = k;
        Vec3 coasted = cameraTarget + dragVelocity * dt * Parameter("DragMomentum") * MomentumGain;
        ClampWithinMapBounds(coasted, cameraTarget, true);
        cameraTarget = coasted;
    }
    PullBackInsideMap();
}

void RTSCameraMode::PullBackInsideMap() {
    const float soft = Parameter("SoftBorder");
    // Without a soft border nothing lies beyond the map to pull back from.
    if (soft <= 0) return;
    const float dt = Time::Delta();
    const Vec2 centre = Configuration()->GetVector2("MapCenter");
    const Vec2 half = Configuration()->GetVector2("MapSize") / 2.0f;
    auto pull = [&](float& coordinate, float middle, float halfSize) {
        if (coordinate > middle + halfSize) {
            // The pull grows with the excess: 1 m beyond the edge, with a soft border of 2 and a
            // frame of 0.02 s, it is 1 / 2 * 0.02 * 40 = 0.4 m, leaving 0.6 m.
            coordinate -= (coordinate - middle - halfSize) / soft * dt * PullBackRate;
        } else if (coordinate < middle - halfSize) {
            coordinate += (middle - halfSize - coordinate) / soft * dt * PullBackRate;
        }
    };
    pull(cameraTarget.x, centre.x, half.x);
    pull(cameraTarget.z, centre.y, half.y);
}

std::pair<Vec3, Vec3> RTSCameraMode::FlatAxes() {
    const Transform& view = RenderCamera()->GetTransform();
    return {Math::VectorXZ(view.Forward()), Math::VectorXZ(view.Right())};
}

void RTSCameraMode::MoveCamera(Vec2 input) {
    if (input == Vec2(0)) return;
    const float k = Parameter("MoveSpeed") * MoveGain * GetZoomFactor();
    const auto [forward, right] = FlatAxes();
    Vec3 candidate = cameraTarget + forward * input.y * k + right * input.x * k;
    // The hard bounds apply here, so a stick move made while the point is still in the soft border
    // puts it on the map's edge at once.
    ClampWithinMapBounds(candidate, cameraTarget, false);
    cameraTarget = candidate;
}

void RTSCameraMode::MoveCameraByScreenBorder(Vec2 pointer) {
    const PixelSize screen = World::Get<RenderSystem>().ScreenSize();
    const float width = float(screen.Width), height = float(screen.Height);
    const float border = Parameter("ScreenBorderOffset");
    if (border <= 0) return;  // No border band to stand in.
    // The pointer's y counts from the bottom of the screen, so a small fromTop means the top band,
    // which moves the point forward.
    const float fromTop = height - pointer.y;
    Vec2 direction(0);
    float strength = 0;
    if (pointer.x <= border) {
        direction.x = -1;
        // Strength rises from 0 at the band's inner edge to 1 at the screen's edge: with a border
        // of 20, a pointer at x = 5 gives 0.75. In a corner the value of the top or bottom band
        // replaces this one.
        strength = 1 - pointer.x / border;
    } else if (pointer.x >= width - border) {
        direction.x = 1;
        strength = 1 - (width - pointer.x) / border;
    }
    if (fromTop >= height - border) {
        direction.y = -1;
        strength = 1 - (height - fromTop) / border;
    } else if (fromTop <= border) {
        direction.y = 1;
        strength = 1 - fromTop / border;
    }
    if (direction == Vec2(0)) return;
    // Without this, a corner would move the point faster than a single edge by the square root of
    // two.
    direction = Normalized(direction);
    const float dt = Time::Delta();
    const float k = Clamp01(strength) * dt * Parameter("ScreenBorderSpeed") * GetZoomFactor();
    const auto [forward, right] = FlatAxes();
    const Vec3 goal = cameraTarget + forward * direction.y * k + right * direction.x * k;
    Vec3 candidate = cameraTarget + (goal - cameraTarget) * Clamp01(BorderEaseRate * dt);
    ClampWithinMapBounds(candidate, cameraTarget, false);
    cameraTarget = candidate;
}

}  // namespace Game::Character::Modes
