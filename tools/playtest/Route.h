#pragma once

#include <optional>
#include <set>
#include <span>

#include "tools/playtest/Play.h"

namespace Playtest {

/// One timed input of a fixed route, in seconds of game time from the route's start.
struct TimedInput {
    enum class Kind {
        Hold,   ///< `Key` held from `At` for `Seconds`.
        Tap,    ///< `Key` down for one frame at `At`.
        Stick,  ///< A thumb on the move stick for `Seconds`, `Along` being its direction times the deflection (0..1).
        Look,   ///< A finger on the look pad sweeping `Along` pixels (of a 1080-row screen) over `Seconds`.
    };
    double At = 0;
    double Seconds = 0;
    Kind What = Kind::Hold;
    Engine::Key Key = Engine::Key::W;
    Vec2 Along{0};
};

/// The on-foot part of the route through the city: walking, running and sprinting, jumps, a crouch and turns of the
/// view.
std::span<const TimedInput> OnFootRoute();

/// Plays a route frame by frame: each frame it puts down, moves and lifts the fingers and keys that the rows ask for
/// at that time. Time passes only in `Stage::AdvanceFrames`, which the caller runs between calls.
///
/// What is down follows from the time alone: a frame that was never applied, as while the hero was away, leaves
/// nothing pressed that the rows of the next applied frame do not want.
class RoutePlayer {
public:
    RoutePlayer(Harness::Fingers& fingers, std::span<const TimedInput> route) : fingers(fingers), route(route) {}

    /// Seconds after the last row has ended.
    double Length() const;

    /// Applies the inputs for game time `now` (seconds from the route's start), for the frame about to run.
    void Apply(double now, double frameSeconds);
    /// Lifts every key and finger that the route holds; the next `Apply` puts down what its rows want.
    void LetGo();

private:
    /// A finger that the route puts down: where it wants it this frame, if anywhere.
    struct Finger {
        int Id;
        bool Down = false;
        std::optional<Vec2> Wanted;
    };

    static constexpr int StickFingerId = 3;

    /// Puts the finger down at `landing`, moves it to where it is wanted or lifts it.
    void Place(Finger& finger, Vec2 landing);

    Harness::Fingers& fingers;
    std::span<const TimedInput> route;
    std::set<Engine::Key> held;
    Finger stick{StickFingerId}, look{LookFinger};
};

}  // namespace Playtest
