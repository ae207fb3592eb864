#pragma once

#include <vector>

#include "game/Game.h"
#include "game/character/attack/MeleeAttackState.h"
#include "game/character/attack/MeleeWeaponType.h"
#include "game/character/attack/RangedAttackState.h"
#include "game/character/attack/RangedWeaponType.h"
#include "game/weapons/ammo/AmmoTypes.h"
#include "game/weapons/model/WeaponArchetype.h"

namespace Game::Weapons {

/// Anything a humanoid attacks with. The weapon holder records a pending attack, and the weapon acts on it when
/// its animation calls back.
class Weapon : public Component {
public:
    WeaponArchetype Archetype = WeaponArchetype::Melee;
    AmmoTypes AmmoType = AmmoTypes::None;
    float AttackDelay = 0.5f;  ///< Seconds of game time between attacks.
    Vec2 AimOffset;            ///< Screen-space offset of the aim, read by the motor's look-at.

    /// Less than `AttackDelay` has passed since the last attack.
    bool IsOnCooldown() const { return attacked && Time::Now() - lastAttackTime < AttackDelay; }
    /// One attack: starts the cooldown.
    virtual void Attack();

protected:
    Weapon() = default;
    Weapon(const Weapon&) = default;

private:
    float lastAttackTime = 0;  ///< Game time.
    bool attacked = false;
};

/// A gun. It shoots while it has a cartridge and is not reloading.
class RangedWeapon : public Weapon {
public:
    bool holdingAnim = false;  ///< The body holds it in both hands.
    Weapons::RangedWeaponType RangedWeaponType = RangedWeaponType::Pistol;
    int CartridgeSize = 12;
    int Ammo = 12;  ///< Shots left in the cartridge.
    bool IsRecharging = false;

    RangedWeapon() { Archetype = WeaponArchetype::Ranged; }

    virtual int AmmoCount() const { return Ammo; }
    /// `Shoot` when a shot may be fired now.
    virtual RangedAttackState GetRangedAttackState() const;
    void Attack() override;
    /// Fills the cartridge at once.
    void FinishReload();
};

/// A gun whose ammunition is the stamina of the player who holds it.
class EnergyAmmoRangedWeapon final : public RangedWeapon {
public:
    /// Whole points of the holder's stamina; none without a player above it.
    int AmmoCount() const override;
};

/// Fists, knives, bats: weapons that strike with an animation chosen at random.
class MeleeWeapon : public Weapon {
public:
    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAttackState> MeleeAnimations{MeleeAttackState::PunchLeft1, MeleeAttackState::PunchRight1};

    /// `Idle` while cooling down, `None` without animations, else one of them at random.
    MeleeAttackState GetMeleeAttackState() const;
};

}  // namespace Game::Weapons
