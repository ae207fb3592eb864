#pragma once

#include <cstdint>

namespace Game {

/// Whether a humanoid's gun may shoot this step, and if not, why.
enum class RangedAttackState : std::int32_t {
    None = -1,
    Idle = 0,  ///< Holding the gun without attacking.
    Shoot = 1,
    Recharge = 2,         ///< Reloading.
    ShootInFriendly = 3,  ///< A friend stands in the line of fire.
};

}  // namespace Game
