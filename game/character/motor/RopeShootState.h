#pragma once

namespace Game {

/// Where the humanoid motor's rope is in a shot.
enum class RopeShootState {
    FlyStarting = 0,   ///< A wall was hit; waiting for the pull.
    DragStarting = 1,  ///< Something draggable was hit; waiting for the yank.
    Flying = 2,        ///< Being pulled to the wall.
    Default = 3,       ///< Idle.
};

}  // namespace Game
