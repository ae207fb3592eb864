/*
 * Runs close-combat blows on timers. `InitUpgrades` records the unscaled timings that
 * `UpdateDelay` later divides by attack speed, and `Init` ties the triggers to the current holder.
 * `MeleeAttack` then starts the cooldown and two routines per matching blow, one arming its
 * trigger and one disarming it.
 */
#include "game/weapons/melee/MeleeWeapon.h"

#include "engine/math/Random.h"
#include "game/character/player/Player.h"
#include "game/npc/registry/EntityManager.h"
#include "game/weapons/melee/MeleeDamageTrigger.h"

namespace Game::Weapons {

void MeleeWeapon::OnCreate() {
    // Set before the base call, which picks the default reach by archetype.
    Archetype = WeaponArchetype::Melee;
    Weapon::OnCreate();
    player = FindInParents<Player>();
    InitUpgrades();
}

void MeleeWeapon::InitUpgrades() {
    if (isOtherAttacker) {
        if (damageTrigger) {
            damageTrigger->Init(*this);
            damageTrigger->Damage = Damage;
        }
        // Leaves `upgradesReady` false, so attack speed never rescales such a weapon.
        return;
    }
    // Read from the live fields, so this must run before any scaling, or shortened times would
    // become the base.
    baseDelay = AttackDelay;
    animationsLength.clear();
    for (const MeleeAnim& blow : MeleeAnimations) animationsLength.push_back(blow.AnimationLength);
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (!blow.DamageTrigger) continue;
        blow.DamageTrigger->Init(*this);
        blow.DamageTrigger->Damage = Damage;
        blow.DamageTrigger->SetAttackStatus(false);
    }
    upgradesReady = true;
    if (player) {
        meleeWeaponPlayerAttackSpeed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
        UpdateDelay(meleeWeaponPlayerAttackSpeed);
    }
}

// Divides the recorded base rather than the current value, so calls don't compound: a base of 1 s
// gives 0.5 s at speed 2, then 0.4 s at 2.5.
void MeleeWeapon::UpdateDelay(float attackSpeed) {
    if (!upgradesReady || attackSpeed <= 0) return;
    AttackDelay = baseDelay / attackSpeed;
    for (std::size_t i = 0; i < MeleeAnimations.size() && i < animationsLength.size(); ++i) {
        MeleeAnimations[i].AnimationLength = animationsLength[i] / attackSpeed;
    }
}

void MeleeWeapon::UpdateStats(const Player& owner) {
    const float speed = owner.stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void MeleeWeapon::SetDamage(float newDamage) {
    Damage = newDamage;
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.DamageTrigger) blow.DamageTrigger->Damage = newDamage;
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    if (MeleeAnimations.empty()) return MeleeAttackState::None;
    animationRandom = Random().Range(0, static_cast<int>(MeleeAnimations.size()));
    return MeleeAnimations[animationRandom].AnimationState;
}

void MeleeWeapon::Init() {
    Weapon::Init();
    // Needs the owner the base call has just found; it is null for an owner who isn't a player,
    // and `HitAlarm` then stays silent.
    player = WeaponOwner().As<Player>();
    // A pooled weapon may have changed hands since its triggers were set up.
    InitTriggers();
    DamageTriggerActivator(true);
}

void MeleeWeapon::InitTriggers() {
    if (damageTrigger) damageTrigger->Init(*this);
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.DamageTrigger) blow.DamageTrigger->Init(*this);
    }
}

void MeleeWeapon::DeInit() {
    Weapon::DeInit();
    DamageTriggerActivator(false);
}

// Switches the trigger objects on or off but leaves them disarmed either way; only a blow arms
// them.
void MeleeWeapon::DamageTriggerActivator(bool activate) {
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (!blow.DamageTrigger) continue;
        blow.DamageTrigger->SetAttackStatus(false);
        blow.DamageTrigger->GetObject().SetActive(activate);
        if (activate) blow.DamageTrigger->Damage = Damage;
    }
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsRunning()) return;
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (static_cast<int>(blow.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        // A blow of 1 s arms at 0.2 s and disarms at 1 s, each timer counting from the start of
        // the blow.
        StartRoutine(TriggerController(blow.DamageTrigger, blow.AnimationLength / 5, true));
        StartRoutine(TriggerController(blow.DamageTrigger, blow.AnimationLength, false));
        RaisePerformAttack();
    }
    // Raised even when no blow matches the state.
    HitAlarm();
}

Routine MeleeWeapon::TriggerController(Ref<MeleeDamageTrigger> trigger, float timer, bool status) {
    co_await Seconds(timer);
    // Tested here because `MeleeAttack` also starts routines for blows that have no trigger.
    if (trigger) trigger->SetAttackStatus(status);
}

void MeleeWeapon::HitAlarm() {
    if (player) EntityManager::Instance().OverallAlarm(player, nullptr, GetTransform().Position(), AlarmRange);
}

}  // namespace Game::Weapons
