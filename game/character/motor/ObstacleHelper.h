#pragma once

#include "game/Game.h"
#include "game/character/motor/Obstacle.h"

namespace Game {

/// Finds what a humanoid could vault: a face ahead, its top, and the room above that.
class ObstacleHelper {
public:
    static constexpr float HeightObstacleLow = 1.0f;
    static constexpr float HeightObstacleMid = 1.5f;
    static constexpr float HeightObstacleHigh = 3.0f;
    static constexpr float HeightCharacter = 2.0f;  ///< The room a body needs above the top.

    /// Looks along `direction` from half a metre above `position` for a face no more than `maxDistance` away, then
    /// down onto its top from `maxHeight` above.
    static Obstacle FindObstacle(Vec3 position, Vec3 direction, float maxDistance, float maxHeight, LayerMask mask);

    /// Classifies by the height of `top` over `ground`; `None` when a body would not fit on top.
    static ObstacleType GetType(Vec3 ground, Vec3 top);
};

}  // namespace Game
