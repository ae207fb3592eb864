/*
 * Converts between the reserve, which excludes the rounds in the gun, and the shop's owned count,
 * which includes them. Saving adds the loaded rounds and reading subtracts them, so both must use
 * the same Loaded value or rounds would appear or vanish. The energy variant overrides the count
 * with the player's current stamina.
 */
#include "game/weapons/ammo/JointAmmoContainer.h"

#include <algorithm>

#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Weapons {

namespace {

/// The player's current gun when it draws on `container`.
Ref<RangedWeapon> GunDrawingOn(const JointAmmoContainer& container) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<WeaponController> holder = players ? players->WeaponController : nullptr;
    const Ref<RangedWeapon> gun = holder ? holder->CurrentWeapon().As<RangedWeapon>() : nullptr;
    // Compares the container itself, not the kind of ammunition, so a gun fed by another container
    // counts as holding nothing from this one.
    return gun && gun->AmmoContainer == &container ? gun : nullptr;
}

}  // namespace

int JointAmmoContainer::Loaded() const {
    const Ref<RangedWeapon> gun = GunDrawingOn(*this);
    // A gun with endless ammunition has taken nothing from the reserve, and a negative cartridge
    // count is taken as zero.
    return gun && gun->IsFiniteAmmo ? std::max(0, gun->ammoInCartridgeCount) : 0;
}

void JointAmmoContainer::SaveAmmo() const {
    if (GameItemAmmo) Shop::ShopManager::SetBIValue(GameItemAmmo->ID, GetAmmoCount() + Loaded());
}

void JointAmmoContainer::UpdateAmmo() {
    if (!GameItemAmmo) return;
    // A stored 120 with 30 loaded gives a reserve of 90; a stored 20 with 30 loaded gives 0, not
    // -10.
    ammoCount = std::max(0, Shop::ShopManager::GetBIValue(GameItemAmmo->ID, 0) - Loaded());
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // A gun is found only through an existing player manager and weapon controller, so neither
    // needs another check here.
    if (const Ref<RangedWeapon> gun = GunDrawingOn(*this)) players->WeaponController->UpdateAmmoText(*gun);
}

void EnergyAmmoContainer::OnCreate() {
    if (IsPlayer && !GameItemAmmo) ammoCount = GetAmmoCount();
}

const CharacterStat* EnergyAmmoContainer::Stamina() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? &players->Player->stats.stamina : nullptr;
}

int EnergyAmmoContainer::GetAmmoCount() const {
    if (!IsPlayer) return ammoCount;
    const CharacterStat* stamina = Stamina();
    // The fraction is dropped: 7.9 stamina counts as 7 rounds. Without a player the reserve is
    // empty.
    return stamina ? static_cast<int>(stamina->Current) : 0;
}

}  // namespace Game::Weapons
