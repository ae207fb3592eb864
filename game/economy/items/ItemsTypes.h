#pragma once

#include <cstdint>

namespace Game::Items {

/// The kinds of item in the catalogue.
enum class ItemsTypes : std::int32_t {
    None = -1,
    Weapon = 0,
    PatronContainer = 1,  ///< Ammunition.
    Clothes = 2,
    Accessory = 3,
    Ability = 4,
    Pack = 5,
    Bonus = 6,
    PowerUp = 7,
    Vehicle = 8,
    Money = 9,
};

}  // namespace Game::Items
