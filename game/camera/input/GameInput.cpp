/*
 * Holds what the input presets share: guarded slot writes, smoothing of the mouse, double-click
 * timing and picking a world point under the screen. A preset fills its slots through SetInput.
 */
#include "game/camera/input/GameInput.h"

#include "engine/input/PlatformInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/ViewCollision.h"
#include "game/camera/input/InputManager.h"

namespace Game {

void GameInput::SetInput(std::span<Input> inputs, InputType type, InputValue value) {
    Input& slot = inputs[static_cast<std::size_t>(type)];
    // Leaves Valid untouched too, so after a clear, readers of a disabled slot get their fallback.
    if (!slot.Enabled) return;
    slot.Value = std::move(value);
    slot.Valid = true;
}

void GameInput::OnCreate() {
    mouseFilter = InputFilter(10, 0.5f);
    padFilter = InputFilter(10, 0.6f);
    ResetInputArray = true;
}

void GameInput::CountClickTime() {
    doubleClickTimeout += Time::Delta();
}

// Relies on CountClickTime running every frame. Since each press restarts the count, presses at
// 1.0, 1.2 and 1.4 seconds make both the second and the third answer true.
bool GameInput::MiddleDoubleClicked() {
    if (!PlatformInput::MouseButtonWentDown(MouseButton::Middle)) return false;
    const bool quick = doubleClickTimeout < InputManager::DoubleClickTimeout;
    doubleClickTimeout = 0;
    return quick;
}

// Each call adds a sample, so calling it twice in a frame would weigh that frame's position twice.
Vec2 GameInput::FilteredMousePosition() {
    mouseFilter.AddSample(PlatformInput::MousePosition());
    return mouseFilter.GetValue();
}

namespace {

// Falls back to the main camera when there is no manager or it has no render camera.
Camera* RenderingCamera() {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) {
        if (Camera* camera = manager->GetRenderCamera()) return camera;
    }
    return Camera::Main().Get();
}

bool IsSolid(const Collider& collider) {
    using ViewCollision::CollisionClass;
    const Ref<CameraCollision> collision = CameraCollision::Instance();
    const CollisionClass kind =
        collision ? collision->GetCollisionClass(collider) : ViewCollision::GetCollisionClass(collider, "", "");
    return kind == CollisionClass::Collision;
}

}  // namespace

bool GameInput::FindWaypointPosition(Vec2 screenPosition, Vec3& worldPosition) {
    worldPosition = Vec3(0);
    Camera* camera = RenderingCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray.Origin, ray.Direction);  // nearest first
    for (const RaycastHit& hit : hits) {
        // Hits come nearest first, so a non-solid one at 3 m is passed over for a solid one at 8
        // m.
        if (hit.Collider && IsSolid(*hit.Collider)) {
            worldPosition = hit.Point;
            break;
        }
    }
    return !hits.empty();
}

}  // namespace Game
