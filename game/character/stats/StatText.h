#pragma once

#include "game/character/stats/CharacterStatDisplay.h"

namespace Engine {
class Label;
}

namespace Game {

/// Shows a stat as a whole number in a label on the same object.
class StatText final : public CharacterStatDisplay {
public:
    void UpdateDisplayValue() override;
    void OnChanged(float /*amount*/) override {}

private:
    /// The label, found on first use; without one the display switches itself off.
    Ref<Label> FindText();

    Ref<Label> text;
};

}  // namespace Game
