/*
 * Runs one drive from takeover to release. `Init` borrows the vehicle's record from the pool,
 * stores the references the other methods rely on, sets up controls, camera and engine sound, and
 * registers the controller as the current one. Each physics step then updates the player's stamina
 * and health and switches the engine flag with deep water. `FinishDeInit` drops the vehicle,
 * returns the record and runs the caller's callback last.
 */
#include "game/vehicles/controllers/VehicleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/CameraMode.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/monetisation/ads/AdVisibilityManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/specific/VehicleSpecific.h"

namespace Game::Vehicle {

namespace {

constexpr float AdVisibilityWhileDriving = 150;  ///< Metres.

/// The first engine clip of the vehicle's record, which a vehicle with engine clips must carry as a car's record.
const AudioClip* FirstEngineClip(const DrivableVehicle& vehicle) {
    // The sounds prefab only decides whether the engine is heard; the clip itself comes from the
    // car record. An empty list or an unset first entry means silence, and then no car record is
    // needed.
    if (!vehicle.SoundsPrefab || vehicle.SoundsPrefab->EngineSounds.empty()) return nullptr;
    if (!vehicle.SoundsPrefab->EngineSounds.front()) return nullptr;
    const Ref<const CarSpecific> record =
        vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab.As<const CarSpecific>() : nullptr;
    if (!record) {
        throw std::logic_error(vehicle.Name() + " has engine clips but no car record to take them from");
    }
    return record->EngineSounds.empty() ? nullptr : &record->EngineSounds.front();
}

}  // namespace

Ref<VehicleController> VehicleController::Instance() {
    if (!instance) instance = FindInScene<VehicleController>();
    return instance;
}

void VehicleController::Init(DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab) {
        SceneObject& record = PoolManager::Instance().GetFromPool(vehicle.VehicleSpecificPrefab->GetObject());
        record.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
        record.GetTransform().SetLocalPose(Vec3(0), NoRotation);
        vehicleSpecific = record.Find<VehicleSpecific>();
    }
    mainRigidbody = vehicle.MainRigidbody();
    // Read before `ApplyCenterOfMass` below shifts it; afterwards the body no longer holds the
    // original value.
    if (mainRigidbody) primordialCenterOfMass = mainRigidbody->CenterOfMass();
    drivableVehicle = &vehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    player = players ? players->Player : nullptr;
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass);
    if (EngineAudioSource) {
        if (const AudioClip* clip = FirstEngineClip(vehicle)) {
            EngineAudioSource->SetClip(*clip);
            EngineAudioSource->Play();
        }
    }
    // A pooled controller is used again, so flags left from its previous drive are reset here.
    engineEnabled = true;
    drowned = engineStopped = false;
    initialized = true;
    instance = this;
}

void VehicleController::DeInit(DeInitCallback callbackAfterDeInit) {
    if (!initialized) return;
    FinishDeInit(callbackAfterDeInit);
}

void VehicleController::FinishDeInit(const DeInitCallback& callbackAfterDeInit) {
    // Cleared first, so that a further `DeInit` returns at once and the record goes back to the
    // pool only once.
    initialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip({});
    }
    mainRigidbody = nullptr;
    drivableVehicle = nullptr;
    if (vehicleSpecific) {
        PoolManager::Instance().ReturnToPool(vehicleSpecific->GetObject());
        vehicleSpecific = nullptr;
    }
    // Another controller may have registered itself in its own `Init` by now, and its registration
    // must survive.
    if (instance == this) instance = nullptr;
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::Drowning() {
    drowned = true;
    engineEnabled = false;
}

void VehicleController::SetCameraFollowTarget(DrivableVehicle& vehicle) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera) return;
    camera->SetCameraTarget(&vehicle.GetTransform());
    // The mode is set first because the config name goes to whichever mode is current.
    camera->SetMode(CameraModeType);
    if (const Ref<CameraManager::CameraMode> mode = camera->GetCurrentCameraMode()) {
        mode->SetCameraConfigMode(ConfigName);
    }
    AdVisibilityManager::Instance().SetDistanceFactorAdObject(AdVisibilityWhileDriving);
}

void VehicleController::OnPhysicsStep() {
    if (player) {
        player->stats.stamina.DoFixedUpdate();
        player->Health.DoFixedUpdate();
    }
    if (!initialized || !drivableVehicle) return;
    const Ref<Game::WaterSensor> water = drivableVehicle->WaterSensor;
    const Ref<UI::DangerIndicator> danger = UI::DangerIndicator::Instance();
    if (water && water->InWater() && drivableVehicle->DeepInWater) {
        // Runs on every physics step spent in deep water, so an override must bear repeated calls.
        Drowning();
        if (player && danger) danger->Activate("You are drowning.");
        return;
    }
    // Out of the water the engine runs again, unless something else had stopped it: a burning engine stays off.
    if (drowned) {
        drowned = false;
        // After `DisableEngine` under water, `engineStopped` is true and the engine stays off
        // here. A later `EnableEngine` under water clears that flag, so the engine comes back on
        // at this point.
        engineEnabled = !engineStopped;
    }
    // Comparing the text leaves other warnings showing, so this string must stay identical to the
    // one activated above.
    if (danger && danger->Message() == "You are drowning.") danger->Deactivate();
}

}  // namespace Game::Vehicle
