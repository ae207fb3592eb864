/*
 * Keeps the shown value within a positive maximum and redraws when the value is set; setting the
 * maximum alone neither clamps the value nor redraws.
 */
#include "game/character/stats/CharacterStatDisplay.h"

namespace Game {

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) CallRepeatedly("SlowUpdate", SlowUpdateRate, SlowUpdateRate, [this] { SlowUpdate(); });
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    if (newMax <= 0) return;
    max = newMax;
    current = Clamp(newCurrent, 0.0f, max);
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0 ? Clamp(value, 0.0f, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

}  // namespace Game
