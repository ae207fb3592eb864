/*
 * Feeds one virtual button from two sources, a finger and a keyboard key. Touch events refresh it
 * at once and each frame refreshes it again, so it is released only when neither source holds it.
 */
#include "game/camera/input/sticks/TouchButton.h"

#include "engine/input/PlatformInput.h"

namespace Game {

void TouchButton::OnEnable() {
    Selectable::OnEnable();
    button.Register(ButtonName);
}

void TouchButton::OnDisable() {
    Selectable::OnDisable();
    // Cleared here because no frame runs while disabled to notice the key coming up.
    keyHeld = false;
    button.Remove();
}

void TouchButton::OnFrame() {
    Selectable::OnFrame();  // may let go of fingers, when a group above stopped the button's use
    keyHeld = Key != Engine::Key::None && PlatformInput::IsKeyHeld(Key);
    Refresh();
}

void TouchButton::OnPointerDown(PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    Refresh();
}

void TouchButton::OnPointerUp(PointerEvent& pointer) {
    Selectable::OnPointerUp(pointer);
    Refresh();
}

void TouchButton::Refresh() {
    if (IsHolding()) {
        button.Press();
    } else {
        button.Release();
    }
}

}  // namespace Game
