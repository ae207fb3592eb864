/*
 * Keeps the choice of main vehicle in the profile and has it placed in the garage. SetVehicle
 * stores the item's ID and hands its template to the sensor, or straight to the respawner when
 * there is no sensor. ResetVehicle goes the other way, from the stored ID through the items
 * manager to the respawner, and also runs on the first frame.
 */
#include "game/core/garage/GarageManager.h"

#include "game/core/save/BaseProfile.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/ItemsManager.h"
#include "game/vehicles/garage/GarageSensor.h"

namespace Game {

Ref<GarageManager> GarageManager::Instance() {
    if (!instance) instance = FindInScene<GarageManager>();
    return instance;
}

void GarageManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying another one leaves it valid.
    if (instance == this) instance = nullptr;
}

Ref<const SceneObject> GarageManager::MainVehicle() const {
    return MainRespawner ? MainRespawner->ObjectPrefab : nullptr;
}

Ref<SceneObject> GarageManager::ControlledObject() const {
    return MainRespawner ? MainRespawner->GetControlledObject() : nullptr;
}

void GarageManager::SetVehicle(Items::GameItemVehicle& vehicle) {
    // Choosing the vehicle the slot already places neither stores nor spawns anything.
    if (!vehicle.VehiclePrefab || MainVehicle() == vehicle.VehiclePrefab) return;
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    if (GarageSensor) {
        GarageSensor->SpawnNewVehicle(vehicle.VehiclePrefab);
    } else if (MainRespawner) {
        MainRespawner->SetNewObject(vehicle.VehiclePrefab, RespawnedObjectType::None, true);
    }
}

void GarageManager::ResetVehicle(bool checkGarageFree) {
    if (checkGarageFree && GarageSensor && !GarageSensor->CheckSpawnAvaible()) return;
    const int id = BaseProfile::LoadValue(VehicleKey, 0);
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    // An ID of 0 means no stored choice; then, as for an item that is no vehicle, the slot stays
    // as it is.
    const Ref<Items::GameItem> item = id && items ? items->GetItem(id) : nullptr;
    const auto* vehicle = item ? dynamic_cast<const Items::GameItemVehicle*>(&*item) : nullptr;
    if (vehicle && MainRespawner) MainRespawner->SetNewObject(vehicle->VehiclePrefab, RespawnedObjectType::None, true);
}

}  // namespace Game
