/*
 * Turns a std::runtime_error from the pool into a logged warning and a null result, so callers
 * test a pointer instead of catching; other exceptions pass through.
 */
#include "game/weapons/effects/PooledEffect.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/pools/PoolManager.h"

namespace Game::Weapons {

SceneObject* TakeEffect(const SceneObject& prefab, Vec3 position, Quat rotation) {
    try {
        return &PoolManager::Instance().GetFromPool(prefab, position, rotation);
    } catch (const std::runtime_error& full) {
        Log::Warning("Effect {} skipped: {}", prefab.Name(), full.what());
        return nullptr;
    }
}

}  // namespace Game::Weapons
