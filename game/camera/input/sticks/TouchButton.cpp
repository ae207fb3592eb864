#include "game/camera/input/sticks/TouchButton.h"

#include "engine/input/PlatformInput.h"

namespace Game {

void TouchButton::OnDisable() {
    fingers = 0;
    keyHeld = false;
    button.Remove();
}

void TouchButton::OnFrame() {
    const bool held = Key != Engine::Key::None && PlatformInput::IsKeyHeld(Key);
    if (held == keyHeld) return;
    keyHeld = held;
    Refresh();
}

void TouchButton::OnPointerDown(PointerEvent& /*pointer*/) {
    ++fingers;
    Refresh();
}

void TouchButton::OnPointerUp(PointerEvent& /*pointer*/) {
    fingers = std::max(fingers - 1, 0);
    Refresh();
}

void TouchButton::Refresh() {
    if (IsPressed()) {
        button.Press();
    } else {
        button.Release();
    }
}

}  // namespace Game
