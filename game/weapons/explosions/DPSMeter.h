#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Weapons {

/// A dummy that measures damage instead of taking it: from the first blow on, it sums what it is dealt over
/// windows of `time` seconds and logs each window's total and damage a second.
class DPSMeter final : public HitEntity {
public:
    float time = 10;  ///< Seconds a window.

    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;

    float CurrentDamage() const { return curDmg; }

private:
    void OnPhysicsStep() override;

    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;
};

}  // namespace Game::Weapons
