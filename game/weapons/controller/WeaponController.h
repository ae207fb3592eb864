#pragma once

#include <vector>

#include "game/Game.h"
#include "game/weapons/controller/WeaponSet.h"
#include "game/weapons/model/ShotSFXType.h"
#include "game/weapons/model/Weapon.h"

namespace Engine {
class AudioSource;
class Image;
class Label;
}  // namespace Engine

namespace Game {
class HitEntity;
class Player;
class PlayerStoreProfile;
namespace Items {
class GameItemWeapon;
}
}  // namespace Game

namespace Game::Weapons {

class RangedWeapon;

/// What the holder's next attack aims at. It stays after the attack, so every later strike of the animation repeats
/// it until another request overwrites it.
struct AttackTargetParameters {
    Weapons::AttackMethod AttackMethod = AttackMethod::None;
    Ref<HitEntity> Victim;
    Vec3 Direction;
};

/// The player's weapon holder: the loadout's slots, the weapon in hand, the attack the player asked for, and the
/// weapon's icon and ammunition on the game screen. The attack itself waits for the shooting animation's strike.
class WeaponController final : public Component {
public:
    static inline Ref<WeaponController> Instance;

    bool DebugLog = false;
    Ref<Engine::AudioSource> AudioSource;  ///< Attack and reload sounds.
    Ref<HitEntity> Owner;
    Ref<Label> AmmoText;
    Ref<Image> WeaponImage, ControllerWeaponImage;
    std::vector<Ref<Weapon>> Weapons;  ///< A flat list beside the slots, filled by the scene.
    Ref<Weapon> StartWeapon;
    Weapons::WeaponSet WeaponSet;
    int StartSlot = -1;  ///< The slot in hand when the game starts; the fists when none.
    Ref<Weapon> currentWeapon;
    int currentSlotIndex = -1;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    float meleeWeaponDamageMultipler = 1;

    const Ref<Weapon>& CurrentWeapon() const { return currentWeapon; }

    void Initialization();
    void Deinitialization();
    void OnExitToMenu();

    void Attack();
    void Attack(const Ref<HitEntity>& victim);
    void Attack(Vec3 direction);
    /// Carries out the recorded attack, for the shooting animation's strike.
    void AttackWithWeapon();
    /// A blow of the current melee weapon, for the melee animation that plays it.
    void MeleeWeaponAttack(int attackState);
    void Aim() {}
    void Hold() {}
    void LostCurrentWeapon() {}

    /// Puts the item's weapon in the slot; answers the item the slot held (0 for none), or -1 when refused.
    int EquipWeapon(const Items::GameItemWeapon& weaponItem, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    void ChooseSlot(int slotIndex);
    /// The next slot that holds a weapon, round from the current one.
    void ChooseNextSlot();
    void ActivateFists();
    static WeaponSlotTypes GetTargetSlot(const Weapon& weapon);
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    void HideWeapon();
    void ShowWeapon();
    /// Loads an empty gun at once, as after getting up or out of a car.
    void CheckReloadOnWakeUp();
    void UpdatePlayerStats();
    void UpdateAmmoText();
    void UpdateAmmoText(const RangedWeapon& gun);
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon == &weapon; }
    static bool CheckWeaponHolding() { return Instance && Instance->currentWeapon; }

    // The flat list.
    void SwitchWeapon(bool right);
    void GetWeapon(std::string_view name);
    void GetWeapon(int index);
    void InitWeapon(int index);
    void AddWeaponInList(const Ref<Weapon>& weapon);
    void RemoveWeaponFromList(const Ref<Weapon>& weapon);
    bool ActivateWeaponByType(WeaponArchetype archetype);

private:
    void OnCreate() override;
    /// The cartridge goes back into the stored reserve, so that no round is lost by quitting.
    void OnQuit() override { Deinitialization(); }
    void Record(AttackMethod method, const Ref<HitEntity>& victim, Vec3 direction);
    void InvokedAttack();
    void InitWeapon();
    void DeInitWeapon(const Ref<Weapon>& weapon);
    /// Drops this holder's handlers from the gun's signals, so that a gun is wired to one holder at most once.
    void ForgetGun(RangedWeapon& gun);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    void ShowIcon(const Weapon& weapon);

    // What the weapon in hand reports.
    void OnPerformAttack(Weapon& weapon);
    void OnInflictDamage(Weapon& weapon, const Ref<HitEntity>& owner, const Ref<HitEntity>& victim, Vec3 hitPos,
                         Vec3 hitVector, float defenceReduction);
    void AmmoChanged(Weapon& weapon);
    void RechargeStarted(Weapon& weapon);
    void MakeShotFlash(const Ref<Transform>& muzzle, ShotSFXType type);
    void MakeShotFireKick(float kickPower);

    Ref<Game::Player> player;
};

}  // namespace Game::Weapons
