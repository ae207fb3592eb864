#include "game/camera/input/InputManager.h"

#include "game/camera/input/InputWrapper.h"
#include "game/camera/input/PlatformBindings.h"
#include "game/camera/input/touch/MobileControls.h"
#include "game/core/camera/CameraInstance.h"

namespace Game {

InputManager& InputManager::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<InputManager>("CameraInput");
    return *instance;
}

void InputManager::OnCreate() {
    instance = this;
    PlatformBindings::BindOnce();
    for (int i = 0; i < SlotCount; ++i) inputs[static_cast<std::size_t>(i)] = {.Type = static_cast<InputType>(i)};
    CollectPresets();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnFirstFrame() {
    // Nothing here runs in an editor, so every run is the device case.
    MobileInput = true;
    MobileControls& touchLayer = MobileControls::Instance();
    touchLayer.GetObject().SetActive(true);
    touchLayer.SetEnabled(true);
}

void InputManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InputManager::CollectPresets() {
    GameInputs = FindAll<GameInput>();
}

void InputManager::SetInputPreset(Game::InputPreset preset) {
    // Presets added after the hub was made count too, so that a hub made on first use can be given its preset.
    CollectPresets();
    for (const Ref<GameInput>& candidate : GameInputs) {
        if (candidate->PresetType() != preset) continue;
        currInput = candidate;
        InputPreset = preset;
        return;
    }
}

bool InputManager::InGroup(InputType type, InputGroup group) {
    const int index = static_cast<int>(type);
    switch (group) {
        case InputGroup::CameraMove: return index <= static_cast<int>(InputType::Aim);
        case InputGroup::Character:
            return index >= static_cast<int>(InputType::Fire) && index <= static_cast<int>(InputType::Ballonthrow);
        case InputGroup::All: return true;
        case InputGroup::None: return false;
    }
    return false;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (Input& slot : inputs) {
        if (InGroup(slot.Type, group)) slot.Enabled = status;
    }
}

void InputManager::ResetInputArray() {
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::GameUpdate() {
    InputWrapper::Mobile = MobileInput;
    IsValid = true;
    // Without a preset there is nobody to keep old values fresh, so the slots are cleared as by default.
    if (!currInput || currInput->ResetInputArray) ResetInputArray();
    if (!currInput || currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput) currInput->UpdateInput(inputs);
}

}  // namespace Game
