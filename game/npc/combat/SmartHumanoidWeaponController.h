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
/// weapon by archetype, says each frame what the current weapon can do, and fires it at the chosen victim when the
/// NPC's shooting or striking animation calls back.
class SmartHumanoidWeaponController final : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;  ///< Attack and reload sounds.
    std::vector<Ref<Weapons::Weapon>> Weapons;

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
    /// The blow that the striking animation started.
    void MeleeWeaponAttack(int attackState);
    void HideWeapon();
    void ShowWeapon();

    Ref<Weapons::Weapon> CurrentWeapon() const { return currentWeapon; }
    Weapons::WeaponArchetype CurrentArchetype() const;
    Ref<HitEntity> PendingVictim() const { return victim; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void InitWeapon(const Ref<Weapons::Weapon>& weapon);
    void DeInitWeapon();
    void PerformAttackEvent(Weapons::Weapon& weapon);
    void InflictDamageEvent(Weapons::Weapon& weapon, const Ref<HitEntity>& owner, const Ref<HitEntity>& target,
                            Vec3 hitPos, Vec3 hitVector, float defenceReduction);
    void RechargeStartedEvent(Weapons::Weapon& weapon);

    Ref<HitEntity> controllerOwner;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapons::Weapon> currentWeapon;
    Ref<HitEntity> victim;
    AttackState attackState;
};

}  // namespace Game::Enemy
