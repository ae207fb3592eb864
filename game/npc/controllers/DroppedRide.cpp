/*
 * Holds a dropped ride on a layer that ignores characters until a timer runs out, then gives its
 * own layer back, while a slower check destroys it outside the active sectors.
 */
#include "game/npc/controllers/DroppedRide.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"

namespace Game::Enemy {

void DroppedRide::OnCreate() {
    slowUpdateProc = SlowUpdateProc({Ref<Tracked>(this), [this] { RemoveIfOutOfSectors(); }}, CheckPeriod);
    Physics::SetLayersCollide(Layer::DroppingProp, Layer::Character, false);
    // Read before the tree changes layer; afterwards it would yield DroppingProp and the ride
    // would never turn solid to people again.
    solidLayer = GetObject().Layer();
    passingTime = ClearOfRiderTime;
    GetObject().SetLayerOfTree(Layer::DroppingProp);
}

void DroppedRide::OnPhysicsStep() {
    if (passingTime > 0) {
        passingTime -= Time::Delta();
        if (passingTime <= 0) GetObject().SetLayerOfTree(solidLayer);
    }
    slowUpdateProc.ProceedOnPhysicsStep();
}

void DroppedRide::RemoveIfOutOfSectors() {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    // Without a sector manager the ride simply stays.
    if (sectors && !sectors->IsInActiveSector(GetTransform().Position())) Destroy(GetObject());
}

}  // namespace Game::Enemy
