/*
 * Keeps one weapon in its holder's hand and carries attacks, hits and ammunition counts between
 * that weapon, the game screen and the damage code. Initialization finds the owner, fills the
 * slots with pooled copies and picks the first weapon. An attack takes two steps: an Attack
 * overload records the target, and AttackWithWeapon later hands it to the weapon, whose reports
 * come back through the handlers that InitWeapon connects. Slots and the flat list are two
 * separate ways to set the same currentWeapon. A change of weapon puts the old one away with
 * DeInitWeapon before InitWeapon sets up the new one.
 */
#include "game/weapons/controller/WeaponController.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "game/camera/effects/EffectManager.h"
#include "game/camera/effects/FireKick.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/BaseSoundController.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Weapons {

void WeaponController::OnCreate() {
    Instance = this;
}

void WeaponController::Initialization() {
    player = Find<Player>();
    Owner = FindInParents<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    if (Owner.As<Player>() && !AmmoText) Log::Warning("AmmoText is not set");
    if (const Ref<BaseSoundController> sounds = Find<BaseSoundController>()) sounds->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
    // Slots that already hold a copy are passed over, so running this again does not take a second
    // one from the pool.
    for (int slot = 0; slot < WeaponSet.SlotCount(); ++slot) {
        if (WeaponSet.Slots[slot].WeaponPrefab && !WeaponSet.Slots[slot].WeaponInstance)
            UpdateWeaponSlotPlaceholder(slot);
    }
    // Comes before the start slot, so that a missing or empty start slot leaves the fists in hand.
    ActivateFists();
    if (WeaponSet.HasSlot(StartSlot) && WeaponSet.Slots[StartSlot].WeaponInstance) ChooseSlot(StartSlot);
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

void WeaponController::OnExitToMenu() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Other holders keep their weapon set up here; the check lets through just the holder of the
    // default player.
    if (players && players->DefaulPlayer() && players->DefaulPlayer()->WeaponHolder() == this) Deinitialization();
}

// ---- Attacks

void WeaponController::Record(AttackMethod method, const Ref<HitEntity>& victim, Vec3 direction) {
    // With empty hands the request is dropped and the earlier record stays as it was.
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = method;
    // Victim and direction are each written by their own method alone. A plain attack may leave an
    // old victim in the record, which does no harm because InvokedAttack reads just the field that
    // belongs to the recorded method.
    if (method == AttackMethod::AttackEntity) attackTargetParameters.Victim = victim;
    if (method == AttackMethod::AttackByDirection) attackTargetParameters.Direction = direction;
}

void WeaponController::Attack() {
    Record(AttackMethod::Attack, nullptr, {});
}

void WeaponController::Attack(const Ref<HitEntity>& victim) {
    Record(AttackMethod::AttackEntity, victim, {});
}

void WeaponController::Attack(Vec3 direction) {
    Record(AttackMethod::AttackByDirection, nullptr, direction);
}

void WeaponController::AttackWithWeapon() {
    InvokedAttack();
}

void WeaponController::InvokedAttack() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::AttackEntity: currentWeapon->Attack(Owner, attackTargetParameters.Victim); break;
        case AttackMethod::AttackByDirection: currentWeapon->Attack(Owner, attackTargetParameters.Direction); break;
        case AttackMethod::Attack: currentWeapon->Attack(Owner); break;
        // Reached when a strike comes before the first request, since Initialization sets the
        // method to None.
        default: Log::Error("Unsupported attack method!"); return;
    }
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("Attack with {}", currentWeapon->GetObject().Name());
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    // The cast gives null for a gun, so a melee strike that arrives after a change to a gun does
    // nothing.
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

// ---- The weapon in hand

