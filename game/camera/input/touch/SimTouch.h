#pragma once

#include <span>
#include <vector>

#include "engine/input/Touch.h"
#include "game/Game.h"
#include "game/camera/input/touch/TouchStatus.h"

namespace Game {

/// One finger as the kit touch layer tracks it, by the platform's finger id.
class SimTouch {
public:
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
    /// Down, moving, held or lifting this frame.
    bool IsActive() const { return Status != TouchStatus::Invalid; }

private:
    void Follow(const Touch& touch, float frameTime);

    Vec2 lastPosition;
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
