#pragma once

#include <cstdint>

namespace Game::Weapons {

/// The broad classes of weapon that a weapon holder switches between.
enum class WeaponArchetype : std::int32_t {
    Ranged = 0,
    Grenade = 1,
    Melee = 2,
};

}  // namespace Game::Weapons
