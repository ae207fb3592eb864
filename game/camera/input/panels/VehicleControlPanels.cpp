/*
 * Switches the sticks, pads and buttons of each vehicle's panel as it opens and closes. The car
 * panel searches its children on each call, while the others work on references they hold and also
 * time a get-out button. Tank, helicopter and mech panels store themselves on creation, so their
 * Instance calls work only after that.
 */
#include "game/camera/input/panels/VehicleControlPanels.h"

#include <stdexcept>

#include "game/camera/input/panels/ButtonHelpers.h"
#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/TouchPad.h"

namespace Game::GlobalComponent {
namespace {

// Takes an unset reference as nothing to do, so a panel may lack some of its controls.
void Switch(const Ref<Component>& control, bool on) {
    if (control) control->SetEnabled(on);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CarControlPanel::SwitchControls(bool on) {
    // Switched-off children are included, otherwise sticks on inactive objects would keep their
    // old state.
    for (const Ref<Joystick>& stick : FindAllInChildren<Joystick>(Inactive::Include)) Switch(stick, on);
    for (const Ref<JoyPad>& pad : FindAllInChildren<JoyPad>(Inactive::Include)) Switch(pad, on);
}

void BikeControlPanel::OnOpen() {
    for (const Ref<Joystick>& stick : Joysticks) Switch(stick, true);
    Switch(ButtonManager, true);
    // The button waits for the get-in animation; OnClose hides it again. The tank panel inherits
    // both steps.
    ShowGetOutButtonAfter(GetOutButton, GetInAnimationLength);
}

void BikeControlPanel::OnClose() {
    for (const Ref<Joystick>& stick : Joysticks) Switch(stick, false);
    Switch(ButtonManager, false);
    HideGetOutButton(GetOutButton);
}

TankControlPanel& TankControlPanel::Instance() {
    if (!instance) throw std::logic_error("TankControlPanel is not initialized");
    return *instance;
}

HelicopterControlPanel& HelicopterControlPanel::Instance() {
    if (!instance) throw std::logic_error("HelicopterControlPanel is not initialized");
    return *instance;
}

void HelicopterControlPanel::OnOpen() {
    // The aim pad is put off on opening too, so it does not matter in which state it was left.
    Switch(AimJoystick, false);
    Switch(RotatePad, true);
    Switch(MoveJoystick, true);
    ShowGetOutButtonAfter(GetOutButton, GetInAnimationLength);
}

void HelicopterControlPanel::OnClose() {
    Switch(AimJoystick, false);
    Switch(RotatePad, false);
    Switch(MoveJoystick, false);
    HideGetOutButton(GetOutButton);
}

MechControlPanel& MechControlPanel::Instance() {
    if (!instance) throw std::logic_error("MechControlPanel is not initialized");
    return *instance;
}

void MechControlPanel::OnOpen() {
    Switch(AimJoystick, false);
    Switch(RotatePad, true);
    Switch(MoveJoystick, true);
    ShowGetOutButtonAfter(GetOutButton, GetInAnimationLength);
}

void MechControlPanel::OnClose() {
    Switch(AimJoystick, false);
    Switch(RotatePad, false);
    Switch(MoveJoystick, false);
    HideGetOutButton(GetOutButton);
    // OnOpen does not bring the side-turn buttons back, so EnableToSideRotationButtons has to be
    // called again after each opening that needs them.
    Show(RotateLeft, false);
    Show(RotateRight, false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    Show(RotateLeft, true);
    Show(RotateRight, true);
}

}  // namespace Game::GlobalComponent
