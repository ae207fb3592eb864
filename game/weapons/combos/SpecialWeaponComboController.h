#pragma once

#include <vector>

#include "game/weapons/combos/ComboInfo.h"

namespace Game::Weapons {

class BaseComboEffect;
class Weapon;

/// Sits on a special weapon, or beside the combo manager for every weapon, and starts timed buffs as a combo reaches
/// given counts. A finisher among them ends the others and blocks further combos for its duration.
class SpecialWeaponComboController final : public Component {
public:
    /// The effects that start from a combo count on.
    struct ComboEffectTrigger {
        int ComboTriggerMultiplier = 3;
        std::vector<Ref<BaseComboEffect>> ComboEffects;
    };

    bool DebugLog = false;
    bool WeaponDependent = true;  ///< Listens to the weapon combo of `LinkedWeapon`; else to the overall combo.
    Ref<Weapon> LinkedWeapon;     ///< Its own weapon when not set.
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    void OnCombo(const ComboInfo& info);
    void StopAllEffects();
    /// Blocks combos for that many seconds.
    void DisallowCombo(float seconds);
    void AutoAllowCombo();
    void OnPlayerDie(float deathTime);
    void OnPlayerEnterVehicle(bool isIn);
    bool ComboAllowed() const { return comboAllowed; }

private:
    void OnFirstFrame() override;
    void OnFrame() override { AutoAllowCombo(); }
    std::string NameOnMeter(const ComboInfo& info) const;

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< Game time at which combos are allowed again; 0 while not blocked.
};

/// Moves itself under the combo manager when it starts, so that the effects placed under it live with the manager.
class CombosPlaceholder final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace Game::Weapons
