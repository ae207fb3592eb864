#include "game/core/garage/GarageManager.h"

#include "game/core/save/BaseProfile.h"
#include "game/core/sectors/ObjectRespawner.h"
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

Ref<const SceneObject> GarageManager::MainVehicle() const {
    return MainRespawner ? MainRespawner->ObjectPrefab : nullptr;
}

Ref<SceneObject> GarageManager::ControlledObject() const {
    return MainRespawner ? MainRespawner->GetControlledObject() : nullptr;
}

// The vehicle chosen in an earlier run waits at the garage.
void GarageManager::OnFirstFrame() {
    const int id = BaseProfile::ResolveValue(VehicleKey, 0);
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<Items::GameItem> item = id && items ? items->GetItem(id) : nullptr;
    const auto* vehicle = item ? dynamic_cast<const Items::GameItemVehicle*>(&*item) : nullptr;
    if (vehicle && MainRespawner) MainRespawner->SetNewObject(vehicle->VehiclePrefab, RespawnedObjectType::None, false);
}

void GarageManager::SetVehicle(Items::GameItemVehicle& vehicle) {
    BaseProfile::StoreValue(vehicle.ID, VehicleKey);
    if (!MainRespawner || (MainVehicle() == vehicle.VehiclePrefab && ControlledObject())) return;
    MainRespawner->SetNewObject(vehicle.VehiclePrefab, RespawnedObjectType::None, true);
}

void GarageManager::ResetVehicle() {
    if (MainRespawner && !ControlledObject()) {
        MainRespawner->SetNewObject(MainVehicle(), RespawnedObjectType::None, false);
    }
}

}  // namespace Game