void WeaponController::ShowIcon(const Weapon& weapon) {
    for (const Ref<Image>& icon : {WeaponImage, ControllerWeaponImage}) {
        if (icon) icon->Sprite = weapon.image;
    }
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    Weapon& weapon = *currentWeapon;
    ShowIcon(weapon);
    weapon.GetObject().SetActive(true);
    weapon.Init();
    // These two are plain assignments, so setting the same weapon up again replaces the handlers
    // instead of doubling them.
    weapon.PerformAttackEvent = {this, &WeaponController::OnPerformAttack};
    weapon.InflictDamageEvent = {this, &WeaponController::OnInflictDamage};
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    // A gun with an energy cost gets neither the ammunition handlers nor the text, like a melee
    // weapon.
    if (gun && gun->EnergyCost == 0) {
        // Signals collect handlers, and the same gun can be set up twice with no DeInitWeapon
        // between, as from the locked branch of ActivateFists. Without this, each change of
        // ammunition would then be handled twice.
        ForgetGun(*gun);
        gun->AmmoChangedEvent.Add(this, &WeaponController::AmmoChanged);
        gun->RechargeStartedEvent.Add(this, &WeaponController::RechargeStarted);
        if (AmmoText) AmmoText->SetEnabled(true);
        UpdateAmmoText(*gun);
    } else if (AmmoText) {
        AmmoText->SetEnabled(false);
    }
}

void WeaponController::DeInitWeapon(const Ref<Weapon>& weapon) {
    if (!weapon) return;
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    // Not every gun clears its own signals when put away, and a copy may go back to its pool for someone else.
    if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>()) ForgetGun(*gun);
    // Follows the removal of the handlers, so whatever the weapon raises while it is put away no
    // longer reaches this holder.
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->GetObject().SetActive(false);
}

void WeaponController::ForgetGun(RangedWeapon& gun) {
    gun.AmmoChangedEvent.RemoveAllOf(this);
    gun.RechargeStartedEvent.RemoveAllOf(this);
}

void WeaponController::OnPerformAttack(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource.Get());
    // Flash and camera kick are for guns; other weapons stop at the sound.
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) {
        MakeShotFlash(gun->Muzzle, gun->ShotSfx);
        MakeShotFireKick(gun->FireKickPower);
    }
}

void WeaponController::OnInflictDamage(Weapon& weapon, const Ref<HitEntity>& owner, const Ref<HitEntity>& victim,
                                       Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    if (!victim) return;
    // The player's stat scales melee damage alone. With a multiplier of 1.5, a melee weapon of
    // damage 20 hits for 30, while a gun of damage 20 still hits for 20. A holder that found no
    // player uses 1.
    const float multiplier = player && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim->OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction,
                  true);
}

void WeaponController::AmmoChanged(Weapon& weapon) {
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) UpdateAmmoText(*gun);
}

void WeaponController::RechargeStarted(Weapon& weapon) {
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) gun->PlayRechargeSound(AudioSource.Get());
}

void WeaponController::MakeShotFlash(const Ref<Transform>& muzzle, ShotSFXType type) {
    const Ref<WeaponManager> shots = WeaponManager::Instance();
    if (shots && muzzle) shots->StartShootSFX(*muzzle, type);
}

void WeaponController::MakeShotFireKick(float kickPower) {
    // The kick moves the player's camera, so shots by other owners must not cause it.
    if (!Owner.As<Player>()) return;
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    FireKick& kick = effects->Create<FireKick>();
    kick.KickAngle = kickPower;
    kick.Play();
}

void WeaponController::UpdateAmmoText() {
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) UpdateAmmoText(*gun);
}

void WeaponController::UpdateAmmoText(const RangedWeapon& gun) {
    if (Owner.As<Player>() && AmmoText) AmmoText->SetText(gun.AmmoCountText());
}

