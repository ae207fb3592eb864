#pragma once

namespace Game::Enemy {

/// How a humanoid gets about or idles: on foot, standing, or on a ride.
enum class HumanoidBehaiviour {
    Walk = 0,
    Idel = 1,  ///< Standing idle.
    SkateBoard = 2,
    HoverBoard = 3,
    Gyro = 4,
    SmallBicycle = 5,
};

}  // namespace Game::Enemy
