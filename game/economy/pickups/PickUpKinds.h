#pragma once

#include <array>

#include "game/economy/pickups/HealthPackType.h"
#include "game/economy/pickups/PickUp.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Items {
class GameItemWeapon;
}

namespace Game::PickUps {

/// Cash: 80 to 120, and the VIP bonus on top.
class MoneyPickup final : public PickUp {
private:
    void TakePickUp() override;
};

/// A share of the player's maximum health, by size. At full health it stays where it is.
class HealthPickup final : public PickUp {
public:
    static constexpr std::array<float, 3> healthPacksValue = {0.2f, 0.4f, 0.8f};  ///< Small, medium, large.

    PickUps::HealthPackType HealthPackType = PickUps::HealthPackType::Small;

private:
    void TakePickUp() override;
};

/// Stamina for the player.
class EnergyPickup final : public PickUp {
public:
    float enegryCountInPickUp = 35;  ///< Points of stamina.

private:
    void TakePickUp() override;
};

/// One shop stack of an ammunition kind for the player's reserve.
class BulletsPickup final : public PickUp {
public:
    Weapons::AmmoTypes BulletType = Weapons::AmmoTypes::mm9;

private:
    void TakePickUp() override;
};

/// A weapon of the catalogue: given when not owned, armed with a stack of its ammunition and equipped.
class WeaponPickup final : public PickUp {
public:
    int GameItemWeaponId = 0;
    Ref<Items::GameItemWeapon> WeaponItem;  ///< Found by `GameItemWeaponId` when taken.

private:
    void TakePickUp() override;
};

/// Adds a stack of ammunition for the player's current gun whenever it is switched on.
class PlayerPickupWeapon final : public Component {
private:
    void OnEnable() override;
};

}  // namespace Game::PickUps
