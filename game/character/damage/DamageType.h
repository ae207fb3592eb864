#pragma once

#include <cstdint>

namespace Game {

/// The kinds of damage; a defence blocks a share of each kind separately.
enum class DamageType : std::int32_t {
    Instant = 0,
    MeleeHit = 1,
    Bullet = 2,
    Explosion = 3,
    Water = 4,      ///< Drowning.
    Collision = 5,  ///< Falls and crashes.
    Energy = 6,
    Net = 7,     ///< The thrown net power.
    Ballon = 8,  ///< The thrown balloon power.
    Bubble = 9,  ///< The thrown bubble power.
};

}  // namespace Game
