/*
 * Sums damage as hits arrive and reports it from the physics step; once started, the windows
 * follow one another, so a quiet one logs zero.
 */
#include "game/weapons/explosions/DPSMeter.h"

#include "engine/core/Log.h"

namespace Game::Weapons {

void DPSMeter::OnHit(DamageType /*damageType*/, const Ref<HitEntity>& /*owner*/, float damage, Vec3 /*hitPos*/,
                     Vec3 /*hitVector*/, float /*defenceReduction*/, bool /*isAlertOther*/) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnPhysicsStep() {
    if (!TimerStarted) return;
    timer += Time::Delta();
    if (timer < time) return;
    // Divides by the nominal window: 500 damage in 10 seconds logs 50.
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    curDmg = 0;
    timer = 0;
}

}  // namespace Game::Weapons
