#pragma once

#include "engine/scene/Time.h"

namespace Engine {

/// The clocks behind `Time`. They are kept in double precision so that a long session still compares due times exactly
/// enough; a due time counts as reached when it is no more than `Tolerance` ahead, so that a second made of sixty
/// frames is a whole second.
struct Clock {
    static constexpr double Tolerance = 1e-7;
    /// Real seconds of a frame that the game catches up on at most.
    static constexpr double LongestFrame = 1.0 / 3;

    void BeginFrame(double realSeconds);
    /// Starts the next physics step if the game time has reached it.
    bool BeginStep();
    void EndStep() { inStep = false; }

    double GameNow() const { return inStep ? stepNow : gameNow; }
    bool HasReached(double now, double due) const { return now + Tolerance >= due; }

    double realNow = 0;
    double realDelta = 0;
    double gameNow = 0;    ///< Game time at the end of the current frame.
    double gameDelta = 0;  ///< Game time covered by the current frame.
    double stepNow = 0;    ///< Game time of the latest physics step.
    double sceneStart = 0;
    float scale = 1;
    int frames = 0;
    int steps = 0;
    bool inStep = false;
};

}  // namespace Engine
