#include "game/vehicles/drivers/DummyDriver.h"

#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/traffic/TrafficDriver.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Vehicle {

namespace {

/// Exit points of a vehicle: the left door, the dragged-out driver, the corpse.
constexpr std::size_t LeftDoorExit = 0;
constexpr std::size_t DraggedOutExit = 2;
constexpr std::size_t CorpseExit = 4;

}  // namespace

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    driverOnVehicle = true;
    localDrivableVehicle = vehicle;
    const Transform& seat =
        vehicle.VehiclePoints.DriverPosition ? *vehicle.VehiclePoints.DriverPosition : vehicle.GetTransform();
    SceneObject& model = PoolManager::Instance().GetFromPool(*DriverModel, seat.Position(), seat.Rotation());
    model.GetTransform().SetParent(&GetTransform(), Keep::WorldPose);
    initedDriverModel = model;
    DriverDead = false;
}

void DummyDriver::DeInitDriver() {
    if (initedDriverModel) PoolManager::Instance().ReturnToPool(initedDriverModel);
    initedDriverModel = nullptr;
}

void DummyDriver::DeInit() {
    DeInitDriver();
    driverOnVehicle = false;
    localDrivableVehicle = nullptr;
    DummyExitEvent = nullptr;
}

Ref<Enemy::BaseNPC> DummyDriver::InitOutOfVehicle(bool force, const Ref<HitEntity>& disturber,
                                                  bool /*isReplaceOnRagdoll*/) {
    if (!initedDriverModel || !driverOnVehicle || !DriverNPC || !localDrivableVehicle) return nullptr;
    driverOnVehicle = false;
    DrivableVehicle& vehicle = *localDrivableVehicle;

    PoolManager& pools = PoolManager::Instance();
    const Ref<Enemy::BaseNPC> npc =
        pools.GetFromPool(*DriverNPC, vehicle.GetTransform().Position(), NoRotation).Find<Enemy::BaseNPC>();
    if (!npc) throw std::logic_error(DriverNPC->Name() + " has no BaseNPC");
    if (npc->WaterSensor) npc->WaterSensor->Reset();
    const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
    if (!DriverDead && traffic) traffic->TakePedestrianSlot(npc);
    pools.AddBeforeReturnEvent(npc->GetObject(), [npc, counted = !DriverDead](SceneObject&) {
        if (npc && npc->WaterSensor) npc->WaterSensor->Reset();
        if (!counted) return;
        if (const Ref<Traffic::TrafficManager> manager = Traffic::TrafficManager::Instance()) {
            manager->FreePedestrianSlot();
        }
    });
    PlaceOutside(*npc, force);

    Ref<Enemy::BaseControllerNPC> controller;
    npc->ChangeController(Enemy::NPCControllerType::Smart, controller);
    npc->QuietControllerType = Enemy::NPCControllerType::Pedestrian;
    if (const Ref<Enemy::SmartHumanoidController> smart = controller.As<Enemy::SmartHumanoidController>()) {
        if (disturber) smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
    if (DummyExitEvent) {
        const std::function<void()> exit = std::move(DummyExitEvent);
        DummyExitEvent = nullptr;
        exit();
    }
    vehicle.StopVehicle();
    for (const Ref<Traffic::TrafficDriver>& lane : vehicle.FindAllInChildren<Traffic::TrafficDriver>()) {
        pools.ReturnToPool(lane->GetObject());
    }
    DeInitDriver();
    pools.ReturnToPool(GetObject());
    return npc;
}

// Beside the door the driver uses, facing the way the exit point faces, upright.
void DummyDriver::PlaceOutside(Enemy::BaseNPC& npc, bool force) {
    const DrivableVehicle& vehicle = *localDrivableVehicle;
    const std::size_t index = DriverDead ? CorpseExit : force ? DraggedOutExit : LeftDoorExit;
    const std::vector<Ref<Transform>>& exits = vehicle.VehiclePoints.EnterFromPositions;
    const Ref<Transform> exit = index < exits.size() && exits[index] ? exits[index]
                                : !exits.empty() && exits.front()    ? exits.front()
                                                                     : Ref<Transform>();
    const Transform& from = exit ? *exit : vehicle.GetTransform();
    const Vec3 facing = Flat(from.Forward());
    npc.GetTransform().SetPose(from.Position(), LengthSquared(facing) > 0 ? LookRotation(facing) : NoRotation);
}

}  // namespace Game::Vehicle
