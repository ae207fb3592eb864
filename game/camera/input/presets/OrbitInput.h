#pragma once

#include "game/camera/input/GameInput.h"

namespace Game {

/// The orbit kit preset: pan, zoom and turn about a point, by gestures on a device and by the mouse on a desktop.
class OrbitInput final : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(std::span<Input> inputs) override;

private:
    static void UpdateOnDevice(std::span<Input> inputs);
    void UpdateOnDesktop(std::span<Input> inputs, Vec2 filteredMouse);
};

}  // namespace Game
