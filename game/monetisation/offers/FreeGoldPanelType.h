#pragma once

namespace Game {

/// The offers that the rewarded free-gold panel can show next.
enum class FreeGoldPanelType {
    SimpleGems = 0,
    Weapon = 1,
    Ammo = 2,
    SpecialWeapon = 3,
    stamina = 4,
};

}  // namespace Game
