#pragma once

#include <functional>

#include "game/Game.h"

namespace Game {

/// Runs on the main thread, in the next frame, the actions that any thread hands it; the advertising and analytics
/// services deliver their callbacks this way. It also hands out one shared wait object per duration.
///
/// Its queue and caches are static, so they outlive the component and serve whichever dispatcher is current. The
/// newest dispatcher component wins, and it survives scene loads.
class MainThreadDispatcher final : public Component {
public:
    using Action = std::function<void()>;

    /// The current dispatcher; one is found in the scene, or made, on first use.
    static MainThreadDispatcher& Instance();

    /// Any thread. The action runs in the main thread's next drain of the queue, after those queued before it.
    static void ExecuteOnMainThread(Action action);

    /// One wait object per exact duration, shared by every caller. Main thread only.
    static const Wait& GetWaitForSeconds(float seconds);
    static const Wait& GetWaitForRealTimeSeconds(float seconds);

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Runs what is queued, and what that queues in turn, while holding the queue's lock.
    static void Drain();

    static inline Ref<MainThreadDispatcher> instance;
};

}  // namespace Game
