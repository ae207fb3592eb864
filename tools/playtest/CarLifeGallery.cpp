// Pictures of a car's life: a driver at the wheel, pulled out, a police car on call, smoke, fire and the wreck.
#include "content/vehicles/CarDrivers.h"
#include "content/vehicles/CarModels.h"
#include "engine/render/Camera.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;
using Game::Vehicle::DrivableVehicle;

// Looked up afresh on each call. The scene must hold a "ParkedCar" with a DrivableVehicle, as
// neither lookup is checked.
DrivableVehicle& ParkedCar() {
    return *FindObject("ParkedCar")->Find<DrivableVehicle>();
}

/// From beside the car's left door, a little ahead of it.
void LookAtTheDoor(const DrivableVehicle& car, float away) {
    const Transform& pose = car.GetTransform();
    LookFrom(pose.Position() - pose.Right() * away + pose.Forward() * 2.0f + Vec3(0, 1.6f, 0),
             pose.Position() + Vec3(0, 0.9f, 0), 45);
}

void ADriverAtTheWheel(Harness::Stage& stage) {
    Game::Traffic::TrafficManager& traffic = *Game::Traffic::TrafficManager::Instance();
    // Nothing in this set raises these limits again, so they hold for the later pictures too.
    traffic.MaxCountVehicles = traffic.MaxCountPedestrians = 0;
    Content::Vehicles::SeatDriver(ParkedCar(), Content::Vehicles::CarDriverTemplate());
    stage.AdvanceSeconds(0.5);
    LookAtTheDoor(ParkedCar(), 4.5f);
    // The camera is placed only after the waiting, from where the car then stands, and one more
    // frame runs with it there. The other pictures do the same.
    stage.AdvanceFrames(1);
}

void DraggingTheDriverOut(Harness::Stage& stage) {
    Game::PlayerInteractionsManager& interactions = *Game::PlayerInteractionsManager::Instance();
    // The vehicle is handed over directly, so the interaction does not depend on the hero having
    // come up to the car first. It needs the driver whom the picture before this one seated.
    interactions.LastDrivableVehicle = &ParkedCar();
    interactions.InteractionWithVehicle();
    stage.AdvanceSeconds(0.7);
    LookAtTheDoor(ParkedCar(), 6);
    stage.AdvanceFrames(1);
}

void TheDriverOnTheStreet(Harness::Stage& stage) {
    // Continues from the picture before: with its 0.7 s and one frame, this is about 3.3 s after
    // the interaction began.
    stage.AdvanceSeconds(2.6);
    LookAtTheDoor(ParkedCar(), 6.5f);
    stage.AdvanceFrames(1);
}

void APoliceCarOnCall(Harness::Stage& stage) {
    const Transform& parked = ParkedCar().GetTransform();
    const Vec3 at = parked.Position() + parked.Forward() * 9.0f;
    SceneObject& police = Game::PoolManager::Instance().GetFromPool(
        Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("PoliceCar")), at, parked.Rotation());
    Content::Vehicles::SeatDriver(*police.Find<DrivableVehicle>(), Content::Vehicles::PoliceDriverTemplate());
    stage.AdvanceSeconds(0.9);
    // Framed on `at`, the place where the police car was put, and not on where it is after 0.9 s.
    LookFrom(at - parked.Right() * 5.5f + parked.Forward() * 4.0f + Vec3(0, 2.4f, 0), at + Vec3(0, 1.0f, 0), 45);
    stage.AdvanceFrames(1);
}

/// Hurt down to `share` of its health, as knocks would leave it.
void HurtTo(float share, Harness::Stage& stage, float seconds) {
    Game::Vehicle::VehicleStatus& health = *ParkedCar().GetVehicleStatus();
    // The hit is the difference between the present health and the wanted one: with a maximum of
    // 100 and 65 left, a share of 0.4 makes a hit of 25. The share must therefore lie below what
    // is left, or the damage would be zero or negative.
    health.OnHit(Game::DamageType::Collision, nullptr, health.Health.Current - health.Health.Max * share, Vec3(0),
                 Axis::Up);
    stage.AdvanceSeconds(seconds);
    const Transform& pose = ParkedCar().GetTransform();
    LookFrom(pose.Position() - pose.Right() * 6.0f + pose.Forward() * 5.0f + Vec3(0, 2.2f, 0),
             pose.Position() + Vec3(0, 1.2f, 0), 45);
    stage.AdvanceFrames(1);
}

