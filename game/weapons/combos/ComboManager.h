#pragma once

#include <string>

#include "game/weapons/combos/ComboInfo.h"

namespace Engine {
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Game {

class Player;
namespace Weapons {
class WeaponController;
}

/// The player's kill combos. Every kill by the player within the window of the one before counts towards the overall
/// combo, and towards the weapon combo while it is made with the same weapon or power. Each counted kill is told to
/// the subscribers, which start the buffs of special weapons and show the combo meter on the game screen: a panel, a
/// text such as "X3 COMBO with Pistol", and a bar that drains as the window runs out.
class ComboManager final : public Component {
public:
    using ComboInfo = Weapons::ComboInfo;
    using ComboDelegate = Signal<const ComboInfo&>;

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;     ///< Seconds: the combo window.
    bool AutoCalculateMaxTime = true;  ///< Works the window out from the pedestrian density when starting.
    float AutoCalculateMult = 1;
    Ref<Image> ComboPanel;
    Ref<Label> ComboMeterText;
    Ref<Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< Seconds between two shown updates.
    /// Raised on every counted kill; the weapon combo not while the player drives.
    ComboDelegate OverallComboEvent, WeaponComboEvent;

    /// The manager set when it started, else the one in the scene; none when the scene has none.
    static Ref<ComboManager> Instance();

    /// A kill by the player.
    void ComboCount(const Ref<HitEntity>& victim);
    void OnPlayerDie(float deathTime);
    void UpdateComboMeter(int combo, const std::string& weaponName, bool hide);
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void ResetAllCombos();
    /// Seconds left of the window; 0 once it has run out.
    float TimeLeft() const;
    /// Seconds since the latest counted kill.
    float KillingDellay() const;
    float Window() const { return maxTimeBetweenKills; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
    void OnFrame() override;
    void CalculateWindow();
    bool MeterIsSet() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void ShowMeter(bool shown);
    Shop::WeaponNameList WeaponOfKill(const HitEntity& victim) const;
    void RaiseEvents();

    static inline Ref<ComboManager> instance;

    Ref<Player> player;
    Ref<Weapons::WeaponController> weaponController;
    Shop::WeaponNameList previousWeapon = Shop::WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = 0;  ///< Game time; 0 once the meter has been hidden.
    float previousComboMeterUpdateTime = -1e9f;
    ComboInfo weaponComboInfo, overallComboInfo;
};

}  // namespace Game
