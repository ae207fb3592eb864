#pragma once

#include "game/Game.h"

namespace Game {

/// Shows a `CharacterStat` on the interface. The stat writes `current` and `max` and asks for a redraw.
class CharacterStatDisplay : public Component {
public:
    float current = 0;
    float max = 100;                 ///< The value of a full display; only a positive one is taken.
    bool DoSlowUpdate = false;       ///< Redraw every `SlowUpdateRate` seconds as well.
    float SlowUpdateRate = 0.5;      ///< Seconds of game time.
    Ref<SceneObject> blinkingImage;  ///< Shown while the stat's holder warns of a low value.

    /// Draws `current` of `max`.
    virtual void UpdateDisplayValue() = 0;
    /// Reacts to a change of the stat by `amount`.
    virtual void OnChanged(float amount) = 0;

    /// A maximum that is not positive is ignored; the current value is clamped to the maximum.
    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

protected:
    CharacterStatDisplay() = default;
    CharacterStatDisplay(const CharacterStatDisplay&) = default;

    void OnCreate() override;
};

}  // namespace Game
