#pragma once

namespace Game {

/// How an on-screen pad turns a finger's movement into axis values.
enum class ControlStyle {
    Absolute = 0,
    Relative = 1,  ///< The direction from where the finger came down.
    Swipe = 2,     ///< The direction of the finger's movement since the last frame.
    Look = 3,      ///< The finger's movement since the last frame, over the larger screen side.
};

}  // namespace Game
