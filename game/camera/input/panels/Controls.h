#pragma once

#include <string_view>

#include "game/camera/input/panels/ControlsType.h"

namespace Game {

namespace Vehicle {
enum class VehicleType;
}

/// The one way in to the on-screen controls: opens the control panel of a way of moving, and reads the named axes
/// and buttons that the panels' sticks, pads and buttons write.
namespace Controls {

/// Opens the panel of the vehicle's kind; kinds without a panel of their own leave the open panel as it is.
void SetControlsByVehicle(Vehicle::VehicleType type);
/// Throws `std::out_of_range` for a type that has no panel, and leaves the open panel open.
void SetControlsByType(ControlsType type);
void SetControlsSubPanel(ControlsType type, int subPanel);

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

}  // namespace Controls
}  // namespace Game
