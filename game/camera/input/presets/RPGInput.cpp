/*
 * Reads turn, zoom and movement for the role-playing camera. The static writers hold no state and
 * are shared with the top-down preset, which calls them in its own order. The mouse turn is
 * written first, so a turn from gesture, look axes or keys in the same update replaces it.
 */
#include "game/camera/input/presets/RPGInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/InputWrapper.h"

namespace Game {
using namespace InputWrapper;

void RPGInput::WriteMouseRotation(std::span<Input> inputs, MousePanRotDirection direction) {
    if (!GetButton("RotatePan")) return;
    const bool horizontal =
        direction == MousePanRotDirection::Horizontal_R || direction == MousePanRotDirection::Horizontal_L;
    const float turn = GetAxis(horizontal ? "Mouse X" : "Mouse Y");
    // The sign of the enum value gives the way and the result is a horizontal turn even for
    // vertical movement: with Vertical_D, which is -2, a "Mouse Y" of 3 gives (-3, 0).
    SetInput(inputs, InputType::Rotate, Vec2(static_cast<int>(direction) < 0 ? -turn : turn, 0));
}

void RPGInput::WriteZoom(std::span<Input> inputs) {
    if (const float wheel = GetAxis("Mouse ScrollWheel"); IsNonZero(wheel)) {
        // Both zoom axes at 1 cancel out to 0, and then nothing is written.
        SetInput(inputs, InputType::Zoom, wheel);
    } else if (const float keys = 0.1f * GetAxis("ZoomIn") - 0.1f * GetAxis("ZoomOut"); IsNonZero(keys)) {
        SetInput(inputs, InputType::Zoom, keys);
    }
}

void RPGInput::WriteTurn(std::span<Input> inputs, bool mobile) {
    if (mobile) {
        if (const float zoom = GetZoom("Zoom"); IsNonZero(zoom)) SetInput(inputs, InputType::Zoom, zoom);
        if (const float rotation = GetRotation("Rotate"); IsNonZero(rotation)) {
            SetInput(inputs, InputType::Rotate, Vec2(rotation, 0));
        }
        // On a device the look axes and turn keys are left unread.
        return;
    }
    if (const Vec2 look(GetAxis("Horizontal_R"), GetAxis("Vertical_R")); IsNonZero(look)) {
        // Left counts as +1 and right as -1, so holding both writes no turn.
        SetInput(inputs, InputType::Rotate, look);
    } else if (const float keys = (GetButton("RotateLeft") ? 1.0f : 0.0f) - (GetButton("RotateRight") ? 1.0f : 0.0f);
               IsNonZero(keys)) {
        SetInput(inputs, InputType::Rotate, Vec2(keys, 0));
    }
}

void RPGInput::UpdateInput(std::span<Input> inputs) {
    FilteredMousePosition();
    WriteMouseRotation(inputs, MouseRotateDirection);
    WriteZoom(inputs);
    WriteTurn(inputs, InputManager::Instance().MobileInput);
    SetInput(inputs, InputType::Reset, PlatformInput::IsKeyHeld(Key::R));
    CountClickTime();
    SetInput(inputs, InputType::Jump, GetButton("Jump"));
    if (MoveOption == MoveMethod::Stick) {
        padFilter.AddSample({GetAxis("Horizontal"), GetAxis("Vertical")});
        SetInput(inputs, InputType::Move, padFilter.GetValue());
    } else if (Vec3 point; GetButton("Waypoint") && FindWaypointPosition(PlatformInput::MousePosition(), point)) {
        SetInput(inputs, InputType::WaypointPos, point);
    }
}

}  // namespace Game
