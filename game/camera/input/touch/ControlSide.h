#pragma once

namespace Game {

/// Which half of the screen a touch control takes its touches from.
enum class ControlSide {
    Left = 0,
    Right = 1,
    Arbitrary = 2,
};

}  // namespace Game