// ---- Slots

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& weapon) {
    switch (weapon.Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    // Catches a type that has no case above.
    return WeaponSlotTypes::Universal;
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return;
    // The old weapon goes first because both may be the same one: choosing the current slot again
    // would otherwise end with the weapon switched off. An empty slot is accepted too, and leaves
    // nothing in hand.
    DeInitWeapon(currentWeapon);
    currentWeapon = WeaponSet.Slots[slotIndex].WeaponInstance;
    InitWeapon();
    currentSlotIndex = slotIndex;
}

void WeaponController::ChooseNextSlot() {
    const int count = WeaponSet.SlotCount();
    for (int step = 1; step <= count; ++step) {
        // Starts one past the current slot and ends on the slot itself. With 5 slots and slot 3 in
        // hand, the order is 4, 0, 1, 2, 3. A current index of -1 counts as 0, so the search then
        // begins at slot 1.
        const int slot = (std::max(currentSlotIndex, 0) + step) % count;
        if (WeaponSet.Slots[slot].WeaponInstance) {
            ChooseSlot(slot);
            return;
        }
    }
}

void WeaponController::ActivateFists() {
    const int fists = WeaponSet.FirstSlotOfType(WeaponSlotTypes::None);
    if (!WeaponSet.Locked) {
        DeInitWeapon(currentWeapon);
        // A holder without slots, as an NPC's, keeps its fists first in the flat list.
        if (fists >= 0) {
            currentWeapon = WeaponSet.Slots[fists].WeaponInstance;
        } else if (!Weapons.empty()) {
            currentWeapon = Weapons.front();
            currentWeaponIndex = 0;
        }
        // Negative when the fists came from the flat list, so no slot counts as the one in hand.
        currentSlotIndex = fists;
        // A locked set keeps its weapon in hand. It is set up again just when the icon on screen
        // belongs to another weapon, or when there is no icon to compare.
        InitWeapon();
    } else if (currentWeapon && (!WeaponImage || WeaponImage->Sprite != currentWeapon->image)) {
        InitWeapon();
    }
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    if (slot.WeaponInstance) PoolManager::Instance().ReturnToPool(slot.WeaponInstance);
    // Cleared before the prefab check, so a slot without a prefab ends up empty and does not keep
    // a copy that is back in the pool.
    slot.WeaponInstance = nullptr;
    if (!slot.WeaponPrefab) return;
    SceneObject& copy = PoolManager::Instance().GetFromPool(*slot.WeaponPrefab);
    Transform& pose = copy.GetTransform();
    if (slot.Placeholder) pose.SetParent(slot.Placeholder, Keep::LocalPose);
    // A pooled copy can still carry the pose of its last use, so it is set to sit exactly on its
    // parent.
    pose.SetLocalPosition(Vec3(0));
    pose.SetLocalRotation(NoRotation);
    pose.SetLocalScale(Vec3(1));
    slot.WeaponInstance = copy.Find<Weapon>();
    // Stays switched off until InitWeapon takes it in hand.
    copy.SetActive(false);
}

int WeaponController::EquipWeapon(const Items::GameItemWeapon& weaponItem, int slotIndex, bool temporary) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= WeaponSet.SlotCount()) return -1;
    // The copy in this slot is about to go back to the pool. Changing to the fists first puts it
    // away properly and takes this holder's handlers off it.
    if (slotIndex == currentSlotIndex) ActivateFists();
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    // A reference into the loadout: writing to it changes the loadout itself, so the old ID has to
    // be copied out first to be returned.
    int& recorded = PlayerStoreProfile::CurrentLoadout.Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)];
    const int before = recorded;
    recorded = weaponItem.ID;
    slot.ItemId = weaponItem.ID;
    slot.WeaponPrefab = weaponItem.Weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    // A temporary gun does not use up ammunition, while one that is kept does.
    if (const Ref<RangedWeapon> gun = slot.WeaponInstance.As<RangedWeapon>()) gun->IsFiniteAmmo = !temporary;
    // A new melee copy has not had the player's stats applied yet.
    if (slot.WeaponInstance.As<MeleeWeapon>()) UpdatePlayerStats();
    // A temporary item changes the loadout in memory, but is not saved from here.
    if (!temporary) PlayerStoreProfile::SaveLoadout();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<WeaponController> chooser = players && players->WeaponController ? players->WeaponController : this;
    chooser->ChooseSlot(slotIndex);
    return before;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || slotIndex < 0 || slotIndex >= WeaponSet.SlotCount()) return;
    // As in EquipWeapon, the weapon must leave the hand before its copy returns to the pool.
    if (slotIndex == currentSlotIndex) ActivateFists();
    WeaponSlot& slot = WeaponSet.Slots[slotIndex];
    PlayerStoreProfile::CurrentLoadout.Weapons[Shop::Loadout::KeyFromWeaponSlot(slotIndex)] = 0;
    slot.ItemId = 0;
    // Without a prefab, a later Initialization leaves the slot empty.
    slot.WeaponPrefab = nullptr;
    if (slot.WeaponInstance) PoolManager::Instance().ReturnToPool(slot.WeaponInstance);
    slot.WeaponInstance = nullptr;
    PlayerStoreProfile::SaveLoadout();
}

