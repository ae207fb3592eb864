#include "game/camera/input/touch/MobileControls.h"

#include "game/core/camera/CameraInstance.h"

namespace Game {

MobileControls& MobileControls::Instance() {
    if (!instance) instance = CameraInstance::CreateInstance<MobileControls>("MobileControls");
    return *instance;
}

float MobileControls::GetAxis(std::string_view /*name*/) const {
    return 0;
}

bool MobileControls::GetButton(std::string_view /*name*/) const {
    return false;
}

bool MobileControls::GetButtonDown(std::string_view /*name*/) const {
    return false;
}

bool MobileControls::GetButtonUp(std::string_view /*name*/) const {
    return false;
}

float MobileControls::GetZoom(std::string_view /*name*/) const {
    return 0;
}

float MobileControls::GetRotation(std::string_view /*name*/) const {
    return 0;
}

Vec2 MobileControls::GetPan(std::string_view /*name*/) const {
    return Vec2(0);
}

}  // namespace Game
