#pragma once

namespace Game {

/// The phase of a finger as the touch layer tracks it.
enum class TouchStatus {
    Invalid = 0,
    Start = 1,
    Stationary = 2,
    Moving = 3,
    End = 4,
};

}  // namespace Game
