/*
 * Writes values straight into the hub's slots when a caller hands them over, outside the regular
 * update.
 */
#include "game/camera/input/presets/CustomInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"

namespace Game {

void CustomInput::Write(InputType type, InputValue value) {
    Input& slot = InputManager::Instance().GetInput(type);
    slot.Value = std::move(value);
    slot.Valid = true;
}

void CustomInput::OnWaypoint(Vec3 /*ignored*/) {
    // When no point is found, the slot keeps its earlier value.
    if (Vec3 point; FindWaypointPosition(PlatformInput::MousePosition(), point)) Write(InputType::WaypointPos, point);
}

}  // namespace Game
