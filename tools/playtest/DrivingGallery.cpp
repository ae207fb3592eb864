// Pictures of the hero taking the parked car and driving it down the street.
#include <memory>

#include "engine/render/Camera.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

Game::Vehicle::DrivableVehicle& ParkedCar() {
    return *FindObject("ParkedCar")->Find<Game::Vehicle::DrivableVehicle>();
}

/// The left thumb on the car's stick, held from the drive down the street to the brake lights.
std::unique_ptr<Harness::Fingers> thumb;
constexpr Vec2 StickAt{330, 330};

/// The close-up's own camera, taken away again before the game's camera draws the drive.
Ref<SceneObject> closeUp;

/// Takes the close-up's camera away and lets the game's camera, which it switched off, draw again.
void BackToTheGameCamera() {
    DestroyNow(closeUp);
    for (const Ref<Camera>& camera : FindAllInScene<Camera>(Inactive::Include)) camera->SetEnabled(true);
}

void WalkingUpToTheCar(Harness::Stage& stage) {
    Harness::Fingers fingers(stage);
    fingers.PressKey(Key::W);
    stage.AdvanceSeconds(0.8);
    fingers.ReleaseKey(Key::W);
    stage.AdvanceSeconds(0.4);
}

/// The door swings open as he takes the car.
void GettingIn(Harness::Stage& stage) {
    Game::PlayerInteractionsManager& interactions = *Game::PlayerInteractionsManager::Instance();
    interactions.LastDrivableVehicle = &ParkedCar();
    interactions.InteractionWithVehicle();
    stage.AdvanceSeconds(0.35);
    const Transform& car = ParkedCar().GetTransform();
    closeUp = &LookFrom(car.Position() - car.Right() * 5.0f - car.Forward() * 1.5f + Vec3(0, 1.8f, 0),
                        car.Position() + Vec3(0, 0.8f, 0), 45)
                   .GetObject();
}

void AtTheWheel(Harness::Stage& stage) {
    BackToTheGameCamera();
    stage.AdvanceSeconds(2);
}

void TheDriverInHisSeat(Harness::Stage& stage) {
    const Transform& car = ParkedCar().GetTransform();
    closeUp = &LookFrom(car.Position() - car.Right() * 4.5f + car.Forward() * 1.5f + Vec3(0, 1.4f, 0),
                        car.Position() + car.Forward() * 0.3f + Vec3(0, 0.9f, 0), 45)
                   .GetObject();
    stage.AdvanceFrames(1);
}

/// Onto the far lane, facing west along the street, and away.
void DrivingDownTheStreet(Harness::Stage& stage) {
    Game::Traffic::TrafficManager& traffic = *Game::Traffic::TrafficManager::Instance();
    traffic.ClearVehicles();
    traffic.MaxCountPedestrians = 0;
    Transform& car = ParkedCar().GetTransform();
    const Vec3 at = car.Position();
    car.SetPose({at.x, at.y - 0.15f, at.z - 5.6f}, FromEuler(0, -90, 0));
    BackToTheGameCamera();
    thumb = std::make_unique<Harness::Fingers>(stage);
    thumb->Touch(1, StickAt);
    stage.AdvanceFrames(1);
    thumb->MoveTo(1, StickAt + Vec2(0, 90));
    stage.AdvanceSeconds(4);
}

void BrakeLights(Harness::Stage& stage) {
    thumb->MoveTo(1, StickAt - Vec2(0, 90));
    stage.AdvanceFrames(6);
    const Transform& car = ParkedCar().GetTransform();
    LookFrom(car.Position() - car.Forward() * 7.0f + car.Right() * 2.5f + Vec3(0, 1.6f, 0),
             car.Position() + Vec3(0, 0.8f, 0), 40);
    stage.AdvanceFrames(1);
}

/// Stopped at the kerb, he climbs out by the driver's door.
void SteppingOut(Harness::Stage& stage) {
    thumb->Release(1);
    stage.AdvanceSeconds(3);
    BackToTheGameCamera();
    Game::PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    stage.AdvanceSeconds(0.3);
    const Transform& car = ParkedCar().GetTransform();
    LookFrom(car.Position() - car.Right() * 6.0f + car.Forward() * 2.0f + Vec3(0, 1.6f, 0),
             car.Position() - car.Right() * 1.0f + Vec3(0, 0.9f, 0), 45);
    stage.AdvanceFrames(1);
}

const bool added = AddToGallery(GallerySet{
    .Scene = "GamePlay",
    .Pictures = {{"driving-walking-up-to-the-parked-car", WalkingUpToTheCar},
                 {"driving-getting-in", GettingIn},
                 {"driving-at-the-wheel", AtTheWheel},
                 {"driving-the-driver-in-his-seat", TheDriverInHisSeat},
                 {"driving-down-the-street", DrivingDownTheStreet},
                 {"driving-brake-lights", BrakeLights},
                 {"driving-stepping-out", SteppingOut}},
});

}  // namespace
}  // namespace Playtest
