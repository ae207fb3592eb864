#include "game/camera/input/GameInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"

namespace Game {

void GameInput::SetInput(std::span<Input> inputs, InputType type, InputValue value) {
    Input& slot = inputs[static_cast<std::size_t>(type)];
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

bool GameInput::MiddleDoubleClicked() {
    if (!PlatformInput::MouseButtonWentDown(MouseButton::Middle)) return false;
    const bool quick = doubleClickTimeout < InputManager::DoubleClickTimeout;
    doubleClickTimeout = 0;
    return quick;
}

Vec2 GameInput::FilteredMousePosition() {
    mouseFilter.AddSample(PlatformInput::MousePosition());
    return mouseFilter.GetValue();
}

}  // namespace Game
