#include "game/economy/pickups/PickUpManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/math/Random.h"
#include "game/core/pools/PoolManager.h"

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

void PickUpManager::GenerateMoneyOnPoint(Vec3 point) {
    if (!MoneyPickup) throw std::logic_error("Pickup Money not assigned!");
    Place(MoneyPickup, point);
}

void PickUpManager::GenerateHealthPackOnPoint(Vec3 point, HealthPackType type) {
    const int size = type == HealthPackType::Random ? Random().Range(0, 3) : static_cast<int>(type);
    Place(HealthPacks[size], point);
}

void PickUpManager::GenerateBulletsOnPoint(Vec3 point, Weapons::AmmoTypes /*ammo*/) {
    Place(AmmoPickup, point);
}

void PickUpManager::Place(const Ref<const SceneObject>& prefab, Vec3 point) {
    if (!prefab) return;
    OnPickupPlaced(PoolManager::Instance().GetFromPool(*prefab, point, NoRotation));
}

}  // namespace Game::PickUps
