#pragma once

#include <variant>

#include "game/Game.h"
#include "game/camera/input/InputType.h"

namespace Game {

/// What a slot holds: nothing until first written, then a button, a float, a 2D or a 3D vector.
using InputValue = std::variant<std::monostate, bool, float, Vec2, Vec3>;

/// One input slot: the value a preset wrote, and whether it wrote it since the slots were last cleared.
struct Input {
    bool Valid = false;  ///< Written since the last clear.
    InputType Type = InputType::Pan;
    /// The last value written; clearing the slot keeps it.
    InputValue Value;
    bool Enabled = true;  ///< Presets do not write a disabled slot.
};

}  // namespace Game
