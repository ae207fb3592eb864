/*
 * Hands a touch zone over between looking and aiming. A touch disables both pads, places the aim
 * pad by hand and presses the buttons; letting go or being disabled undoes this.
 */
#include "game/camera/input/sticks/LookControlsSwitcher.h"

#include "engine/core/Log.h"
#include "game/camera/input/sticks/ButtonHandler.h"
#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/TouchPad.h"

namespace Game {

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad) {
        const Ref<Transform> parent = GetTransform().Parent();
        if (parent) TouchPad = parent->FindInChildren<Game::TouchPad>(Inactive::Include);
    }
    if (!JoyPad) JoyPad = Find<Game::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Find<Game::ButtonHandler>();
    const char* missing = !TouchPad ? "TouchPad" : !JoyPad ? "JoyPad" : !ButtonHandler ? "ButtonHandler" : nullptr;
    if (!missing) return;
    Log::Error("Can't find {}", missing);
    SetEnabled(false);
}

void LookControlsSwitcher::OnFirstFrame() {
    JoyPad->FirstFrameSetUp();
}

void LookControlsSwitcher::OnEnable() {
    JoyPad->ResetJoypadPosition();
}

void LookControlsSwitcher::OnPointerDown(PointerEvent& pointer) {
    TouchPad->SetEnabled(false);
    // Disabling resets the pad's thumb and base, so it comes before `PointerDown` moves them to
    // the finger. A disabled pad is not polled, so its axes stay unwritten.
    JoyPad->SetEnabled(false);
    JoyPad->PointerDown(&pointer);
    for (const std::string& name : InputButtons) ButtonHandler->Press(name);
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    // `OnCreate` disables the switcher when a reference is missing, so this can run without all
    // three.
    if (!TouchPad || !JoyPad || !ButtonHandler) return;
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    JoyPad->ResetJoyPad();
    for (const std::string& name : InputButtons) ButtonHandler->Release(name);
}

}  // namespace Game
