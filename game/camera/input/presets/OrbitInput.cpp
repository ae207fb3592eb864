/*
 * Turns gestures or mouse and keys into orbit camera slots. Each update first advances the click
 * timer and the mouse filter, whichever branch follows, and then takes the device or the desktop
 * path. Within a path a later write to a slot replaces an earlier one, so the order of the steps
 * sets which source wins.
 */
#include "game/camera/input/presets/OrbitInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/InputWrapper.h"

namespace Game {

void OrbitInput::UpdateInput(std::span<Input> inputs) {
    CountClickTime();
    const Vec2 filteredMouse = FilteredMousePosition();
    if (InputManager::Instance().MobileInput) {
        UpdateOnDevice(inputs);
    } else {
        UpdateOnDesktop(inputs, filteredMouse);
    }
}

void OrbitInput::UpdateOnDevice(std::span<Input> inputs) {
    using namespace InputWrapper;
    // A pan takes the whole update: zoom and rotation are not read until the pan is back to zero.
    if (const Vec2 pan = GetPan("Pan"); IsNonZero(pan)) {
        SetInput(inputs, InputType::Pan, pan);
        return;
    }
    if (const float zoom = GetZoom("Zoom"); IsNonZero(zoom)) SetInput(inputs, InputType::Zoom, zoom);
    if (const float rotation = GetRotation("Rotate"); IsNonZero(rotation)) {
        // The gesture gives a single number, which goes into the horizontal part; the look axes
        // count only without a gesture.
        SetInput(inputs, InputType::Rotate, Vec2(rotation, 0));
    } else if (const Vec2 look(GetAxis("Horizontal_R"), GetAxis("Vertical_R")); IsNonZero(look)) {
        SetInput(inputs, InputType::Rotate, look);
    }
}

void OrbitInput::UpdateOnDesktop(std::span<Input> inputs, Vec2 filteredMouse) {
    using namespace InputWrapper;
    const Vec2 pointer = InputManager::Instance().FilterInput ? filteredMouse : PlatformInput::MousePosition();
    if (GetButton("Pan")) SetInput(inputs, InputType::Pan, pointer);
    if (const float wheel = GetAxis("Mouse ScrollWheel"); IsNonZero(wheel)) SetInput(inputs, InputType::Zoom, wheel);
    if (const Vec2 look(GetAxis("Horizontal_R"), GetAxis("Vertical_R")); IsNonZero(look)) {
        SetInput(inputs, InputType::Rotate, look);
    }
    // Comes after the look axes, so a held right button overrides them, even when the mouse stands
    // still.
    if (PlatformInput::IsMouseButtonHeld(MouseButton::Right)) {
        SetInput(inputs, InputType::Rotate, Vec2(GetAxis("Mouse X"), GetAxis("Mouse Y")));
    }
    SetInput(inputs, InputType::Reset, PlatformInput::IsKeyHeld(Key::R));
    // Must follow the write of the R key, which would otherwise put false over the double click.
    if (MiddleDoubleClicked()) SetInput(inputs, InputType::Reset, true);
    padFilter.AddSample({GetAxis("Horizontal"), GetAxis("Vertical")});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

}  // namespace Game
