#pragma once

#include <span>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/input/Touch.h"
#include "game/Game.h"
#include "game/camera/input/touch/TouchStatus.h"

namespace Game {

/// Where the mouse's left button stood in the last simulated frame.
enum class MouseStatus { StartDown = 0, Down = 1, Up = 2, None = 3 };

/// One finger as the kit touch layer tracks it, by the platform's finger id.
class SimTouch {
public:
    /// Held with the left mouse button, adds the fingers after the first to a simulated touch.
    static constexpr Key SimulationKey = Key::LeftAlt;

    int FingerId = 0;
    Vec2 Position;       ///< Pixels from the bottom left.
    Vec2 StartPosition;  ///< Where the finger came down.
    TouchStatus Status = TouchStatus::Invalid;
    int TapCount = 0;
    float DeltaTime = 0;  ///< Real seconds since the platform last reported the finger.
    /// Pixels from the last position at which the finger counted as moving.
    Vec2 DeltaPosition;
    float TapTimeWindow = 0.3f;  ///< Seconds from press to release that count as a tap.
    float PressTime = 0;         ///< Seconds held.
    float MoveThreshold = 0.5f;  ///< Pixels of movement above which the finger counts as moving.

    /// Follows the platform touch of this finger id, if there is one this frame.
    void UpdateTouchInput(std::span<const Touch> touches, float frameTime);
    /// Plays this finger from the mouse: the left button is finger 0; a further finger is down only while
    /// `SimulationKey` is held too, mirrored through the centre of a `screen` sized view so that dragging pinches and
    /// turns. A release within `TapTimeWindow` of the press counts a tap.
    void UpdateTouchSim(Vec2 mouse, bool buttonHeld, bool simulationKeyHeld, Vec2 screen, float frameTime);
    /// Down, moving, held or lifting this frame.
    bool IsActive() const { return Status != TouchStatus::Invalid; }

private:
    void Follow(const Touch& touch, float frameTime);

    Vec2 lastPosition;
    float tapTimeout = 0;  ///< Seconds left in which a release counts as a tap.
    MouseStatus lastMouseStatus = MouseStatus::None;
};

/// The fingers the kit touch layer tracks: finger ids 0 and up, one `SimTouch` each.
class TouchProcessor {
public:
    explicit TouchProcessor(int count);

    void Update(std::span<const Touch> touches, float frameTime);
    int Count() const { return static_cast<int>(touches.size()); }
    /// None for an index that is not tracked.
    SimTouch* Get(int index);
    int GetActiveTouchCount() const;

private:
    std::vector<SimTouch> touches;
};

}  // namespace Game
