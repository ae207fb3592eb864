#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/input/Touch.h"

namespace Engine {

/// Where a touch comes from: a finger as the platform names it, or the mouse.
struct TouchOrigin {
    bool Mouse = false;
    std::int64_t Finger = 0;  ///< The platform's name for the finger; any number, unique while it is down.

    bool operator==(const TouchOrigin&) const = default;
};

/// Turns the platform's finger events into touches with small ids and a phase per frame. Events take effect at the
/// next frame's start; a touch that came down and lifted between two frames is still seen beginning in one frame and
/// ending in the next.
class TouchTracker {
public:
    static constexpr float TapInterval =
        0.3f;                               ///< Real seconds from a lift within which the next touch is another tap.
    static constexpr float TapRadius = 48;  ///< Pixels from that lift, about a fingertip on a phone.

    void Down(TouchOrigin origin, Vec2 position) { queue.push_back({Kind::Down, origin, position}); }
    void Move(TouchOrigin origin, Vec2 position) { queue.push_back({Kind::Move, origin, position}); }
    void Up(TouchOrigin origin, Vec2 position) { queue.push_back({Kind::Up, origin, position}); }
    void Cancel(TouchOrigin origin) { queue.push_back({Kind::Cancel, origin, {}}); }
    /// Cancels every touch that is down, at the next frame's start.
    void CancelAll();

    /// `now` is the real-time clock.
    void BeginFrame(float now);

    /// In the order they began.
    std::span<const Touch> Touches() const { return touches; }

private:
    enum class Kind { Down, Move, Up, Cancel };

    struct Event {
        Kind What;
        TouchOrigin Origin;
        Vec2 Position;
    };

    struct Finger {
        TouchOrigin Origin;
        Touch State;
        Vec2 PreviousPosition;
        float LastSeen = 0;
    };

    struct Lift {
        float Time = -1000;
        Vec2 Position;
        int TapCount = 0;
    };

    void ForgetFinished();
    /// False when the event has to wait for the next frame.
    bool Apply(const Event& event, float now);
    void Begin(const Event& event, float now);
    void Finish(Finger& finger, TouchPhase phase, Vec2 position, float now);
    void Settle(float now);
    Finger* Find(TouchOrigin origin);
    int LowestFreeId() const;

    std::vector<Event> queue;
    std::vector<TouchOrigin> waiting;  ///< Origins whose later events wait for the next frame.
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Lift lastLift;
};

}  // namespace Engine
