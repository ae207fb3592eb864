#include "game/camera/rig/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "game/camera/input/InputManager.h"
#include "game/core/Layers.h"

namespace Game {

namespace {

/// What the camera may not pass through: the ground, buildings and walls. Trees and furniture fade instead.
constexpr LayerMask Solid{Layer::Default, Layer::Terrain, Layer::SimpleStaticObject};

/// A sphere of this radius in metres stands for the near plane's corners, so a wall beside the camera stays out too.
constexpr float ProbeRadius = 0.2f;

}  // namespace

void ChaseCamera::FaceAlong(Vec3 direction) {
    if (direction.x == 0 && direction.z == 0) return;
    yaw = std::atan2(direction.x, direction.z) * 180 / Pi;
}

void ChaseCamera::OnFirstFrame() {
    Place();
}

void ChaseCamera::OnFrame() {
    // The rig owns the frame's reading of the controls: the hub's slots are filled before the player and the view read
    // them.
    if (const Ref<InputManager> hub = InputManager::Existing()) hub->GameUpdate();
}

void ChaseCamera::OnAfterFrame() {
    if (Time::Scale() == 0) return;
    const Ref<InputManager> hub = InputManager::Existing();
    if (hub) Turn(hub->GetInput(InputType::Rotate, Vec2(0)));
    Place();
}

void ChaseCamera::Turn(Vec2 look) {
    yaw += look.x * DegreesPerLook;
    pitch = std::clamp(pitch - look.y * DegreesPerLook, MinPitch, MaxPitch);
}

Vec3 ChaseCamera::Pivot() const {
    const Quat heading = AngleAxis(yaw, Axis::Up);
    return Target->Position() + Vec3(0, PivotHeight, 0) + heading * Vec3(ShoulderOffset, 0, 0);
}

void ChaseCamera::Place() {
    if (!Target) return;
    const Quat view = FromEuler(pitch, yaw, 0);
    const Vec3 pivot = Pivot();
    const Vec3 back = view * Vec3(0, 0, -1);
    GetTransform().SetPose(pivot + back * ClearDistance(pivot, back), view);
}

float ChaseCamera::ClearDistance(Vec3 pivot, Vec3 back) const {
    const std::optional<RaycastHit> hit = Physics::SphereCast(pivot, ProbeRadius, back, Distance + WallMargin, Solid);
    if (!hit) return Distance;
    return std::clamp(hit->Distance - WallMargin, ClosestDistance, Distance);
}

}  // namespace Game
