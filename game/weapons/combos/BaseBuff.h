#pragma once

#include "game/weapons/combos/ComboInfo.h"

namespace Game::Weapons {

class BaseFX;

/// A timed effect that stacks: each start adds a stack up to `MaxStacks` and sets its end time, from now or, with
/// `StackableDuration`, from the end already set. Its visual effect runs for as long.
class BaseBuff : public Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5;  ///< Seconds; 0 runs until stopped.
    bool StackableDuration = false;
    Ref<BaseFX> VFX;

    bool IsActive() const { return effectIsActive; }
    int Stacks() const { return currStacks; }

    virtual void StartEffect();
    virtual void StopEffect();

protected:
    BaseBuff() = default;
    BaseBuff(const BaseBuff&) = default;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    float activationTime = 0;
    bool effectIsActive = false;
    float timeToStop = 0;  ///< Game time; 0 while unset.
    int currStacks = 0;
};

/// A buff that a combo starts, with the combo's count as its stacks when `MultAsStackCount`. A finisher ends the
/// other effects of its controller and blocks its combos for its duration.
class BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;
    bool IsFinisher = false;

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& info);
    virtual void StopEffect(const ComboInfo& info);

protected:
    BaseComboEffect() = default;
    BaseComboEffect(const BaseComboEffect&) = default;

    void AddStackEffect() override {}
    void ClearStacksEffects() override {}
};

}  // namespace Game::Weapons
