#include "game/character/CameraLink.h"

#include "engine/render/Camera.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/rig/ChaseCamera.h"

namespace Game::CameraLink {

// The camera manager, its modes and effects answer the camera's requests; a scene without them (a test bench, the
// benchmark) lets them pass. Input comes from the input hub's slots, and reads as nothing in a scene without a hub.

void SetCameraTarget(Transform& target) {
    const Ref<ChaseCamera> chase = FindInScene<ChaseCamera>();
    if (chase) chase->Target = target;
}

void SetDeadMode() {}

void SetConfigMode(std::string_view /*configMode*/) {}

void ResetCameraMode() {}

void ResetToStartMode() {}

void UseStartMode(Character::Modes::Type /*type*/) {}

void SetCollisionConfig(std::string_view /*name*/) {}

Ref<Transform> CameraTransform() {
    const Ref<Camera> camera = FindInScene<Camera>();
    return camera ? Ref<Transform>(camera->GetTransform()) : nullptr;
}

void PlayFall(float /*impactVelocity*/) {}

void StartSprintShake() {}

void StopSprintShake() {}

bool ReadButton(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    return hub && hub->GetInput(slot, false);
}

Vec2 ReadStick(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    return hub ? hub->GetInput(slot, Vec2(0)) : Vec2(0);
}

void SetCharacterSubPanel(int subPanel) {
    using GlobalComponent::ControlsPanelManager;
    const bool hasPanels =
        ControlsPanelManager::Existing() || FindObject(ControlsPanelManager::ObjectPath, Inactive::Include);
    if (hasPanels) Controls::SetControlsSubPanel(ControlsType::Character, subPanel);
}

}  // namespace Game::CameraLink
