// Pictures of the city's traffic from the street: cars in their lanes, a queue at a red light, a driver at the wheel,
// and a police car that comes for a wanted hero.
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/player/Player.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/traffic/TrafficDriver.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

Game::Traffic::TrafficManager& Traffic() {
    return *Game::Traffic::TrafficManager::Instance();
}

Transform& Hero() {
    return FindInScene<Game::Player>()->GetTransform();
}

/// The traffic car nearest the hero that satisfies `wanted`, or none.
template <class Wanted>
Ref<DrivableVehicle> NearestCar(Wanted wanted) {
    Ref<DrivableVehicle> nearest;
    float best = Infinity;
    for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
        if (!car || !wanted(*car)) continue;
        const float distance = Distance(car->GetTransform().Position(), Hero().Position());
        if (distance < best) {
            best = distance;
            nearest = car;
        }
    }
    return nearest;
}

Ref<Game::Traffic::TrafficDriver> LaneDriver(const DrivableVehicle& car) {
    return car.FindInChildren<Game::Traffic::TrafficDriver>();
}

/// From the kerb, a little above eye height, looking along the nearest moving car's lane.
void StreetTraffic(Harness::Stage& stage) {
    Traffic().MaxCountVehicles = 14;
    stage.AdvanceSeconds(25);
    const Ref<DrivableVehicle> car = NearestCar([](const DrivableVehicle& c) {
        const auto driver = LaneDriver(c);
        return driver && c.MainRigidbody() && Length(c.MainRigidbody()->Velocity()) > 2;
    });
    if (!car) return;
    const Transform& body = car->GetTransform();
    LookFrom(body.Position() + body.Forward() * 14.0f + body.Right() * 5.0f + Vec3(0, 2.2f, 0),
             body.Position() + Vec3(0, 0.8f, 0), 50);
    stage.AdvanceFrames(1);
}

/// Behind a car that waits at a stop bar.
void WaitingAtRed(Harness::Stage& stage) {
    Ref<DrivableVehicle> car;
    (void)stage.AdvanceUntil(
        [&] {
            car = NearestCar([](const DrivableVehicle& c) {
                const auto driver = LaneDriver(c);
                return driver && driver->RoadBlocked() && c.MainRigidbody() &&
                       Length(c.MainRigidbody()->Velocity()) < 0.3f &&
                       Distance(c.GetTransform().Position(), driver->Target()) < 8;
            });
            return bool(car);
        },
        40);
    if (!car) return;
    const Transform& body = car->GetTransform();
    LookFrom(body.Position() - body.Forward() * 9.0f + body.Right() * 2.0f + Vec3(0, 2.6f, 0),
             body.Position() + body.Forward() * 6.0f + Vec3(0, 1.2f, 0), 55);
    stage.AdvanceFrames(1);
}

/// Beside a traffic car, with its driver at the wheel.
void DriverAtTheWheel(Harness::Stage& stage) {
    const Ref<DrivableVehicle> car = NearestCar([](const DrivableVehicle& c) { return bool(LaneDriver(c)); });
    if (!car) return;
    const Transform& body = car->GetTransform();
    LookFrom(body.Position() - body.Right() * 4.0f + body.Forward() * 1.0f + Vec3(0, 1.5f, 0),
             body.Position() + Vec3(0, 0.9f, 0), 45);
    stage.AdvanceFrames(1);
}

/// With a low standing a police car comes with its beacons on, stops by the hero, and the officer gets out.
void PoliceArrive(Harness::Stage& stage) {
    Game::Factions::FactionsManager::Instance().ChangePlayerRelations(Game::Factions::Faction::Police, -4);
    Game::Factions::FactionsManager::Instance().CommitedACrime();
    Ref<Game::Vehicle::Autopilot> police;
    (void)stage.AdvanceUntil(
        [&] {
            for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
                const auto autopilot = car ? car->FindInChildren<Game::Vehicle::Autopilot>() : nullptr;
                if (autopilot && autopilot->DriverExit) police = autopilot;
            }
            return bool(police);
        },
        60);
    stage.AdvanceSeconds(0.6);
    const Vec3 hero = Hero().Position();
    const Ref<DrivableVehicle> car = police ? police->GetTransform().Parent()->Find<DrivableVehicle>() : nullptr;
    const Vec3 at = car ? car->GetTransform().Position() : hero + Vec3(10, 0, 0);
    const Vec3 middle = (hero + at) * 0.5f;
    const Vec3 side = Normalized(Cross(at - hero, Vec3(0, 1, 0)));
    LookFrom(middle + side * 11.0f + Vec3(0, 3, 0), middle + Vec3(0, 0.8f, 0), 55);
    stage.AdvanceFrames(1);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"traffic-street", StreetTraffic},
                 {"traffic-waiting-at-red", WaitingAtRed},
                 {"traffic-driver-at-the-wheel", DriverAtTheWheel},
                 {"traffic-police-arrive", PoliceArrive}},
});

}  // namespace
}  // namespace Playtest
