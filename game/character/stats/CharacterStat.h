#pragma once

#include <optional>
#include <string>

#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

class CharacterStatDisplay;

/// A bounded value that regenerates by itself: health, stamina, a vehicle's health. It may be shown by a display on
/// the interface, which it keeps up to date.
class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1;  ///< Seconds between display redraws while regenerating.

    std::string Name;  ///< Label; one that contains `healthstr` marks a health stat.
    float Max = 100;
    /// Kept within 0 and `Max` by the changing operations; regeneration may pass `Max` for one step.
    float Current = 0;
    bool isAlert = false;      ///< The display warns while the value is below `alertHealthValue`.
    int alertHealthValue = 0;  ///< Same unit as `Current`.
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay;
    std::string healthstr = "Health";

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond)
        : Name(std::move(name)), Max(max), RegenPerSecond(regenPerSecond) {}
    /// A copy starts without its own redraw timer, which calls back into the original.
    CharacterStat(const CharacterStat& other);
    CharacterStat& operator=(const CharacterStat& other);

    /// Adds a clamped amount, refreshes the display and tells it of the change; a health stat on screen that falls
    /// below 50 also asks for the healing help offer.
    void Change(float amount);
    /// The same clamped addition and refresh, quietly: for stamina costs and refills.
    void SetAmount(float amount);
    void Set(float value);
    float GetAmount() const { return Current; }

    /// Fills up.
    void Setup() { Setup(Max, Max); }
    /// A positive `max` replaces `Max`; `current` is capped at `Max` but not raised to 0.
    void Setup(float current, float max);

    /// One physics step of regeneration.
    void DoFixedUpdate();
    /// Redraws the display with the current value.
    void SlowUpdate();

    /// Regeneration per physics step, fixed the first time it is needed while it is 0.
    float RegenModifier();

private:
    void AddClamped(float amount);
    void RefreshDisplay();
    void OfferHealingHelp() const;

    float regenStore = 0;                          ///< Per physics step; computed once from `RegenPerSecond`.
    std::optional<SlowUpdateProc> slowUpdateProc;  ///< Made on the first regenerating step.
};

}  // namespace Game
