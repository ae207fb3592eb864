/*
 * Gives game code free functions for the on-screen controls: the switching calls go to the panel
 * manager, and the reads go to the virtual input that on-screen controls feed. A vehicle type is
 * first turned into a panel type, then takes the same path as a direct switch.
 */
#include "game/camera/input/panels/Controls.h"

#include <optional>

#include "engine/input/VirtualInput.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/vehicles/VehicleType.h"

namespace Game::Controls {
namespace {

std::optional<ControlsType> PanelOf(Vehicle::VehicleType type) {
    using Vehicle::VehicleType;
    switch (type) {
        case VehicleType::Car: return ControlsType::Car;
        case VehicleType::Motorbike: return ControlsType::Moto;
        case VehicleType::Bicycle: return ControlsType::Bike;
        case VehicleType::Tank: return ControlsType::Tank;
        case VehicleType::Copter: return ControlsType::Copter;
        case VehicleType::Mech: return ControlsType::Mech;
        // A vehicle without a panel of its own yields no value rather than ControlsType::None,
        // which would itself be a switch.
        default: return std::nullopt;
    }
}

}  // namespace

void SetControlsByVehicle(Vehicle::VehicleType type) {
    // For a type with no panel nothing is called, so the panel open before stays open.
    if (const std::optional<ControlsType> panel = PanelOf(type)) SetControlsByType(*panel);
}

void SetControlsByType(ControlsType type) {
    GlobalComponent::ControlsPanelManager::Instance().SwitchPanel(type);
}

void SetControlsSubPanel(ControlsType type, int subPanel) {
    GlobalComponent::ControlsPanelManager::Instance().SwitchSubPanel(type, subPanel);
}

float GetAxis(std::string_view name) {
    return VirtualInput::Axis(name);
}

bool GetButton(std::string_view name) {
    return VirtualInput::IsHeld(name);
}

bool GetButtonDown(std::string_view name) {
    return VirtualInput::WentDown(name);
}

bool GetButtonUp(std::string_view name) {
    return VirtualInput::WentUp(name);
}

}  // namespace Game::Controls
