/*
 * Counts down by each step and, at 0 or less, calls the handler and adds the period instead of
 * assigning it, so -0.25 with a period of 1 restarts at 0.75.
 */
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {

void SlowUpdateProc::Advance(float stepSeconds) {
    if (updateCurrentTime <= 0) {
        slowUpdate();
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= stepSeconds;
}

}  // namespace Game
