#include "game/weapons/model/Weapon.h"

#include "engine/math/Random.h"
#include "game/character/player/Player.h"

namespace Game::Weapons {

void Weapon::Attack() {
    lastAttackTime = Time::Now();
    attacked = true;
}

RangedAttackState RangedWeapon::GetRangedAttackState() const {
    if (IsRecharging || AmmoCount() <= 0) return RangedAttackState::Recharge;
    return IsOnCooldown() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

void RangedWeapon::Attack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return;
    Weapon::Attack();
    --Ammo;
}

void RangedWeapon::FinishReload() {
    Ammo = CartridgeSize;
    IsRecharging = false;
}

int EnergyAmmoRangedWeapon::AmmoCount() const {
    const Ref<Player> holder = FindInParents<Player>();
    return holder ? FloorToInt(holder->stats.stamina.Current) : 0;
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    return Random().Pick(MeleeAnimations);
}

}  // namespace Game::Weapons
