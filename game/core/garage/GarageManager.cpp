#include "game/core/garage/GarageManager.h"

#include "game/core/save/BaseProfile.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/ItemsManager.h"

namespace Game {

Ref<GarageManager> GarageManager::Instance() {
    if (!instance) instance = FindInScene<GarageManager>();
    return instance;
}

void GarageManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The vehicle chosen in an earlier run waits at the garage.
void GarageManager::OnFirstFrame() {
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<Items::GameItem> item = id && items ? items->GetItem(id) : nullptr;
    if (const auto* vehicle = item ? dynamic_cast<const Items::GameItemVehicle*>(&*item) : nullptr) {
        mainVehicle = vehicle->VehiclePrefab;
        ResetVehicle();
    }
}

void GarageManager::SetVehicle(Items::GameItemVehicle& vehicle) {
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    if (mainVehicle == vehicle.VehiclePrefab && controlledObject) return;
    mainVehicle = vehicle.VehiclePrefab;
    // The vehicle chosen before leaves the garage with the choice, unless the player is out in it.
    if (controlledObject) Destroy(controlledObject);
    controlledObject = nullptr;
    Spawn();
}

void GarageManager::ResetVehicle() {
    if (!controlledObject) Spawn();
}

void GarageManager::Spawn() {
    if (!mainVehicle || !Place) return;
    controlledObject = Instantiate(*mainVehicle, {.Position = Place->Position(), .Rotation = Place->Rotation()});
}

}  // namespace Game
