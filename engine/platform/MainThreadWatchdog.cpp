/*
 * Each frame stamps the steady-clock time into an atomic, and a polling thread compares the
 * stamp's age with the allowed time; the mutex guards only the stop flag, so frames never wait for
 * it.
 */
#include "engine/platform/MainThreadWatchdog.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

MainThreadWatchdog& MainThreadWatchdog::Create() {
    return World::Get<MainThreadWatchdog>();
}

MainThreadWatchdog::~MainThreadWatchdog() {
    {
        // Without the lock, the notification could fall between the watcher's check of the flag
        // and its sleep, and the join would wait out the rest of a poll.
        const std::lock_guard hold(lock);
        stopping = true;
    }
    stop.notify_all();
    if (watcher.joinable()) watcher.join();
}

void MainThreadWatchdog::Start(double allowedSeconds) {
    allowed = allowedSeconds;
    // Stamped before the thread starts, since the initial zero could read as a long stall.
    lastBeat = SteadyNanoseconds();
    if (!watcher.joinable()) watcher = std::thread([this] { Watch(); });
}

void MainThreadWatchdog::BlockMainThreadForTest() {
    std::this_thread::sleep_for(std::chrono::duration<double>(allowed * 1.5));
}

void MainThreadWatchdog::BeginFrame() {
    lastBeat = SteadyNanoseconds();
}

// A stall is reported when it passes the allowed time, and not again until the main thread has run a frame.
void MainThreadWatchdog::Watch() {
    std::unique_lock hold(lock);
    long long reportedBeat = -1;
    // With 5 s allowed it polls every 1.25 s, so a stall is reported after roughly 5 to 6.25 s.
    while (!stop.wait_for(hold, std::chrono::duration<double>(allowed / 4), [this] { return stopping; })) {
        const long long beat = lastBeat;
        const double silent = static_cast<double>(SteadyNanoseconds() - beat) / 1e9;
        if (silent <= allowed || beat == reportedBeat) continue;
        reportedBeat = beat;
        ++reports;
        Log::Error("The main thread has not answered for {:.1f} s", silent);
    }
}

}  // namespace Engine
