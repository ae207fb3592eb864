#pragma once

#include "game/camera/input/presets/RPGInput.h"

namespace Game {

/// The top-down kit preset: pan by a held button or the kit's pan gesture, turn and zoom as the role-playing preset
/// does, and pick waypoints with a click.
class RTSInput final : public GameInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;

    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(std::span<Input> inputs) override;

private:
    Vec2 Pointer();

    float panTimeout = 0;  ///< Seconds the "Pan" button has been held.
};

}  // namespace Game
