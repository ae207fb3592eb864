/*
 * Reads pan, turn, zoom and waypoints for the top-down camera, borrowing the turn and zoom writers
 * of the role-playing preset. On a device a pan gesture shuts out the pinch and rotation gestures;
 * on a desktop pan and turn can be written in the same update.
 */
#include "game/camera/input/presets/RTSInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/InputWrapper.h"

namespace Game {
using namespace InputWrapper;

Vec2 RTSInput::Pointer() {
    const InputManager& hub = InputManager::Instance();
    if (hub.MobileInput) {
        const auto touches = PlatformInput::Touches();
        // Without a finger on the glass there is no first touch to read, so the mouse position
        // stands in.
        return touches.empty() ? PlatformInput::MousePosition() : touches.front().Position;
    }
    return hub.FilterInput ? FilteredMousePosition() : PlatformInput::MousePosition();
}

void RTSInput::UpdateInput(std::span<Input> inputs) {
    const Vec2 pointer = Pointer();
    RPGInput::WriteMouseRotation(inputs, MouseRotateDirection);
    RPGInput::WriteZoom(inputs);
    if (InputManager::Instance().MobileInput) {
        if (const Vec2 pan = GetPan("Pan"); IsNonZero(pan)) {
            SetInput(inputs, InputType::Pan, pan);
        } else {
            RPGInput::WriteTurn(inputs, true);
        }
    } else {
        if (GetButton("Pan")) {
            panTimeout += Time::Delta();
            // The button must be held for more than 0.01 seconds in total. With steps of 0.004 the
            // sums are 0.004, 0.008 and 0.012, so the third update is the first to pan.
            if (panTimeout > 0.01f) SetInput(inputs, InputType::Pan, pointer);
        } else {
            panTimeout = 0;
        }
        RPGInput::WriteTurn(inputs, false);
    }
    SetInput(inputs, InputType::Reset, PlatformInput::IsKeyHeld(Key::R));
    CountClickTime();
    padFilter.AddSample({GetAxis("Horizontal"), GetAxis("Vertical")});
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    SetInput(inputs, InputType::Jump, GetButton("Jump"));
    // Acts on release, so one click gives one waypoint rather than one for each update while held.
    if (Vec3 point; GetButtonUp("Waypoint") && FindWaypointPosition(PlatformInput::MousePosition(), point)) {
        SetInput(inputs, InputType::WaypointPos, point);
    }
}

}  // namespace Game
