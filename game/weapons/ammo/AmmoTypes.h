#pragma once

#include <cstdint>

namespace Game::Weapons {

/// The kinds of ammunition; the player keeps one reserve of each.
enum class AmmoTypes : std::int32_t {
    None = -1,
    mm9 = 0,
    Magnum357 = 1,
    NATO556mm = 2,
    mm762 = 3,
    cal12 = 4,  ///< Shotgun shells.
    Rocket = 5,
    HomingRocket = 6,
    Grenade = 7,
    Battery = 8,
    HVBattery = 9,
};

}  // namespace Game::Weapons
