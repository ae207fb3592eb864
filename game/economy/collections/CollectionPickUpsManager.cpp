/*
 * Keeps two maps that mirror each other, so that a pair can be looked up from either end.
 * Recording a pair first clears what would contradict it, and taking an element goes from the
 * pick-up back to its respawner.
 */
#include "game/economy/collections/CollectionPickUpsManager.h"

#include "game/core/sectors/ObjectRespawner.h"

namespace Game::GlobalComponent {

CollectionPickUpsManager& CollectionPickUpsManager::Instance() {
    static CollectionPickUpsManager instance;
    return instance;
}

void CollectionPickUpsManager::OnPickupCreate(const Ref<ObjectRespawner>& respawner, const Ref<SceneObject>& pickup) {
    // Both old partners must go, or one map would name a pair the other has lost. After A-p and
    // B-q, recording A-q drops the entries of p and B and leaves A-q alone.
    if (const auto old = pickupByRespawner.find(respawner); old != pickupByRespawner.end()) {
        respawnerByPickup.erase(old->second);
    }
    if (const auto old = respawnerByPickup.find(pickup); old != respawnerByPickup.end()) {
        pickupByRespawner.erase(old->second);
    }
    pickupByRespawner[respawner] = pickup;
    respawnerByPickup[pickup] = respawner;
}

void CollectionPickUpsManager::ElementWasTaken(SceneObject& elem) {
    const Ref<ObjectRespawner> respawner = RespawnerOf(Ref<SceneObject>(elem));
    // The pair itself stays recorded after the element is taken.
    if (respawner && respawner->ObjectType == RespawnedObjectType::CollectionItem) respawner->SetIsTaken(true);
}

Ref<SceneObject> CollectionPickUpsManager::PickupOf(const Ref<ObjectRespawner>& respawner) const {
    const auto found = pickupByRespawner.find(respawner);
    return found == pickupByRespawner.end() ? nullptr : found->second;
}

Ref<ObjectRespawner> CollectionPickUpsManager::RespawnerOf(const Ref<SceneObject>& pickup) const {
    const auto found = respawnerByPickup.find(pickup);
    return found == respawnerByPickup.end() ? nullptr : found->second;
}

}  // namespace Game::GlobalComponent
