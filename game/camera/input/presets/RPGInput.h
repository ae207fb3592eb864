#pragma once

#include "game/camera/input/GameInput.h"

namespace Game {

/// Which mouse movement turns the view in the role-playing and top-down presets, and which way.
enum class MousePanRotDirection {
    Horizontal_R = 1,
    Horizontal_L = -1,
    Vertical_U = 2,
    Vertical_D = -2,
};

/// How the role-playing preset moves the character.
enum class MoveMethod {
    Waypoint = 0,  ///< To the point clicked in the world.
    Stick = 1,
};

/// The role-playing kit preset: the view turns by a held mouse button or keys, the character walks by stick or to
/// clicked points.
class RPGInput final : public GameInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;
    MoveMethod MoveOption = MoveMethod::Stick;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(std::span<Input> inputs) override;

    /// The turn of a held "RotatePan" button: the mouse's movement along the chosen direction.
    static void WriteMouseRotation(std::span<Input> inputs, MousePanRotDirection direction);
    /// The wheel, else the zoom keys.
    static void WriteZoom(std::span<Input> inputs);
    /// The kit's rotation gesture on a device; the look axes or the turn keys on a desktop.
    static void WriteTurn(std::span<Input> inputs, bool mobile);
};

}  // namespace Game
