#include "game/economy/pickups/PickUpManager.h"

#include <algorithm>

namespace Game::PickUps {

PickUpManager& PickUpManager::Instance() {
    static PickUpManager instance;
    return instance;
}

void PickUpManager::OnPickupTaken(SceneObject& pickup) {
    if (!PickupWasTaked(pickup)) taken.emplace_back(pickup);
}

bool PickUpManager::PickupWasTaked(const SceneObject& pickup) const {
    return std::ranges::any_of(taken, [&](const Ref<SceneObject>& object) {
        return object && object->GetTransform().IsWithin(pickup.GetTransform());
    });
}

void PickUpManager::OnPickupPlaced(const SceneObject& pickup) {
    std::erase_if(taken, [&](const Ref<SceneObject>& object) {
        return !object || object->GetTransform().IsWithin(pickup.GetTransform());
    });
}

}  // namespace Game::PickUps
