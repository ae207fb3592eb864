#pragma once

#include "engine/math/Vector.h"

namespace Engine {

enum class TouchPhase {
    /// The finger came down since the last frame.
    Began,
    /// It moved since the last frame.
    Moved,
    /// It stayed where it was.
    Stationary,
    /// It lifted since the last frame; the touch is gone in the next.
    Ended,
    /// The system took it away (a call, a gesture of its own); gone in the next frame.
    Cancelled,
};

/// One finger on the screen as this frame sees it. The mouse's left button acts as a finger too.
struct Touch {
    /// The lowest integer that no other touch held when this one began; it is free again once the touch has ended.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;        ///< Pixels from the bottom left of the screen.
    Vec2 StartPosition;   ///< Where it came down.
    Vec2 DeltaPosition;   ///< Pixels moved since the last frame.
    float DeltaTime = 0;  ///< Real seconds since the last frame that reported this touch.
    /// 1 for a first touch; one more for each touch that comes down quickly near where the last one lifted.
    int TapCount = 1;

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Cancelled; }
};

}  // namespace Engine
