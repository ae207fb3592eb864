/*
 * Puts traffic cars together from pooled parts: the car, the brain that steers it and the driver
 * at the wheel. SpawnVehicleAtPoint asks ChooseVehicle for a citizen or police car, looks for a
 * free line, lets PlaceVehicle assemble the parts and then starts the brain. Cars leave by being
 * returned to their pool, and the hooks hung on them there send the brain back and lower the
 * counts, so code that removes a car should go through the pool as well. InitVehiclePools sizes
 * the pools from MaxCountVehicles and therefore wants that limit set first.
 */
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/npc/status/DriverStatus.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/FastSpawnArea.h"
#include "game/vehicles/traffic/TrafficDriver.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/vehicles/traffic/VehicleDriversWeight.h"

namespace Game::Traffic {

using Vehicle::Autopilot;
using Vehicle::DrivableVehicle;
using Vehicle::DummyDriver;

namespace {

/// Standing with the police at or below which they send cars: one wanted star per two points lost.
constexpr float WantedRelation = -2;

}  // namespace

// Besides answering whether a police car may come now, this refreshes maxCopsVehicle and
// currStarsCount, even when the answer is no. ChooseVehicle and SpawnVehicleAtPoint read them
// afterwards.
bool TrafficManager::CheckCopsSpawn() {
    if (!Factions::FactionsManager::Exists()) return false;
    const float relation = Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police);
    // A standing of -5 gives 2.5, cut to 2 stars. The absolute value also gives stars for a good
    // standing, +6 giving 3, but the test of WantedRelation below then refuses the spawn.
    const int stars = static_cast<int>(std::trunc(std::abs(relation) * 0.5f));
    maxCopsVehicle = CopsPerStar * stars;
    currStarsCount = stars;
    if (relation > WantedRelation) return false;
    return Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown && currentCopsVehicleCount < maxCopsVehicle &&
           currentTransformersCount < TransformersMaxCount;
}

TrafficManager::VehicleChoice TrafficManager::ChooseVehicle() {
    // CheckCopsSpawn has to run before GetListByStar, because it sets the star count that picks
    // the list.
    if (CheckCopsSpawn() && !m_CopsSpawnList.m_Details.empty()) {
        const SpawnVehicleList& list = m_CopsSpawnList.GetListByStar(currStarsCount);
        return {list.m_VehicleList.GetRandomVehicle(), list.m_AutoPilotPrefab, true};
    }
    return {m_CitizenSpawnVehicles.m_VehicleList.GetRandomVehicle(), m_CitizenSpawnVehicles.m_AutoPilotPrefab, false};
}

int TrafficManager::SpawnVehicleAtPoint(const Ref<RoadPoint>& point) {
    if (!point || point->RoadLinks.empty() || point->LineCount <= 0) return 0;
    const Ref<RoadPoint> to = BestDestinationPoint(*point);
    if (!to) return 0;
    const VehicleChoice choice = ChooseVehicle();
    if (!choice.Car || !choice.Brain) return 0;
    const Ref<DrivableVehicle> model = choice.Car->Find<DrivableVehicle>();
    if (!model) return 0;
    // The car's whole length serves as the radius of the free space it needs, or 3 metres when the
    // template names no specifics.
    const float radius = model->VehicleSpecificPrefab ? model->VehicleSpecificPrefab->MaxLength : 3;
    const Ref<SectorManager> sectors = SectorManager::Instance();
    const Vec3 centre = sectors ? sectors->DynamicWorldCenter() : Vec3(0);
    int line = Random().Range(0, point->LineCount);
    for (int attempt = 0; attempt < point->LineCount; ++attempt) {
        line = line + 1;
        Vec3 start, end;
        CalcTargetPoint(*point, *to, line, start, end);
        // SpawnTraffic has tested the point itself, but the start of a line can lie elsewhere and
        // fall outside the band. Without a sector manager there is no centre to measure from, so
        // the band is not asked for.
        if ((!sectors || InSpawnBand(start, centre)) &&
            Physics::OverlapSphere(start, radius, CollisionDetectionLayes).empty()) {
            const auto [car, brain] = PlaceVehicle(choice, start, end);
            const Ref<RigidBody> body = car->Find<RigidBody>();
            const Ref<DrivableVehicle> vehicle = car->Find<DrivableVehicle>();
            if (const Ref<Autopilot> autopilot = brain->Find<Autopilot>(); autopilot && body) {
                autopilot->InitChase(*body);
                // PlaceVehicle has already counted this car. The cooldown starts only when the
                // last slot fills: with a limit of 4 the first three cars leave the time alone,
                // the fourth sets it, and a slot freed after that waits out CopsSpawnCooldown.
                if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
            } else if (const Ref<TrafficDriver> driver = brain->Find<TrafficDriver>(); driver && body) {
                // The driver gets the same points and line that placed the car, so his route
                // starts where it stands.
                driver->Init(*body, vehicle->VehiclePoints.TrafficDriverPosition, point, to, line);
            }
            return 1;
        }
        line = line % point->LineCount;
    }
    return 0;
}

