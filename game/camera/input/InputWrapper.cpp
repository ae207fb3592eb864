/*
 * Routes each read by name to one of two sources, chosen anew on every call by `Mobile`, so a
 * change of the flag takes effect at the next read. Axes and buttons have a source either way.
 */
#include "game/camera/input/InputWrapper.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/touch/MobileControls.h"

namespace Game::InputWrapper {

float GetAxis(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetAxis(name) : PlatformInput::Axis(name);
}

bool GetButton(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetButton(name) : PlatformInput::IsButtonHeld(name);
}

bool GetButtonDown(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetButtonDown(name) : PlatformInput::ButtonWentDown(name);
}

bool GetButtonUp(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetButtonUp(name) : PlatformInput::ButtonWentUp(name);
}

// Zoom, rotation and pan exist only as touch gestures, so without the touch layer they read as no
// movement.
float GetZoom(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetZoom(name) : 0;
}

float GetRotation(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetRotation(name) : 0;
}

Vec2 GetPan(std::string_view name) {
    return Mobile ? MobileControls::Instance().GetPan(name) : Vec2(0);
}

}  // namespace Game::InputWrapper
