#pragma once

#include <vector>

#include "game/character/attack/MeleeAttackState.h"
#include "game/character/attack/MeleeWeaponType.h"
#include "game/weapons/model/Weapon.h"

namespace Game {
class Player;
}

namespace Game::Weapons {

class MeleeDamageTrigger;

/// Every close-combat weapon: fists and feet, blades, bats. Each of its blows is an animation with its own damage
/// trigger, armed from a fifth of the animation to its end. The animation that plays a blow reports it through
/// `MeleeAttack`; the three `Attack` operations do nothing.
class MeleeWeapon : public Weapon {
public:
    static constexpr float AlarmRange = 5;  ///< Metres round the weapon that a blow alarms.

    /// One blow: its animation state, its trigger and its length in seconds.
    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::PunchLeft1;
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 1;
    };

    bool isOtherAttacker = false;  ///< One trigger for everything instead of one a blow.
    Ref<MeleeDamageTrigger> damageTrigger;
    Weapons::MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;
    int animationRandom = 0;  ///< The blow chosen last.
    float meleeWeaponPlayerAttackSpeed = 1;

    MeleeWeapon() { Archetype = WeaponArchetype::Melee; }

    /// `Idle` while cooling down, `None` without blows, otherwise one at random.
    MeleeAttackState GetMeleeAttackState();
    /// The blow that the animation started: arms its trigger for its damaging part and raises the alarm.
    void MeleeAttack(int attackState);
    /// Takes up a higher attack speed of the player; the speed only ever rises.
    void UpdateStats(const Player& player);
    void SetDamage(float newDamage);
    void InitUpgrades();
    void UpdateDelay(float attackSpeed);
    void DamageTriggerActivator(bool activate);
    void HitAlarm();

    void Init() override;
    void DeInit() override;
    void Attack(const Ref<HitEntity>&) override {}
    void Attack(const Ref<HitEntity>&, Vec3) override {}
    void Attack(const Ref<HitEntity>&, const Ref<HitEntity>&) override {}

protected:
    void OnCreate() override;

private:
    Routine TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status);
    void InitTriggers();

    float baseDelay = 0;                  ///< The template's `AttackDelay`.
    std::vector<float> animationsLength;  ///< The templates' lengths.
    bool upgradesReady = false;
    Ref<Player> player;
};

}  // namespace Game::Weapons
