/*
 * Draws a driver for a car from the mix listed for its template, with a default to fall back on.
 */
#include "game/vehicles/traffic/VehicleDriversWeight.h"

#include "engine/core/Log.h"
#include "game/core/startup/GameManager.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Traffic {

Ref<SceneObject> VehicleDriversWeight::GetVehicleDriver(const Ref<SceneObject>& vehicle) const {
    for (const VehicleDistribution& entry : VehicleDistributions) {
        // Entries are compared with the template, so a spawned copy would get the default driver.
        if (entry.Vehicle != vehicle) continue;
        const Ref<SceneObject> driver = entry.Distribution.GetRandomPrefab();
        if (driver && driver->Find<Vehicle::DummyDriver>()) return driver;
        break;
    }
    if (GameManager::ShowDebugs) {
        Log::Info("Driver for '{}' not find", vehicle ? vehicle->Name() : std::string("null"));
    }
    return DefaultDriver;
}

}  // namespace Game::Traffic
