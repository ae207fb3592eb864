/*
 * Reports a vehicle to the interactions manager when a collider of it enters, searching the
 * collider's parents so that a nested part counts as its vehicle.
 */
#include "game/character/sensors/VehicleSensor.h"

#include "engine/physics/Collider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

void VehicleSensor::OnTriggerEnter(Collider& other) {
    const Ref<Vehicle::DrivableVehicle> vehicle = other.FindInParents<Vehicle::DrivableVehicle>();
    if (!vehicle) return;
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->NewNearestVehicle(*vehicle);
    }
}

}  // namespace Game
