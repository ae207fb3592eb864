#include "game/character/CameraLink.h"

#include "engine/render/Camera.h"

namespace Game::CameraLink {

// The camera manager, its modes and effects, and the controls facade answer these requests; a scene without them
// (a test bench, the benchmark) lets them pass.

void SetCameraTarget(Transform& /*target*/) {}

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

bool ReadButton(InputType /*slot*/) {
    return false;
}

Vec2 ReadStick(InputType /*slot*/) {
    return Vec2(0);
}

void SetCharacterSubPanel(int /*subPanel*/) {}

}  // namespace Game::CameraLink
