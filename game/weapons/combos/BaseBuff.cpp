/*
 * Runs a buff from StartEffect until StopEffect, which the physics step calls once the end time
 * has passed, and passes its timing to the visual effect on the first frame.
 */
#include "game/weapons/combos/BaseBuff.h"

#include "game/weapons/effects/BaseFX.h"

namespace Game::Weapons {

void BaseBuff::OnFirstFrame() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    // At the stack limit the start still renews the time and the visual.
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    activationTime = Time::Now();
    if (timeToStop == 0) timeToStop = Time::Now();
    // With a duration of 5, starts at 10 and 12 end at 17, or at 20 when durations stack.
    timeToStop = (StackableDuration ? timeToStop : Time::Now()) + EffectDuration;
    if (VFX) VFX->StartEffect();
}

void BaseBuff::StopEffect() {
    // Cleared before the hook runs, so ClearStacksEffects already sees zero stacks.
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = 0;
    if (VFX) VFX->StopEffect();
}

void BaseBuff::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}

void BaseComboEffect::StartEffect(const ComboInfo& info) {
    if (MultAsStackCount) currStacks = info.ComboMultiplier;
    StartEffect();
}

void BaseComboEffect::StopEffect(const ComboInfo& /*info*/) {
    StopEffect();
}

}  // namespace Game::Weapons
