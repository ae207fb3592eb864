#pragma once

#include <cstdint>

namespace Game::Weapons {

/// What a weapon is for the loadout: which kind of slot takes it.
enum class WeaponTypes : std::int32_t {
    None = -1,
    Melee = 0,
    Pistol = 1,
    Rifle = 2,
    Heavy = 3,
    Shotgun = 4,
    SMG = 5,
};

/// The kinds of loadout slot.
enum class WeaponSlotTypes : std::int32_t {
    None = -1,  ///< The fists' slot.
    Melee = 0,
    Additional = 1,
    Main = 2,
    Heavy = 3,
    Universal = 4,  ///< Takes a weapon of any kind.
};

/// How the holder's next attack is aimed.
enum class AttackMethod : std::int32_t {
    None = -1,
    Attack = 0,             ///< At whatever lies under the crosshair.
    AttackByDirection = 1,  ///< Along a given direction.
    AttackEntity = 2,       ///< At a given victim.
};

}  // namespace Game::Weapons