// The car, its brain and its NPC driver, each from its pool, with the hooks that keep the counts right whatever
// returns them. A car's hooks run the last added first: the brain leaves, then the NPC driver, then the count drops.
std::pair<SceneObject*, SceneObject*> TrafficManager::PlaceVehicle(const VehicleChoice& choice, Vec3 start, Vec3 end) {
    PoolManager& pools = PoolManager::Instance();
    SceneObject& car = pools.GetFromPool(*choice.Car, start, NoRotation);
    const Ref<DrivableVehicle> vehicle = car.Find<DrivableVehicle>();
    car.GetTransform().SetParent(&GetTransform(), Keep::WorldPose);
    spawnedVehicle.push_back(vehicle);
    const Ref<Transform> seat = vehicle->VehiclePoints.TrafficDriverPosition;
    // A car without a marked seat carries its brain at its own position.
    const Transform& at = seat ? *seat : car.GetTransform();
    SceneObject& brain = pools.GetFromPool(*choice.Brain, at.Position(), at.Rotation());

    const Ref<TrafficManager> self = this;
    // Balances the 1 that SpawnVehicleAtPoint returns and SlowUpdate adds to the vehicle count.
    pools.AddBeforeReturnEvent(car, [self, vehicle](SceneObject&) {
        if (!self) return;
        std::erase(self->spawnedVehicle, vehicle);
        --self->currentVehicleCount;
    });
    if (const Ref<Autopilot> autopilot = brain.Find<Autopilot>()) {
        StartPolice(car, *autopilot);
    }
    brain.GetTransform().SetParent(&car.GetTransform(), Keep::WorldPose);
    // The template is passed and not the spawned car, because the driver mixes are listed by
    // template.
    SeatDriver(car, choice.Car);
    const Ref<SceneObject> carBrain = brain;
    pools.AddBeforeReturnEvent(car, [carBrain, vehicle](SceneObject&) {
        if (!vehicle) return;
        // SeatDriver gave the car its driver's faction; a car returned with nobody at the wheel
        // must not carry that side into its next use.
        if (!vehicle->CurrentDriver) {
            if (const Ref<Vehicle::VehicleStatus> health = vehicle->GetVehicleStatus())
                health->Faction = Factions::Faction::NoneFaction;
        }
        // A brain that no longer hangs under this car is not this car's to return.
        if (carBrain && carBrain->GetTransform().IsWithin(vehicle->GetTransform())) {
            PoolManager::Instance().ReturnToPool(carBrain);
        }
    });

    const Vec3 facing = Normalized(end - start);
    // The turn comes after the brain and driver are attached, so they turn with the car. If start
    // and end coincide there is no direction to look in, and the car keeps the neutral rotation.
    car.GetTransform().SetRotation(LengthSquared(facing) > 0 ? LookRotation(facing) : NoRotation);
    if (const Ref<RigidBody> body = car.Find<RigidBody>()) {
        // A car from the pool may still have the motion of its last trip.
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
    return {&car, &brain};
}

// A police car's slot is freed once: by its autopilot's return while the crew is still inside, at the crew's exit
// when the driver was already dead, or by the officer's own return once he got out alive.
void TrafficManager::StartPolice(SceneObject& /*car*/, Autopilot& autopilot) {
    ++currentCopsVehicleCount;
    const Ref<Autopilot> brain = autopilot;
    const Ref<TrafficManager> self = this;
    // The hook sits on the autopilot's object and not on the car, so it also runs when the brain
    // goes back on its own.
    PoolManager::Instance().AddBeforeReturnEvent(autopilot.GetObject(), [self, brain](SceneObject&) {
        if (!brain) return;
        if (brain->DriverExit) {
            brain->ChangeDropedCopKillEvent();
        } else if (!brain->DriverWasKilled && self) {
            --self->currentCopsVehicleCount;
        }
        // This runs in all three cases, even when the manager is gone; only the slot count needs
        // self.
        brain->DeInit();
    });
}

void TrafficManager::SeatDriver(SceneObject& car, const Ref<SceneObject>& carTemplate) {
    if (!VehicleDriversWeight) return;
    const Ref<SceneObject> driverTemplate = VehicleDriversWeight->GetVehicleDriver(carTemplate);
    if (!driverTemplate) return;
    PoolManager& pools = PoolManager::Instance();
    const Ref<DrivableVehicle> vehicle = car.Find<DrivableVehicle>();
    SceneObject& seated =
        pools.GetFromPool(*driverTemplate, car.GetTransform().Position(), car.GetTransform().Rotation());
    const Ref<DummyDriver> driver = seated.Find<DummyDriver>();
    // GetVehicleDriver checks the drivers it draws from a mix but hands out DefaultDriver
    // unchecked, so a wrongly set default ends here.
    if (!driver) throw std::logic_error(driverTemplate->Name() + " has no DummyDriver");
    seated.GetTransform().SetParent(&car.GetTransform(), Keep::WorldPose);
    // The car takes a driver still seated back to its pool with it.
    driver->InitDriver(*vehicle);
    // The car is on the side of whoever drives it.
    const Ref<Vehicle::VehicleStatus> health = vehicle->GetVehicleStatus();
    if (health && driver->DriverStatus) health->Faction = driver->DriverStatus->Faction;
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle, TrafficDriver& /*trafficDriver*/) {
    PoolManager::Instance().ReturnToPool(vehicle.GetObject());
}

// The slot is counted even when no NPC is given. The hook drops only the list entry and leaves the
// count alone, unlike the one in StartPedestrian.
void TrafficManager::TakePedestrianSlot(const Ref<Enemy::BaseNPC>& npc) {
    ++currentPedestrianCount;
    if (!npc) return;
    spawnedNpcs.push_back(npc);
    const Ref<TrafficManager> self = this;
    PoolManager::Instance().AddBeforeReturnEvent(npc->GetObject(), [self, npc](SceneObject&) {
        if (self) std::erase(self->spawnedNpcs, npc);
    });
}

void TrafficManager::CalmDownCops() {
    for (const Ref<Enemy::BaseNPC>& npc : std::vector(spawnedNpcs)) {
        if (npc && npc->StatusNpc && npc->StatusNpc->Faction == Factions::Faction::Police) {
            npc->ChangeController(npc->QuietControllerType);
        }
    }
    // Works on a copy, because returning a car runs the hook that erases it from spawnedVehicle in
    // the middle of the loop. A police car is known by the Autopilot among its children, active or
    // not.
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        if (!vehicle || !vehicle->FindInChildren<Autopilot>(Inactive::Include)) continue;
        // The player may have taken a police car; it is his now.
        if (vehicle->Controller()) continue;
        PoolManager::Instance().ReturnToPool(vehicle->GetObject());
    }
}

