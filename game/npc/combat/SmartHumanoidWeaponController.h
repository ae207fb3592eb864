#pragma once

#include <vector>

#include "game/Game.h"
#include "game/character/attack/AttackState.h"
#include "game/weapons/model/WeaponArchetype.h"

namespace Engine {
class AudioSource;
}

namespace Game {
class HitEntity;
}

namespace Game::Weapons {
class Weapon;
}

namespace Game::Enemy {

class BaseNPC;
class WeaponForSmartHumanoidNPC;

/// The weapons of a fighting NPC: it owns the model's weapon set while the combat controller is attached, picks a
/// weapon by archetype, says each frame what the current weapon can do, and fires it at the chosen victim.
class SmartHumanoidWeaponController final : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapons::Weapon>> Weapons;
    float RangedDamage = 8;   ///< Per bullet that lands.
    float MeleeDamage = 10;   ///< Per blow that lands.
    float MeleeReach = 2.2f;  ///< Metres from the NPC to the victim's nearest point that a blow reaches.
    float Scatter = 0.035f;   ///< Radians of random spread of each bullet.
    float ReloadTime = 1.5f;  ///< Seconds to refill a cartridge.

    void Init(BaseNPC& controlledNPC);
    void DeInit();
    AttackState UpdateAttackState(bool attack);
    /// Makes the first weapon of that archetype current; a gun without any ammunition is never chosen.
    bool ActivateWeaponByType(Weapons::WeaponArchetype newWeaponArchetype);
    void ChangeWeapon(const Ref<Weapons::Weapon>& newWeapon);
    bool CheckCurrentWeaponAmmoExist() const;
    /// The next attack goes to `entity`.
    void Attack(const Ref<HitEntity>& entity) { victim = entity; }
    /// Performs the pending attack with the current weapon.
    void InvokedAttack();
    void AttackWithWeapon() { InvokedAttack(); }
    void HideWeapon();
    void ShowWeapon();

    Ref<Weapons::Weapon> CurrentWeapon() const { return currentWeapon; }
    Weapons::WeaponArchetype CurrentArchetype() const;

private:
    void OnEnable() override;
    void OnFrame() override;

    void InitWeapon(const Ref<Weapons::Weapon>& weapon);
    void DeInitWeapon();
    void Shoot(HitEntity& target);
    void Strike(HitEntity& target);

    Ref<HitEntity> controllerOwner;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapons::Weapon> currentWeapon;
    Ref<HitEntity> victim;
    AttackState attackState;
    float reloadDoneTime = -1;  ///< Game time at which a reload started now ends; negative when none runs.
};

}  // namespace Game::Enemy
