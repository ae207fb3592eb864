/*
 * Restores a pooled car's animated parts by copying the transforms under its prefab's animator;
 * without an animator on both sides, or without a prefab, the pose is left alone.
 */
#include "game/vehicles/specific/VehicleSpecific.h"

#include "engine/animation/Animator.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/utils/Utils.h"

namespace Game::Vehicle {

void CarSpecific::DeInit() {
    if (!CarAnimator) return;
    const Ref<const SceneObject> prefab = PoolManager::Instance().PrefabOf(GetObject());
    if (!prefab) return;
    const Ref<CarSpecific> original = prefab->Find<CarSpecific>();
    if (!original || !original->CarAnimator) return;
    Utils::CopyTransforms(original->CarAnimator->GetTransform(), CarAnimator->GetTransform());
}

}  // namespace Game::Vehicle
