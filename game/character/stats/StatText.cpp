/*
 * Writes the current value into a label, rounded to the nearest whole number and not cut off, so
 * 99.6 reads as 100.
 */
#include "game/character/stats/StatText.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/core/Log.h"

namespace Game {

Ref<Label> StatText::FindText() {
    if (text) return text;
    text = Find<Label>();
    if (!text) {
        Log::Error("Can't find Text");
        SetEnabled(false);
    }
    return text;
}

void StatText::UpdateDisplayValue() {
    if (const Ref<Label> label = FindText()) label->SetText(fmt::format("{:.0f}", current));
}

}  // namespace Game
