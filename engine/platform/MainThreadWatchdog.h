#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/scene/System.h"

namespace Engine {

/// Watches from a thread of its own that the main thread keeps running frames, and reports, once for each stall,
/// a main thread that has not begun a frame for longer than the allowed time, as a phone reports an application
/// that no longer answers.
class MainThreadWatchdog final : public System {
public:
    static constexpr double DefaultAllowedSeconds = 5;

    /// The current world's watchdog, made idle.
    static MainThreadWatchdog& Create();

    MainThreadWatchdog() = default;
    ~MainThreadWatchdog() override;

    /// Starts watching; a second call changes only the allowed time.
    void Start(double allowedSeconds = DefaultAllowedSeconds);
    /// Blocks the calling thread for a while longer than the allowed time, to show that a stall is reported.
    void BlockMainThreadForTest();

    /// Stalls reported so far.
    int Reports() const { return reports; }

private:
    void BeginFrame() override;
    void Watch();

    std::thread watcher;
    std::mutex lock;
    std::condition_variable stop;
    bool stopping = false;
    std::atomic<double> allowed{DefaultAllowedSeconds};
    std::atomic<long long> lastBeat{0};  ///< Steady-clock nanoseconds when the main thread last began a frame.
    std::atomic<int> reports{0};
};

}  // namespace Engine
