#pragma once

namespace Game {

/// How the player died, as the death event reports it to quests and achievements.
enum class DethType {
    None = 0,
    Drowing = 1,
    Falling = 2,
    Explosion = 3,
    CarAccident = 4,
    Shooting = 5,
};

}  // namespace Game
