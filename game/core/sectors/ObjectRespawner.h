#pragma once

#include "game/Game.h"
#include "game/core/sectors/RespawnedObjectType.h"

namespace Game {

class HitEntity;

/// A placed spawn point. Each time it is switched on it takes its character, pick-up or collection item from the
/// pools, unless one it spawned is still about; once that object is killed or taken, the next one comes no sooner
/// than `RespawnTime` later. An object that went back to its pool for any other reason (stashed with its sector,
/// cleaned up) is replaced at the next switch-on without waiting.
class ObjectRespawner : public Component {
public:
    Ref<const SceneObject> ObjectPrefab;  ///< The template to spawn; without one the respawner does nothing.
    RespawnedObjectType ObjectType = RespawnedObjectType::None;
    float RespawnTime = 60;  ///< Seconds of game time between losing an object for good and the next spawn.
    bool SpawnGuardNpc = false;
    bool SpawnManiacNpc = false;
    bool DebugVal = false;

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    /// A collection element once taken stays away: a respawner marked taken spawns nothing.
    void SetIsTaken(bool taken) { isTaken = taken; }
    bool IsTaken() const { return isTaken; }

    /// The object it spawned and still controls.
    Ref<SceneObject> GetControlledObject() const { return controlledObject; }
    /// Game time before which nothing is spawned.
    float LostControllTime() const { return lostControllTime; }

protected:
    /// The switch-on work: set-up the first time, then a spawn when one is due, then the object is shown.
    void Respawn();

    Ref<SceneObject> controlledObject;
    float lostControllTime = 0;

private:
    void OnEnable() override { Respawn(); }

    void SetUpOnce();
    void Spawn();
    void OnObjectReturned(SceneObject& returned);
    bool WasLostForGood(const SceneObject& returned) const;
    bool Debugging() const;
    void LogSpawn() const;

    Ref<HitEntity> spawnedEntity;  ///< The damageable part of a spawned character.
    bool isTaken = false;
    bool awaked = false;
};

/// A respawner whose template can be replaced while the game runs, as the garage does with the player's vehicle.
class ControlableObjectRespawner final : public ObjectRespawner {
public:
    /// Takes `prefab` as the template (and `type` unless it is `None`) and spawns it at once when active. With
    /// `giveBackCurrent` the object now controlled goes back to its pool first. A missing template is ignored.
    void SetNewObject(const Ref<const SceneObject>& prefab, RespawnedObjectType type, bool giveBackCurrent);
};

}  // namespace Game
