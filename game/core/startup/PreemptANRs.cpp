/*
 * Starts the watchdog on the first frame; the test button also calls Start before it blocks the
 * thread, so it does not depend on that frame.
 */
#include "game/core/startup/PreemptANRs.h"

#include "engine/platform/MainThreadWatchdog.h"

namespace Game {

void PreemptANRs::OnFirstFrame() {
    GetObject().KeepAcrossScenes();
    MainThreadWatchdog::Create().Start();
}

void PreemptANRs::OnTestButtonClicked() {
    MainThreadWatchdog& watchdog = MainThreadWatchdog::Create();
    watchdog.Start();
    watchdog.BlockMainThreadForTest();
}

}  // namespace Game
