#pragma once

#include <vector>

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game {
class ControlableObjectRespawner;
}

namespace Game::Vehicle {

class VehicleSource;

/// The garage's parking slot: a trigger volume that knows which vehicles stand in it and puts the player's chosen
/// vehicle there through the slot's respawner once the slot is clear. Vehicles the player sits in are never cleared.
class GarageSensor final : public Component {
public:
    Ref<ControlableObjectRespawner> GarageRespawner;

    static Ref<GarageSensor> Instance() { return instance; }

    /// Places `newVehiclePrefab` in the slot now when it is free, else as soon as it is, checking once a second.
    void SpawnNewVehicle(const Ref<const SceneObject>& newVehiclePrefab);
    /// Clears the vehicles the player left in the slot, and answers whether the slot is now free.
    bool CheckSpawnAvaible();

    bool IsSpawnRequested() const { return spawnRequest; }
    const std::vector<Ref<VehicleSource>>& EnteredVehicles() const { return enteredVehicles; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void SlowUpdate();
    bool HoldsPlayer(const SceneObject& root) const;

    static inline Ref<GarageSensor> instance;

    std::vector<Ref<VehicleSource>> enteredVehicles;
    std::vector<Ref<VehicleSource>> toRemove;
    SlowUpdateProc slowUpdateProc;
    bool garageOccupied = false;  ///< Something other than a vehicle stood in the slot since the last check.
    bool spawnRequest = false;
    Ref<const SceneObject> newVehicle;
};

}  // namespace Game::Vehicle
