#include "game/character/CameraLink.h"

#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/modes/CameraMode.h"
#include "game/camera/rig/ChaseCamera.h"

namespace Game::CameraLink {

// The camera rig answers these requests. A scene without one, such as a test bench, lets them pass; so does one
// without control panels for the sub-panel switch. Input reads as nothing without an input hub.

void SetCameraTarget(Transform& target) {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) {
        manager->SetCameraTarget(target);
    } else if (const Ref<ChaseCamera> chase = FindInScene<ChaseCamera>()) {
        chase->Target = target;
    }
}

void SetDeadMode() {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->SetMode(Character::Modes::Type::Dead);
}

void SetConfigMode(std::string_view configMode) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<Character::Modes::CameraMode> mode = manager ? manager->GetCurrentCameraMode() : nullptr;
    if (mode) mode->SetCameraConfigMode(std::string(configMode));
}

void ResetCameraMode() {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->ResetCameraMode();
}

void ResetToStartMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    if (manager->ActivateModeOnStart) manager->ActivateModeOnStart->SetCameraConfigMode("Default");
    if (const Ref<Character::Modes::CameraMode> current = manager->GetCurrentCameraMode()) current->Reset();
}

void UseStartMode(Character::Modes::Type type) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager || (manager->ActivateModeOnStart && manager->ActivateModeOnStart->Type() == type)) return;
    manager->ActivateModeOnStart = manager->GetCameraModeByType(type);
}

void SetCollisionConfig(std::string_view name) {
    if (const Ref<CameraCollision> collision = CameraCollision::Instance()) {
        collision->SetCollisionConfig(std::string(name));
    }
}

Ref<Transform> CameraTransform() {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) {
        if (Camera* camera = manager->GetRenderCamera()) return camera->GetTransform();
    }
    const Ref<Camera> camera = FindInScene<Camera>();
    return camera ? Ref<Transform>(camera->GetTransform()) : nullptr;
}

void PlayFall(float impactVelocity) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    Fall& fall = effects->Create<Fall>();
    fall.ImpactVelocity = impactVelocity;
    fall.Play();
}

void StartSprintShake() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    SprintShake& shake = effects->Create<SprintShake>();
    shake.Loop = true;
    shake.Play();
}

void StopSprintShake() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (const Ref<SprintShake> shake = effects ? effects->Find<SprintShake>() : nullptr) shake->Stop();
}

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
