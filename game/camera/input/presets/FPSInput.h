#pragma once

#include "game/camera/input/GameInput.h"

namespace Game {

/// The first-person kit preset, over the platform's named axes and buttons or the kit touch layer.
class FPSInput final : public GameInput {
public:
    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(std::span<Input> inputs) override;
};

}  // namespace Game
