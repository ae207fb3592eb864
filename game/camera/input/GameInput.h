#pragma once

#include <limits>
#include <span>
#include <utility>

#include "game/camera/input/Input.h"
#include "game/camera/input/InputFilter.h"
#include "game/camera/input/InputPreset.h"

namespace Game {

/// The base of the input presets: each knows where input comes from and fills the slots from it once a frame. A
/// preset is a component on the input hub's object.
class GameInput : public Component {
public:
    /// Clear every slot before each update, so that what the preset does not write reads as the caller's default.
    bool ResetInputArray = true;

    virtual InputPreset PresetType() const = 0;
    /// Fills the slots it knows.
    virtual void UpdateInput(std::span<Input> inputs) = 0;

    /// Writes a slot that is enabled, and marks it valid; a disabled slot is left alone.
    static void SetInput(std::span<Input> inputs, InputType type, InputValue value);

    /// Picks the point of the world under a screen position (pixels from the bottom left): the nearest hit of a ray
    /// from the rendering camera that the camera counts as solid, else the zero vector. Answers whether the ray hit
    /// anything at all.
    static bool FindWaypointPosition(Vec2 screenPosition, Vec3& worldPosition);

protected:
    GameInput() = default;
    GameInput(const GameInput&) = default;

    void OnCreate() override;

    InputFilter mouseFilter{10, 0.5f};
    InputFilter padFilter{10, 0.6f};
    float doubleClickTimeout = 0;  ///< Seconds since the middle mouse button last went down.

    /// Counts the frame's real time towards the double-click test.
    void CountClickTime();
    /// Whether the middle button went down within the double-click time of its previous press; restarts the count on
    /// every press.
    bool MiddleDoubleClicked();
    /// Adds the mouse position to the mouse filter and answers the smoothed position.
    Vec2 FilteredMousePosition();
};

/// Above the smallest positive float, so that only an exact zero (or what squares to one) counts as no input.
inline bool IsNonZero(float value) {
    return std::abs(value) > std::numeric_limits<float>::denorm_min();
}
inline bool IsNonZero(Vec2 value) {
    return LengthSquared(value) > std::numeric_limits<float>::denorm_min();
}

}  // namespace Game
