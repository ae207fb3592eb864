/*
 * Changes how three guns decide that they may fire or where they fire from, leaving the rest to
 * RangedWeapon. The energy gun keeps LoadedState but replaces the reload with waiting for stamina.
 * The minigun puts a spin-up before the usual state read, and its physics step turns the barrels
 * and slows them. The last one moves its muzzles onto the holder's bones in Init and back in
 * DeInit.
 */
#include "game/weapons/ranged/RangedWeaponVariants.h"

#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"

namespace Game::Weapons {

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    if (player && EnergyPerShot > 0) return static_cast<int>(player->stats.stamina.Current / EnergyPerShot);
    return ammoInCartridgeCount;
}

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    const RangedAttackState loaded = LoadedState();
    return loaded == RangedAttackState::None ? RangedAttackState::Idle : loaded;
}

// A shot by an owner other than the player costs nothing, which is why such a cartridge never runs
// down. Without an owner, or with a positive amount, the cartridge count itself changes.
void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount < 0 && WeaponOwner()) {
        if (player) player->stats.stamina.Change(-EnergyPerShot);
    } else {
        ammoInCartridgeCount += amount;
    }
    AmmoChangedEvent.Raise(*this);
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    if (currentRotateSpeed <= RotateToShooting) {
        currentRotateSpeed += Time::Delta() * CrankingCounter;
        // Counts spinning up as firing, so that OnPhysicsStep does not slow the barrels while they
        // are still gaining speed. At a CrankingCounter of 20 and a threshold of 10, this lasts
        // about half a second of reads.
        lastAttackTime = Time::Now();
        return RangedAttackState::Idle;
    }
    return RangedWeapon::GetRangedAttackState();
}

void MinigunRangedWeapon::OnPhysicsStep() {
    if (currentRotateSpeed <= 0) return;
    if (RotatedObject) {
        if (RotationAxisY) {
            RotatedObject->SetRotation(AngleAxis(currentRotateSpeed, RotationAxisY->Up()) * RotatedObject->Rotation());
        } else {
            RotatedObject->TurnLocally(AngleAxis(currentRotateSpeed, Axis::Right));
        }
    }
    // With an AttackDelay of 0.1 the barrels begin to slow 1.1 seconds after the last shot. The
    // floor of zero lets the early return above end the turning.
    if (Time::Now() - lastAttackTime > AttackDelay + 1) {
        currentRotateSpeed = std::max(0.0f, currentRotateSpeed - Time::Delta() * CrankingCounter);
    }
}

void MinigunRangedWeapon::DeInit() {
    Discharge();
    Weapon::DeInit();
    currentRotateSpeed = 0;
}

void FireEyes::Init() {
    RangedWeapon::Init();
    const Ref<HitEntity>& owner = WeaponOwner();
    if (!owner || LeftEyeBone.empty() || RightEyeBone.empty()) return;
    const Ref<Transform> left = owner->GetTransform().FindDescendant(LeftEyeBone);
    const Ref<Transform> right = owner->GetTransform().FindDescendant(RightEyeBone);
    // Both eyes and both muzzles must exist, or neither muzzle is moved.
    if (!left || !right || !Muzzle || !SecondMuzzle) return;
    // The beams leave from the eyes and look where the head looks.
    Muzzle->SetParent(right, Keep::LocalPose);
    SecondMuzzle->SetParent(left, Keep::LocalPose);
}

void FireEyes::DeInit() {
    RangedWeapon::DeInit();
    for (const Ref<Transform>& muzzle : {Muzzle, SecondMuzzle}) {
        // Muzzles still under the weapon are left alone. The local pose survives both moves, so a
        // muzzle that hung directly on the weapon returns to its old place.
        if (muzzle && !muzzle->IsWithin(GetTransform()) && !GetObject().IsBeingDestroyed()) {
            muzzle->SetParent(GetTransform(), Keep::LocalPose);
        }
    }
}

}  // namespace Game::Weapons