void TrafficManager::InitVehiclePools() {
    if (m_CitizenSpawnVehicles.m_VehicleList.Count() == 0 && m_CopsSpawnList.m_Details.empty()) return;
    PoolManager& pools = PoolManager::Instance();
    // A pool that runs empty refills in the background: enough of each that a full street seldom empties one.
    const int brains = std::max(MaxCountVehicles, 2) + 1;
    constexpr int CarsOfAModel = 3, DriversOfAKind = 4;
    const auto prepare = [&](const SpawnVehicleList& list) {
        if (list.m_AutoPilotPrefab) pools.InitPoolingPrefab(*list.m_AutoPilotPrefab, brains);
        for (const Ref<SceneObject>& car : list.m_VehicleList.Items()) {
            if (car) pools.InitPoolingPrefab(*car, CarsOfAModel);
        }
    };
    prepare(m_CitizenSpawnVehicles);
    for (const SpawnVehicleList& list : m_CopsSpawnList.m_Details) prepare(list);
    if (!VehicleDriversWeight) return;
    const auto prepareDriver = [&](const Ref<SceneObject>& driver) {
        if (!driver) return;
        pools.InitPoolingPrefab(*driver, DriversOfAKind);
        // A driver brings up to three more pooled objects of his own, his model, his NPC and his
        // status, so their pools are made ready along with his.
        if (const Ref<DummyDriver> seated = driver->Find<DummyDriver>()) {
            if (seated->DriverModel) pools.InitPoolingPrefab(*seated->DriverModel, DriversOfAKind);
            if (seated->DriverNPC) pools.InitPoolingPrefab(*seated->DriverNPC, 2);
            if (seated->DriverVehStatusPrefab) pools.InitPoolingPrefab(*seated->DriverVehStatusPrefab, DriversOfAKind);
        }
    };
    prepareDriver(VehicleDriversWeight->DefaultDriver);
    for (const auto& entry : VehicleDriversWeight->VehicleDistributions) {
        for (const PrefabDistribution::Chance& chance : entry.Distribution.Chances) prepareDriver(chance.Prefab);
    }
}

void TrafficManager::UpdateTransformerSpawnRate() {
    // While the player is in a fast spawn area the cooldown drops to 1; outside it the default
    // comes back. SlowUpdate calls this each time, so leaving the area takes effect at the next
    // call.
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? 1 : deffTransformerSpawnTime;
}

void TrafficManager::ClearVehicles() {
    // The limit goes to 0 first so that SlowUpdate does not refill the streets. It stays 0 until
    // something raises it again, such as ChangeTrafficDensity.
    MaxCountVehicles = 0;
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        if (vehicle) PoolManager::Instance().ReturnToPool(vehicle->GetObject());
    }
}

void TrafficManager::ChangeTrafficDensity(float value) {
    // Both limits get the same whole number, 7.9 giving 7. Lowering them removes nobody;
    // SlowUpdate just adds none until enough have been returned.
    MaxCountVehicles = MaxCountPedestrians = static_cast<int>(std::trunc(value));
}

}  // namespace Game::Traffic
