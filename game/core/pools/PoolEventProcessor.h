#pragma once

#include <unordered_map>
#include <vector>

#include "game/Game.h"

namespace Game {

/// Callbacks that run just before a pooled object goes back to its pool, once per taking.
class PoolEventProcessor {
public:
    using PoolEvent = Callback<SceneObject&>;

    /// A method of an owner that is already listed for the object is not added again.
    void AddBeforeReturnToPoolEvent(const Ref<SceneObject>& pooled, PoolEvent callback);

    /// Runs the object's callbacks, the latest first, and forgets them. One that throws is logged with the object's
    /// path, and the others still run.
    void InvokeBeforeReturnToPoolEvents(SceneObject& pooled);

private:
    std::unordered_map<Ref<SceneObject>, std::vector<PoolEvent>> beforeReturnToPoolEvent;
};

}  // namespace Game
