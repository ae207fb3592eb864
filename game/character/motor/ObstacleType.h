#pragma once

namespace Game {

/// The height class of an obstacle ahead of the humanoid motor, which picks the vault.
enum class ObstacleType {
    None = 0,
    ObstacleLow = 1,
    ObstacleMedium = 2,
    ObstacleHigh = 3,
};

}  // namespace Game
