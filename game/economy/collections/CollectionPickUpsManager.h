#pragma once

#include <map>

#include "game/Game.h"

namespace Game {
class ObjectRespawner;
}

namespace Game::GlobalComponent {

/// Pairs each collection element in the world with the respawner that placed it.
class CollectionPickUpsManager {
public:
    /// Made on first use; it holds only references, so it may outlive a world.
    static CollectionPickUpsManager& Instance();

    /// Records the pair in both directions, replacing earlier entries of either.
    void OnPickupCreate(const Ref<ObjectRespawner>& respawner, const Ref<SceneObject>& pickup);

    /// A taken element: the collection respawner that placed it is marked taken and spawns it no more. A pick-up
    /// that no collection respawner placed is ignored.
    void ElementWasTaken(SceneObject& elem);

    Ref<SceneObject> PickupOf(const Ref<ObjectRespawner>& respawner) const;
    Ref<ObjectRespawner> RespawnerOf(const Ref<SceneObject>& pickup) const;

private:
    std::map<Ref<ObjectRespawner>, Ref<SceneObject>> pickupByRespawner;
    std::map<Ref<SceneObject>, Ref<ObjectRespawner>> respawnerByPickup;
};

}  // namespace Game::GlobalComponent
