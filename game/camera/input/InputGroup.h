#pragma once

namespace Game {

/// A set of input slots that is switched on and off together.
enum class InputGroup {
    CameraMove = 0,  ///< Pan to Aim.
    Character = 1,   ///< Fire to Ballonthrow.
    All = 2,
    None = 3,
};

}  // namespace Game
