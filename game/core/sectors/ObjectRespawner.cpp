/*
 * Takes an object from the pools when the respawner is switched on and tracks it until it goes
 * back. Respawn spawns if nothing is controlled and the wait is over, then shows the object; Spawn
 * hooks OnObjectReturned to the object's return, and that callback clears controlledObject and
 * asks WasLostForGood whether a wait begins. ControlableObjectRespawner swaps the template and
 * moves lostControllTime back so that no wait remains.
 */
#include "game/core/sectors/ObjectRespawner.h"

#include "engine/core/Log.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/collections/CollectionPickUpsManager.h"
#include "game/economy/collections/CollectionPickup.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/registry/EntityManager.h"

namespace Game {

void ObjectRespawner::Respawn() {
    SetUpOnce();
    if (!ObjectPrefab || isTaken) return;
    // lostControllTime starts at 0, so the first switch-on need not wait.
    if (!controlledObject && Time::Now() >= lostControllTime) Spawn();
    if (controlledObject) {
        controlledObject->GetTransform().SetParent(GetTransform().Parent());
        controlledObject->SetActive(true);
    }
    // Runs at each switch-on that has an object, not just after a fresh spawn.
    if (controlledObject && ObjectType == RespawnedObjectType::CollectionItem) {
        GlobalComponent::CollectionPickUpsManager::Instance().OnPickupCreate(this, controlledObject);
    }
    if (Debugging()) LogSpawn();
}

// The placeholder model that shows the spawn point in the scene makes way for the real object.
void ObjectRespawner::SetUpOnce() {
    if (awaked) return;
    awaked = true;
    if (!ObjectPrefab) return;
    if (GetTransform().ChildCount() > 0) Destroy(GetTransform().Child(0).GetObject());
    if (ObjectPrefab->Find<GlobalComponent::CollectionPickup>()) SetCollectionRespawner();
    if (Debugging()) Log::Info("isTaken = {} ({})", isTaken, Path());
}

void ObjectRespawner::Spawn() {
    PoolManager& pools = PoolManager::Instance();
    SceneObject& spawned = pools.GetFromPool(*ObjectPrefab, GetTransform().Position(), GetTransform().Rotation());
    controlledObject = spawned;
    spawnedEntity = ObjectType == RespawnedObjectType::Entity ? spawned.FindInChildren<HitEntity>() : nullptr;
    if (ObjectType == RespawnedObjectType::Pickup || ObjectType == RespawnedObjectType::CollectionItem) {
        PickUps::PickUpManager::Instance().OnPickupPlaced(spawned);
    }
    pools.AddBeforeReturnEvent(spawned, PoolManager::PoolEvent(this, &ObjectRespawner::OnObjectReturned));
}

void ObjectRespawner::OnObjectReturned(SceneObject& returned) {
    // Lost at 100 with a RespawnTime of 60, the next spawn is due from 160. Otherwise the old time
    // stays, which had already passed when this object was spawned, so no wait applies.
    if (WasLostForGood(returned)) lostControllTime = Time::Now() + RespawnTime;
    controlledObject = nullptr;
}

// An Entity without a HitEntity, like the type None, does not count as lost for good and starts no
// wait.
bool ObjectRespawner::WasLostForGood(const SceneObject& returned) const {
    switch (ObjectType) {
        case RespawnedObjectType::Entity:
            return spawnedEntity &&
                   Character::Extras::EntityManager::Instance().EntityWasKilled(spawnedEntity->GetObject());
        case RespawnedObjectType::Pickup:
        case RespawnedObjectType::CollectionItem: return PickUps::PickUpManager::Instance().PickupWasTaked(returned);
        case RespawnedObjectType::None: break;
    }
    return false;
}

bool ObjectRespawner::Debugging() const {
    return DebugVal && EnableDisableDebugsLogs::EnableDebugLogs();
}

void ObjectRespawner::LogSpawn() const {
    Log::Info("controlledObject = {}", controlledObject ? controlledObject->Path() : std::string("none"));
    Log::Info("respawner = {}", Path());
}

void ControlableObjectRespawner::SetNewObject(const Ref<const SceneObject>& prefab, RespawnedObjectType type,
                                              bool giveBackCurrent) {
    if (!prefab) return;
    if (controlledObject && giveBackCurrent) PoolManager::Instance().ReturnToPool(controlledObject);
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    // Puts the due time in the past: at 100 with a RespawnTime of 60 it becomes -20. Done after
    // the return to the pool, so that a wait started by OnObjectReturned during it is overwritten.
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsRunning()) Respawn();
}

}  // namespace Game
