/*
 * Fills the slots from named axes and buttons on each update, with the mouse standing in for an
 * idle look stick.
 */
#include "game/camera/input/presets/FPSInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputWrapper.h"
#include "game/core/camera/CursorLocking.h"

namespace Game {

void FPSInput::UpdateInput(std::span<Input> inputs) {
    using namespace InputWrapper;
    const Vec2 look(GetAxis("Horizontal_R"), GetAxis("Vertical_R"));
    SetInput(inputs, InputType::Rotate, look);
    // The mouse replaces the look axes only when both are zero and the cursor is locked, so a free
    // cursor does not turn the view.
    if (!IsNonZero(look) && CursorLocking::IsLocked) {
        SetInput(inputs, InputType::Rotate, Vec2(GetAxis("Mouse X"), GetAxis("Mouse Y")));
    }
    padFilter.AddSample({GetAxis("Horizontal"), GetAxis("Vertical")});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    // An axis counts as pressed above one half: 0.6 aims, 0.5 does not.
    SetInput(inputs, InputType::Aim, AlwaysAim || GetAxis("Aim") > 0.5f || GetButton("Aim"));
    SetInput(inputs, InputType::Fire, GetAxis("Fire") > 0.5f || GetButton("Fire"));
    SetInput(inputs, InputType::Crouch, PlatformInput::IsKeyHeld(Key::C) || GetButton("Crouch"));
    SetInput(inputs, InputType::Walk, GetButton("Walk"));
    SetInput(inputs, InputType::Jump, GetButton("Jump"));
    SetInput(inputs, InputType::Sprint, GetButton("Sprint"));
}

}  // namespace Game