void WeaponController::HideWeapon() {
    // Just switches the object off: the weapon stays current and keeps its handlers, so ShowWeapon
    // can bring it back without setting it up again.
    if (currentWeapon) currentWeapon->GetObject().SetActive(false);
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(true);
}

void WeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun && gun->AmmoInCartridgeCount() <= 0) gun->RechargeFinish();
}

void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    // Slot 1 is the one whose melee weapon gets the stats; melee weapons in other slots are
    // affected through the multiplier alone.
    if (WeaponSet.HasSlot(1)) {
        if (const Ref<MeleeWeapon> melee = WeaponSet.Slots[1].WeaponInstance.As<MeleeWeapon>())
            melee->UpdateStats(*player);
    }
}

// ---- The flat list

void WeaponController::SwitchWeapon(bool right) {
    const int count = static_cast<int>(Weapons.size());
    if (count <= 1) return;
    // The remainder of a negative number is negative in C++, hence the added count. With 4
    // weapons, a step left from 0 gives -1, then 3.
    currentWeaponIndex = ((currentWeaponIndex + (right ? 1 : -1)) % count + count) % count;
    InitWeapon(currentWeaponIndex);
}

void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    const int count = static_cast<int>(Weapons.size());
    // Wraps any index into the list: with 5 weapons, 7 becomes 2 and -1 becomes 4. This overload
    // merely selects; InitWeapon(int) does the putting away and setting up around it.
    currentWeaponIndex = (index % count + count) % count;
    currentWeapon = Weapons[currentWeaponIndex] ? Weapons[currentWeaponIndex] : Weapons.front();
}

void WeaponController::GetWeapon(std::string_view name) {
    // An unknown name falls back to the first weapon.
    int found = 0;
    for (int i = 0; i < static_cast<int>(Weapons.size()); ++i) {
        if (Weapons[i] && Weapons[i]->GetObject().Name() == name) {
            found = i;
            break;
        }
    }
    GetWeapon(found);
}

void WeaponController::InitWeapon(int index) {
    // Must run before GetWeapon, which overwrites currentWeapon and with it the reference to the
    // weapon to put away.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

void WeaponController::AddWeaponInList(const Ref<Weapon>& weapon) {
    if (std::find(Weapons.begin(), Weapons.end(), weapon) == Weapons.end()) Weapons.push_back(weapon);
}

void WeaponController::RemoveWeaponFromList(const Ref<Weapon>& weapon) {
    const auto found = std::find(Weapons.begin(), Weapons.end(), weapon);
    if (found == Weapons.end()) return;
    // Tries to bring a melee weapon to hand before the entry goes, whether or not the removed
    // weapon was the current one.
    ActivateWeaponByType(WeaponArchetype::Melee);
    Weapons.erase(std::find(Weapons.begin(), Weapons.end(), weapon));
}

bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // A list of one has nothing to change to, so the answer is false even if that weapon matches.
    if (Weapons.size() <= 1) return false;
    for (int i = 0; i < static_cast<int>(Weapons.size()); ++i) {
        const Ref<Weapon>& weapon = Weapons[i];
        if (!weapon || weapon->Archetype != archetype) continue;
        // A gun with no ammunition left is passed over, and the search goes on to the next of the
        // same archetype.
        if (const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>(); gun && gun->AmmoCount() <= 0) continue;
        InitWeapon(i);
        return true;
    }
    return false;
}

}  // namespace Game::Weapons
