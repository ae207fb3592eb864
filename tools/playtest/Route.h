#pragma once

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
class RoutePlayer {
public:
    RoutePlayer(Harness::Fingers& fingers, std::span<const TimedInput> route) : fingers(fingers), route(route) {}

    /// Seconds after the last row has ended.
    double Length() const;

    /// Applies the inputs for game time `now` (seconds from the route's start), for the frame about to run.
    void Apply(double now, double frameSeconds);

private:
    void Begin(const TimedInput& row);
    void Continue(const TimedInput& row, double progress);
    void End(const TimedInput& row);

    Harness::Fingers& fingers;
    std::span<const TimedInput> route;
};

}  // namespace Playtest
