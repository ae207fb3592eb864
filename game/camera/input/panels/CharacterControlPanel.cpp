/*
 * Switches a character panel's sticks and pads as it opens and closes, with one body shared by
 * both panel bases.
 */
#include "game/camera/input/panels/CharacterControlPanel.h"

#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/TouchPad.h"

namespace Game::GlobalComponent {
namespace {

// Panels may leave a control unset; it is then skipped.
void Switch(const Ref<Component>& control, bool on) {
    if (control) control->SetEnabled(on);
}

}  // namespace

template <class Base>
void CharacterSticks<Base>::OnOpen() {
    Switch(AimJoystick, false);
    Switch(RotatePad, true);
    Switch(MoveJoystick, true);
}

template <class Base>
void CharacterSticks<Base>::OnClose() {
    Switch(AimJoystick, false);
    Switch(RotatePad, false);
    Switch(MoveJoystick, false);
}

// The template's bodies are visible only here, so each base in use needs its instantiation, or
// linking fails.
template class CharacterSticks<ControlPanel>;
template class CharacterSticks<SubPanel>;

}  // namespace Game::GlobalComponent
