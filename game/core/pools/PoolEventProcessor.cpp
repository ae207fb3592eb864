#include "game/core/pools/PoolEventProcessor.h"

#include <ranges>

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(const Ref<SceneObject>& pooled, PoolEvent callback) {
    std::vector<PoolEvent>& callbacks = beforeReturnToPoolEvent[pooled];
    if (std::ranges::find(callbacks, callback) == callbacks.end()) callbacks.push_back(std::move(callback));
}

// The list is taken out first: a callback may register callbacks for other objects, which can move the lists.
void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(SceneObject& pooled) {
    const auto found = beforeReturnToPoolEvent.find(Ref(pooled));
    if (found == beforeReturnToPoolEvent.end()) return;
    const std::vector<PoolEvent> callbacks = std::exchange(found->second, {});
    for (const PoolEvent& callback : std::views::reverse(callbacks)) {
        Guarded(pooled, [&] { callback(pooled); });
    }
    beforeReturnToPoolEvent[Ref(pooled)].clear();
}

}  // namespace Game
