/*
 * Runs callbacks in the order they were queued, up to RunsPerFrame a frame: with a limit of 5,
 * twelve callbacks take three frames.
 */
#include "game/core/timing/MainThreadExecuter.h"

namespace Game {

void MainThreadExecuter::OnCreate() {
    if (instance && instance != this) {
        Destroy(GetObject());
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

void MainThreadExecuter::OnFrame() {
    for (int run = 0; run < RunsPerFrame && !runnables.empty(); ++run) {
        // Taken off the queue before it runs, so the callback may itself queue more.
        const Runnable runnable = std::move(runnables.front());
        runnables.pop_front();
        runnable();
    }
}

}  // namespace Game
