/*
 * Looks up the managers anew on each call and passes the request on, keeping no state of its own.
 * Where a manager is absent, a request does nothing and a query gives null, false or zero, so
 * callers need no check before a request but must test the references they get back. Mode changes
 * go through the camera manager, shakes through the effect manager, and button and stick reads
 * through the input hub.
 */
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

namespace Game::CameraLink {

// The camera manager, its modes and effects answer the camera's requests; a scene without them (a test bench, the
// benchmark) lets them pass. Input comes from the input hub's slots, and reads as nothing in a scene without a hub.

namespace {

Ref<Character::Modes::CameraMode> CurrentMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    return manager ? manager->GetCurrentCameraMode() : nullptr;
}

// Start and stop both get their shake here, so stopping relies on Create handing back the shake
// that is playing.
Ref<SprintShake> TheSprintShake() {
    const Ref<EffectManager> effects = EffectManager::Instance();
    return effects ? Ref<SprintShake>(effects->Create<SprintShake>()) : nullptr;
}

}  // namespace

void SetCameraTarget(Transform& target) {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->SetCameraTarget(target);
}

void SetDeadMode() {
    // A rig without a dead mode keeps the view it has.
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    if (const Ref<Character::Modes::CameraMode> dead = manager->FindCameraModeByType(Character::Modes::Type::Dead)) {
        manager->SetMode(dead, false);
    }
}

void SetConfigMode(std::string_view configMode) {
    if (const Ref<Character::Modes::CameraMode> mode = CurrentMode())
        mode->SetCameraConfigMode(std::string(configMode));
}

void ResetCameraMode() {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->ResetCameraMode();
}

void SetFlyMode(bool fast) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    if (const Ref<Character::Modes::CameraMode> fly = manager->FindCameraModeByType(Character::Modes::Type::Fly)) {
        manager->SetMode(fly, fast);
    }
}

void ResetToStartMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    if (!manager) return;
    if (manager->ActivateModeOnStart) manager->ActivateModeOnStart->SetCameraConfigMode("Default");
    manager->ResetCameraMode();
    // The current mode is read only after the manager's reset, since that reset may change which
    // mode is current.
    if (const Ref<Character::Modes::CameraMode> current = manager->GetCurrentCameraMode()) current->Reset();
}

void UseStartMode(Character::Modes::Type type) {
    const Ref<CameraManager> manager = CameraManager::Instance();
    // A start mode already of this type stays as it is, even if the lookup would find another
    // instance. When no mode of the type is found, the old start mode stays too.
    if (!manager || (manager->ActivateModeOnStart && manager->ActivateModeOnStart->Type() == type)) return;
    if (const Ref<Character::Modes::CameraMode> mode = manager->FindCameraModeByType(type)) {
        manager->ActivateModeOnStart = mode;
    }
}

Ref<Character::Modes::CameraMode> StartMode() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    return manager ? manager->ActivateModeOnStart : nullptr;
}

// Null is accepted and leaves the manager without a start mode; ResetToStartMode then skips its
// config step.
void SetStartMode(const Ref<Character::Modes::CameraMode>& mode) {
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->ActivateModeOnStart = mode;
}

void SetCollisionConfig(std::string_view name) {
    if (const Ref<CameraCollision> collision = CameraCollision::Instance()) {
        collision->SetCollisionConfig(std::string(name));
    }
}

Ref<Transform> CameraTransform() {
    const Ref<CameraManager> manager = CameraManager::Instance();
    // The manager's render camera comes first. The scene is searched only without a manager or a
    // render camera, so a scene with a plain camera still gets an answer.
    if (Camera* camera = manager ? manager->GetRenderCamera() : nullptr) return camera->GetTransform();
    const Ref<Camera> camera = FindInScene<Camera>();
    return camera ? Ref<Transform>(camera->GetTransform()) : nullptr;
}

void PlayFall(float impactVelocity) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    Fall& fall = effects->Create<Fall>();
    // The speed is set before Play, so the shake has it from its start.
    fall.ImpactVelocity = impactVelocity;
    fall.Play();
}

void StartSprintShake() {
    if (const Ref<SprintShake> shake = TheSprintShake()) {
        shake->Loop = true;
        shake->Play();
    }
}

void StopSprintShake() {
    if (const Ref<SprintShake> shake = TheSprintShake()) shake->Stop();
}

bool ReadButton(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    // The false is the fallback for a slot without a value, and a scene without a hub gives the
    // same, so callers cannot tell the two apart.
    return hub && hub->GetInput(slot, false);
}

Vec2 ReadStick(InputType slot) {
    const Ref<InputManager> hub = InputManager::Existing();
    return hub ? hub->GetInput(slot, Vec2(0)) : Vec2(0);
}

void SetCharacterSubPanel(int subPanel) {
    using GlobalComponent::ControlsPanelManager;
    // A panel object that is in the scene but inactive counts too. With neither a manager nor that
    // object, the controls are not called at all.
    const bool hasPanels =
        ControlsPanelManager::Existing() || FindObject(ControlsPanelManager::ObjectPath, Inactive::Include);
    if (hasPanels) Controls::SetControlsSubPanel(ControlsType::Character, subPanel);
}

}  // namespace Game::CameraLink
