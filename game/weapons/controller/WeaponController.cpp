#include "game/weapons/controller/WeaponController.h"

#include <string>

#include "engine/canvas/Label.h"

namespace Game::Weapons {

void WeaponController::Initialization() {
    if (Weapons.empty()) {
        for (const Ref<Weapon>& weapon : FindAllInChildren<Weapon>(Inactive::Include)) Weapons.push_back(weapon);
    }
    if (!currentWeapon && !Weapons.empty()) MakeCurrent(Weapons.front());
}

void WeaponController::Record(PendingAttack attack) {
    if (currentWeapon) pending = std::move(attack);
}

void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    pending.reset();
    currentWeapon->Attack();
}

void WeaponController::ActivateFists() {
    if (Weapons.empty() || LockedWeaponSet) return;
    MakeCurrent(Weapons.front());
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() <= 1) return false;
    for (const Ref<Weapon>& weapon : Weapons) {
        if (!weapon || weapon->Archetype != archetype) continue;
        if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>(); gun && gun->AmmoCount() <= 0) continue;
        MakeCurrent(weapon);
        return true;
    }
    return false;
}

void WeaponController::CheckReloadOnWakeUp() {
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>(); gun && gun->AmmoCount() <= 0) {
        gun->FinishReload();
    }
}

void WeaponController::UpdateAmmoText(const RangedWeapon& gun) {
    if (OwnerIsPlayer && AmmoText) AmmoText->SetText(std::to_string(gun.AmmoCount()));
}

void WeaponController::MakeCurrent(const Ref<Weapon>& weapon) {
    if (currentWeapon && currentWeapon != weapon) currentWeapon->GetObject().SetActive(false);
    currentWeapon = weapon;
    pending.reset();
    if (currentWeapon) currentWeapon->GetObject().SetActive(true);
}

void WeaponController::ShowCurrent(bool shown) {
    if (currentWeapon) currentWeapon->GetObject().SetActive(shown);
}

}  // namespace Game::Weapons
