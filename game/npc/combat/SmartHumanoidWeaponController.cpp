/*
 * Gathers an NPC's weapons into one list, keeps one of them as current, and joins its events to
 * sound, muzzle effects and damage. Init must come first, since InvokedAttack needs the owner it
 * stores. UpdateAttackState only reports what the weapon can do; a blow or shot starts in
 * InvokedAttack or MeleeWeaponAttack, and its hit comes back through InflictDamageEvent. Switches
 * go through ChangeWeapon, which strips the old weapon of its handlers before the new one gets
 * them.
 */
#include "game/npc/combat/SmartHumanoidWeaponController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Enemy {

using Weapons::MeleeWeapon;
using Weapons::RangedWeapon;
using Weapons::WeaponArchetype;

// The model's own weapons, such as the fists on its hands, join those of the set.
void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    controllerOwner = controlledNPC.StatusNpc;
    const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks;
    if (links && links->UsingWeapons) {
        SceneObject& set = PoolManager::Instance().GetFromPool(*links->UsingWeapons);
        set.GetTransform().SetParent(GetTransform());
        set.GetTransform().SetLocalPose(Vec3(0), NoRotation);
        // Cancels this object's own local scale: at a scale of 2 the set gets 0.5, and 2 x 0.5
        // leaves the weapons at 1.
        set.GetTransform().SetLocalScale(Vec3(1) / GetTransform().LocalScale());
        currentInitedWeapons = set.Find<WeaponForSmartHumanoidNPC>();
        // The set appends its weapons here, ahead of the model's own, and ActivateWeaponByType
        // takes the first match, so the set's weapons win within an archetype.
        if (currentInitedWeapons) currentInitedWeapons->Init(controlledNPC, *this);
    }
    for (Transform* child : controlledNPC.GetTransform().Children()) {
        if (const Ref<Weapons::Weapon> own = child->Find<Weapons::Weapon>()) {
            own->GetObject().SetActive(false);
            Weapons.push_back(own);
        }
    }
    // A single weapon is taken directly because ActivateWeaponByType refuses to pick from fewer
    // than two. With more, a gun that has ammunition is preferred to a melee weapon; if neither is
    // found, no weapon is current.
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    victim = nullptr;
    // The current weapon is released while the set is still held, because its handlers call this
    // controller and the set goes back to the pool below.
    DeInitWeapon();
    if (currentInitedWeapons) {
        currentInitedWeapons->DeInit();
        PoolManager::Instance().ReturnToPool(currentInitedWeapons->GetObject());
    }
    currentInitedWeapons = nullptr;
    // Needed for an NPC without a set, whose own weapons nothing above has cleared.
    Weapons.clear();
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::Melee;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype newWeaponArchetype) {
    if (currentWeapon && currentWeapon->Archetype == newWeaponArchetype) return true;
    if (Weapons.size() < 2) return false;
    for (const Ref<Weapons::Weapon>& weapon : Weapons) {
        if (!weapon || weapon->Archetype != newWeaponArchetype) continue;
        // Null for anything but a gun, so only guns are tested for ammunition. With an empty gun,
        // a gun holding 12 and a bat listed, asking for Ranged skips the first and takes the
        // second.
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        if (gun && gun->AmmoCount() == 0) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

// Asking for the current weapon again changes nothing. Otherwise the old one must go first, since
// DeInitWeapon works on currentWeapon, which InitWeapon overwrites. A null weapon leaves the NPC
// without one.
void SmartHumanoidWeaponController::ChangeWeapon(const Ref<Weapons::Weapon>& newWeapon) {
    if (newWeapon == currentWeapon) return;
    DeInitWeapon();
    InitWeapon(newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(const Ref<Weapons::Weapon>& weapon) {
    currentWeapon = weapon;
    if (!weapon) return;
    weapon->GetObject().SetActive(true);
    weapon->Init();
    weapon->PerformAttackEvent = {this, [this](Weapons::Weapon& attacker) { PerformAttackEvent(attacker); }};
    weapon->InflictDamageEvent = {
        this, [this](Weapons::Weapon& attacker, const Ref<HitEntity>& owner, const Ref<HitEntity>& target, Vec3 hitPos,
                     Vec3 hitVector, float defenceReduction) {
            InflictDamageEvent(attacker, owner, target, hitPos, hitVector, defenceReduction);
        }};
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) {
        // This handler is added to the event rather than assigned, so DeInitWeapon has to remove
        // it, or drawing the gun again would add another.
        gun->RechargeStartedEvent.Add(this, [this](Weapons::Weapon& reloading) { RechargeStartedEvent(reloading); });
    }
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    if (!currentWeapon) return;
    currentWeapon->PerformAttackEvent = nullptr;
    currentWeapon->InflictDamageEvent = nullptr;
    currentWeapon->DeInit();
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) gun->RechargeStartedEvent.RemoveAllOf(this);
    currentWeapon->GetObject().SetActive(false);
    currentWeapon = nullptr;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    return !gun || gun->AmmoCount() != 0;
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState = {};
    attackState.MeleeAttackState = MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
    attackState.MeleeWeaponType = Weapons::MeleeWeaponType{0};
    attackState.RangedWeaponType = Weapons::RangedWeaponType{-1};
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // Set even when no attack is wanted, so the gun's type is reported on every call; the melee
    // type is filled in only for an attack.
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (!attack || !currentWeapon) return attackState;
    if (gun) {
        // A gunman who means to fire holds his gun up; the combat controller keeps it up a while after.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) {
        attackState.MeleeWeaponType = melee->MeleeType;
        // The cooldown is asked first: while it runs the state is Idle, which makes CanAttack
        // false without consulting the weapon's own state.
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

// The victim is passed on even when null and is kept afterwards, so repeated calls go to the same
// one until Attack names another or DeInit clears it.
void SmartHumanoidWeaponController::InvokedAttack() {
    if (currentWeapon && controllerOwner) currentWeapon->Attack(controllerOwner, victim);
}

// The parameter hides the attackState member, so the caller's number goes straight to the weapon.
void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void SmartHumanoidWeaponController::PerformAttackEvent(Weapons::Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio.Get());
    const auto* gun = dynamic_cast<RangedWeapon*>(&weapon);
    const Ref<Weapons::WeaponManager> effects = Weapons::WeaponManager::Instance();
    if (gun && gun->Muzzle && effects) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::InflictDamageEvent(Weapons::Weapon& weapon, const Ref<HitEntity>& owner,
                                                       const Ref<HitEntity>& target, Vec3 hitPos, Vec3 hitVector,
                                                       float defenceReduction) {
    if (target) target->OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction, true);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Weapons::Weapon& weapon) {
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) gun->PlayRechargeSound(WeaponAudio.Get());
}

// A gun put away empty comes back loaded.
void SmartHumanoidWeaponController::OnEnable() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun && gun->AmmoInCartridgeCount() == 0) gun->RechargeFinish();
}

void SmartHumanoidWeaponController::OnFrame() {
    if (DebugLog && currentWeapon && EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("{}", NameOf(currentWeapon->WeaponNameInList));
    }
}

// Only the object is switched off: the weapon stays current and keeps its handlers, so ShowWeapon
// needs no InitWeapon.
void SmartHumanoidWeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(true);
}

}  // namespace Game::Enemy
