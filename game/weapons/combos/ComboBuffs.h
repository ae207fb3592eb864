#pragma once

#include "game/character/damage/Defence.h"
#include "game/weapons/combos/BaseBuff.h"

namespace Game {
class AnimationController;
class Player;
}  // namespace Game

namespace Game::Weapons {

class Weapon;

/// The plain combo effect: its timer, stacks and visual.
class EnrageCombo final : public BaseComboEffect {};

/// Remembers the damage of the special weapon it belongs to; its per-stack share is tuning that changes nothing yet.
class DamageBurstCombo final : public BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboInfo& info) override;

private:
    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
};

/// Remembers the player's defence; its per-stack share is tuning that changes nothing yet.
class DefenceBurstCombo final : public BaseComboEffect {
public:
    float DefencePerStack = 0;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboInfo& info) override;

private:
    Ref<Game::Player> player;
    Game::Defence originalDefence;
};

/// Remembers the motor's speeds; its per-stack share is tuning that changes nothing yet.
class SpeedBurstCombo final : public BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboInfo& info) override;

private:
    Ref<Game::AnimationController> animationController;
    Vec2 originalSpeedMults;
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
};

/// Remembers the player's knock-down immunities; which it would grant is tuning that changes nothing yet.
class ImuneToFallCombo final : public BaseComboEffect {
public:
    bool CollisionInvul = false;
    bool ExplosionInvul = false;

    using BaseComboEffect::StartEffect;
    void StartEffect(const ComboInfo& info) override;

private:
    Ref<Game::Player> player;
    bool originalCollisionInvul = false, originalExplosionInvul = false;
};

/// Each kill of the combo grants a share of the victim's experience on top, growing with the count.
class ExperienceBurstCombo final : public BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& info) override;
    void StopEffect(const ComboInfo& /*info*/) override {}
};

/// Each kill of the combo heals a share of the player's maximum health, growing with the count. The healing is not
/// capped: a long combo can raise health above its maximum.
class HPRegenCombo final : public BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    using BaseComboEffect::StartEffect;
    using BaseComboEffect::StopEffect;
    void StartEffect(const ComboInfo& info) override;
    void StopEffect(const ComboInfo& /*info*/) override {}
};

}  // namespace Game::Weapons
