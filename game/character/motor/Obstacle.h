#pragma once

#include "game/Game.h"
#include "game/character/motor/ObstacleType.h"

namespace Game {

/// An obstacle ahead of a humanoid, as `ObstacleHelper::FindObstacle` found it; all zero when there is none.
struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;      ///< World space, on top of the obstacle.
    Vec3 WallNormal;     ///< Of the face that was hit.
    float Height = 0;    ///< Metres of the probe down to the top: the taller the obstacle, the smaller.
    float Distance = 0;  ///< Metres from the probe's origin to the face.
};

}  // namespace Game
