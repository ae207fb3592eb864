#pragma once

namespace Game {

/// The phases of the day-night cycle; also the index of the baked lightmap set each one shows.
enum class LightingModes {
    Day = 0,
    Night = 1,
    DawnDusk = 2,
};

}  // namespace Game
