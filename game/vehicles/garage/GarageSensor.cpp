/*
 * Tracks the vehicles standing in a trigger volume and hands the wanted one to the slot's
 * respawner once nothing is in the way. The trigger callbacks feed enteredVehicles and
 * garageOccupied; CheckSpawnAvaible reads both and sends empty vehicles back to their pool. A
 * request that can't be met stays in newVehicle and spawnRequest, and SlowUpdate tries it again.
 */
#include "game/vehicles/garage/GarageSensor.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

namespace {

constexpr float CheckPeriod = 1;  ///< Seconds between retries of a waiting vehicle.

bool Listed(const std::vector<Ref<VehicleSource>>& list, const Ref<VehicleSource>& source) {
    return std::find(list.begin(), list.end(), source) != list.end();
}

}  // namespace

void GarageSensor::OnCreate() {
    instance = this;
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, CheckPeriod);
}

void GarageSensor::OnEnable() {
    // OnDisable drops the request but keeps newVehicle, so a vehicle still owed is asked for
    // afresh here.
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

void GarageSensor::OnDisable() {
    spawnRequest = false;
}

void GarageSensor::OnTriggerEnter(Collider& other) {
    const Ref<VehicleSource> source = other.Find<VehicleSource>();
    if (source && !Listed(enteredVehicles, source)) enteredVehicles.push_back(source);
}

void GarageSensor::OnTriggerExit(Collider& other) {
    if (const Ref<VehicleSource> source = other.Find<VehicleSource>()) std::erase(enteredVehicles, source);
}

// The other parts of a vehicle, such as its water sensor, are the vehicle's, not something in its way.
void GarageSensor::OnTriggerStay(Collider& other) {
    if (!other.Find<VehicleSource>() && !other.FindInParents<DrivableVehicle>()) garageOccupied = true;
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    // Cleared after the retry, which has to see what OnTriggerStay reported since the previous
    // tick.
    garageOccupied = false;
}

bool GarageSensor::HoldsPlayer(const SceneObject& root) const {
    return bool(root.FindInChildren<Player>(Inactive::Include));
}

bool GarageSensor::CheckSpawnAvaible() {
    const Ref<SceneObject> current = GarageRespawner ? GarageRespawner->GetControlledObject() : nullptr;
    if (current && HoldsPlayer(*current)) return false;
    if (current) {
        const Ref<VehicleSource> source = current->FindInChildren<VehicleSource>(Inactive::Include);
        if (!Listed(enteredVehicles, source)) return false;
    }
    if (garageOccupied) return false;
    // With one empty vehicle and one holding the player, the first goes to its pool, the second
    // stays listed, and the answer is false.
    for (const Ref<VehicleSource>& source : enteredVehicles) {
        const Ref<DrivableVehicle> vehicle = source ? source->Vehicle() : nullptr;
        if (!vehicle || HoldsPlayer(vehicle->GetObject())) continue;
        if (PoolManager::Instance().ReturnToPool(vehicle->GetObject())) toRemove.push_back(source);
    }
    // Erased after the loop, since erasing inside it would invalidate the iteration.
    std::erase_if(enteredVehicles,
                  [&](const Ref<VehicleSource>& source) { return !source || Listed(toRemove, source); });
    toRemove.clear();
    return enteredVehicles.empty();
}

void GarageSensor::SpawnNewVehicle(const Ref<const SceneObject>& newVehiclePrefab) {
    newVehicle = newVehiclePrefab;
    if (CheckSpawnAvaible()) {
        // The last argument is true for a vehicle placed at once and false for one that had to
        // wait, so spawnRequest must be cleared after this call.
        if (GarageRespawner) GarageRespawner->SetNewObject(newVehiclePrefab, RespawnedObjectType::None, !spawnRequest);
        newVehicle = nullptr;
        spawnRequest = false;
        return;
    }
    if (GarageRespawner) GarageRespawner->ObjectPrefab = newVehiclePrefab;
    if (GetObject().IsActive()) spawnRequest = true;
}

}  // namespace Game::Vehicle