void Smoking(Harness::Stage& stage) {
    // The three shares, 0.65, 0.4 and 0.22, wear down one and the same car, so these pictures have
    // to stay in falling order.
    HurtTo(0.65f, stage, 2.5f);
}
void SmokingHeavily(Harness::Stage& stage) {
    HurtTo(0.4f, stage, 2.5f);
}
void OnFire(Harness::Stage& stage) {
    HurtTo(0.22f, stage, 1.2f);
}

void TheWreck(Harness::Stage& stage) {
    const Transform& pose = ParkedCar().GetTransform();
    // Copied before the car dies, so that the camera can be placed afterwards without asking the
    // car for its pose again.
    const Vec3 at = pose.Position(), right = pose.Right(), ahead = pose.Forward();
    ParkedCar().GetVehicleStatus()->Die();
    stage.AdvanceSeconds(2.5);
    LookFrom(at - right * 8.0f + ahead * 6.0f + Vec3(0, 3.0f, 0), at + Vec3(0, 0.8f, 0), 50);
    stage.AdvanceFrames(1);
}

/// The hero walks over, so that the city about the place is switched on around him.
void GoTo(Vec3 place, Harness::Stage& stage) {
    // He is set down there in one step; the 240 frames that follow give the surroundings time to
    // appear before the camera is placed.
    FindInScene<Game::Player>()->GetTransform().SetPosition(place);
    stage.AdvanceSeconds(4);
}

void TheGarage(Harness::Stage& stage) {
    // The search includes inactive objects because this part of the city may still be switched off
    // while the hero is far away. The offsets below run along the world's axes, not the slot's
    // own, so turning the slot would not turn the view with it.
    const Transform& slot = FindObject("City/GarageSlot", Inactive::Include)->GetTransform();
    GoTo(slot.Position() + Vec3(-8, 0, 0), stage);
    // From across the street, south of the garage's doors.
    LookFrom(slot.Position() + Vec3(-6, 3.5f, -13), slot.Position() + Vec3(0, 2, 2), 55);
    stage.AdvanceFrames(1);
}

void TheBoosterPad(Harness::Stage& stage) {
    const Vec3 pad = FindObject("City/BoosterPad", Inactive::Include)->GetTransform().Position();
    GoTo(pad + Vec3(0, 0, 4), stage);
    // Seen steeply from 22 m up, aimed 6 m to the side of the pad's centre; the hero stands 4 m
    // from it.
    LookFrom(pad + Vec3(-6, 22, -10), pad + Vec3(6, 0, 0), 55);
    stage.AdvanceFrames(1);
}

// Initialising this constant registers the set at program start. The pictures share one running
// scene and build on each other: the driver is seated before he is pulled out, the damage only
// grows, and the wreck comes last because it uses up the car.
const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"car-life-a-driver-at-the-wheel", ADriverAtTheWheel},
                 {"car-life-dragging-the-driver-out", DraggingTheDriverOut},
                 {"car-life-the-driver-on-the-street", TheDriverOnTheStreet},
                 {"car-life-a-police-car-on-call", APoliceCarOnCall},
                 {"car-life-smoking", Smoking},
                 {"car-life-smoking-heavily", SmokingHeavily},
                 {"car-life-on-fire", OnFire},
                 {"car-life-the-wreck", TheWreck}},
});

// In a scene of their own, as the hero of the set above has gone up with his car.
const bool placesAdded = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"car-life-the-garage", TheGarage}, {"car-life-the-booster-pad", TheBoosterPad}},
});

}  // namespace
}  // namespace Playtest
