#include "game/core/timing/MainThreadDispatcher.h"

#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>

namespace Game {
namespace {

/// The lock is held for the whole drain and is re-entrant, so actions may queue more actions; other threads wait.
struct ExecutionQueue {
    std::recursive_mutex Lock;
    std::deque<MainThreadDispatcher::Action> Actions;
};

ExecutionQueue& TheQueue() {
    static ExecutionQueue queue;
    return queue;
}

/// Keyed by the duration's bits, so that equal durations share and every distinct float, NaN included, has its own.
using WaitCache = std::map<std::uint32_t, Wait>;

const Wait& Cached(WaitCache& cache, Wait::Kind kind, float seconds) {
    const auto key = std::bit_cast<std::uint32_t>(seconds);
    return cache.try_emplace(key, kind, seconds).first->second;
}

WaitCache& waitForSecondsCache() {
    static WaitCache cache;
    return cache;
}

WaitCache& waitForRealTimeSecondsCache() {
    static WaitCache cache;
    return cache;
}

}  // namespace

MainThreadDispatcher& MainThreadDispatcher::Instance() {
    if (!instance) instance = FindInScene<MainThreadDispatcher>();
    if (!instance) {
        SceneObject& holder = SceneObject::Create("Tolvek_MainThreadDispatcher");
        holder.KeepAcrossScenes();
        instance = holder.Add<MainThreadDispatcher>();
    }
    return *instance;
}

void MainThreadDispatcher::ExecuteOnMainThread(Action action) {
    ExecutionQueue& queue = TheQueue();
    const std::lock_guard hold(queue.Lock);
    queue.Actions.push_back(std::move(action));
}

const Wait& MainThreadDispatcher::GetWaitForSeconds(float seconds) {
    return Cached(waitForSecondsCache(), Wait::Kind::GameTime, seconds);
}

const Wait& MainThreadDispatcher::GetWaitForRealTimeSeconds(float seconds) {
    return Cached(waitForRealTimeSecondsCache(), Wait::Kind::RealTime, seconds);
}

void MainThreadDispatcher::OnCreate() {
    // An early look-up may already have stored this very component; only another one gives way.
    if (instance && instance != this) {
        if (&instance->GetObject() == &GetObject()) {
            Destroy(instance);
        } else {
            Destroy(instance->GetObject());
        }
    }
    instance = this;
    GetObject().KeepAcrossScenes();
}

void MainThreadDispatcher::OnFrame() {
    if (instance == this) Drain();
}

// An action that throws leaves the rest queued for the next frame: the lock is released on the way out, and the
// engine logs the failure with this object's path.
void MainThreadDispatcher::Drain() {
    ExecutionQueue& queue = TheQueue();
    const std::lock_guard hold(queue.Lock);
    while (!queue.Actions.empty()) {
        const Action action = std::move(queue.Actions.front());
        queue.Actions.pop_front();
        action();
    }
}

}  // namespace Game
