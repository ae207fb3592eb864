#pragma once

namespace Game::Weapons {

/// The kinds of gun; the character's motor chooses its holding and shooting animations by it.
enum class RangedWeaponType {
    None = -1,
    Pistol = 0,
    Revolver = 1,
    Shotgun = 2,  ///< Fires several pellets a shot.
    SemiRiffle = 3,
    AssaultRifle = 4,
    Launcher = 5,
    Lasergun = 6,
    RocketLauncher = 7,
    Minigun = 8,
    FireEyes = 9,
};

}  // namespace Game::Weapons
