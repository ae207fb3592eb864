#pragma once

#include <deque>
#include <functional>

#include "game/Game.h"

namespace Game {

/// Runs queued callbacks on the main thread, a few a frame, so that a burst of work is spread out. Main thread only:
/// its queue has no lock. The first executer wins and survives scene loads.
class MainThreadExecuter final : public Component {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;  ///< Most callbacks run in one frame.

    /// None until an executer has been created.
    static Ref<MainThreadExecuter> Instance() { return instance; }

    void Run(Runnable runnable) { runnables.push_back(std::move(runnable)); }

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<MainThreadExecuter> instance;

    std::deque<Runnable> runnables;
};

}  // namespace Game
