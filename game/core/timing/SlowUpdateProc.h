#pragma once

#include "game/Game.h"

namespace Game {

/// Calls a handler every so many seconds of game time, for work that need not run in every physics step. Its owner
/// advances it once per physics step, so periods are counted in whole steps and the overshoot carries over.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = Callback<>;

    /// A timer that calls nothing.
    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate handler, float seconds) : slowUpdate(std::move(handler)), updateTime(seconds) {}

    /// Calls the handler first thing, then again whenever the countdown has run out. A handler that throws leaves
    /// the countdown as it was, so it is tried again on the next advance.
    void ProceedOnPhysicsStep() { Advance(Time::Delta()); }
    void Advance(float stepSeconds);

    /// Game time since the handler last ran; inside the handler, the interval that this call covers.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    /// A new period applies from the next call on; the current countdown stays.
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float seconds) { updateTime = seconds; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime = 0;         ///< Seconds of game time between calls.
    float updateCurrentTime = 0;  ///< Seconds left until the next call; at 0 or less the next advance calls.
};

}  // namespace Game
