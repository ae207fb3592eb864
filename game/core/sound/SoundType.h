#pragma once

namespace Game {

/// The volume channels of the sound manager: each has its own mute flag, and the two sound channels share a value.
enum class SoundType {
    Sound = 0,
    Music = 1,
    GameSound = 2,  ///< The sound value under the mute flag that pausing the game sets.
};

}  // namespace Game
