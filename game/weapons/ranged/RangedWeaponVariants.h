#pragma once

#include <string>

#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Weapons {

/// A gun whose shots the player pays from stamina; other owners fire from its cartridge, which never empties.
class EnergyAmmoRangedWeapon final : public RangedWeapon {
public:
    float EnergyPerShot = 1;  ///< Stamina a shot.

    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    /// As any gun, except that a dry one waits: stamina comes back by itself.
    RangedAttackState GetRangedAttackState() override;
    void ChangeAmmo(int amount) override;
    /// Nothing to give back.
    void DeInit() override {}
};

/// A gun that must spin its barrels up before it fires, and spins them down when it has not fired for a while.
class MinigunRangedWeapon final : public RangedWeapon {
public:
    Ref<Transform> RotatedObject;  ///< The barrels.
    Ref<Transform> RotationAxisY;  ///< When set, the barrels turn about its up axis instead of their own x.
    float RotateToShooting = 10;   ///< Degrees a step at which it may fire.
    float CrankingCounter = 1;     ///< Degrees a step gained per second of spinning up.
    float currentRotateSpeed = 0;  ///< Degrees a step.

    RangedAttackState GetRangedAttackState() override;
    void DeInit() override;

private:
    void OnPhysicsStep() override;
};

/// A gun with a second muzzle, from which its laser draws a second line. Taken up by a body whose eyes are named,
/// its two muzzles go to those eyes.
class FireEyes final : public RangedWeapon {
public:
    Ref<Transform> SecondMuzzle;
    std::string LeftEyeBone, RightEyeBone;  ///< Bones of the holder; empty keeps the muzzles where they are.

    void Init() override;
    /// The muzzles come back to the weapon.
    void DeInit() override;
};

}  // namespace Game::Weapons
