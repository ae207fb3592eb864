#include "content/scenes/GamePlay.h"

#include "content/camera/CameraRig.h"
#include "content/city/CityBuilder.h"
#include "content/npc/CityPeople.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "content/scenes/CoreServices.h"
#include "content/ui/GameScreen.h"
#include "content/vehicles/CarModels.h"
#include "content/weapons/Arsenal.h"
#include "content/weapons/CombatEffects.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/StatBar.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sectors/StashManager.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Content::Scenes {

namespace {

/// A harbour afternoon: a warm sun from the south-west, high enough for short soft shadows.
void Daylight() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({48, 35, 0});
    Engine::Light& light = sun.Add<Engine::Light>();
    light.Color = Color::Hex(0xfff0d6);
    light.Intensity = 0.95f;
    light.ShadowStrength = 0.6f;
    Engine::Environment& environment = World::Get<Engine::RenderSystem>().Environment;
    environment = {};
    // The haze hides the far clip, so that a street view draws only the nearer sectors.
    environment.FogStart = 120;
    environment.FogEnd = 560;
    // Beyond the far clip the sky below the horizon shows; it takes the fog's colour so the sea runs into it.
    environment.SkyGround = environment.FogColor;
}

void Traffic(const City::CityModel& city) {
    auto& traffic = SceneObject::Create("TrafficManager").Add<Game::Traffic::TrafficManager>();
    // Lanes stop behind the zebra crossings, which lie up to 11.5 m from a crossroad's centre.
    traffic.OffsetFromCrossRoadPoint = City::Street::StopLine / City::Street::Lanes - traffic.RoadLineSize;
    traffic.SerializedMapForVehicle = city.RoadGraphText;
    traffic.SerializedMapForPedestrian = city.SidewalkGraphText;
    Npc::AddPedestrians(traffic);
}

/// Hands the city's switchable objects to the stash manager, so that they are switched off far from the camera.
void StashCity() {
    const Ref<Game::StashManager> stash = Game::StashManager::Instance();
    stash->RootCity = FindObject("City");
    stash->UpdateObjects();
}

/// Where the hero starts, and the way he faces: on the sidewalk short of the hospital, looking along the street.
struct StartPoint {
    Vec3 Position;
    Vec3 Facing;
};

StartPoint Start(const City::CityModel& city) {
    return {city.Places.Hospital + HeroStartFromHospital, Vec3(1, 0, 0.15f)};
}

/// The camera rig behind the hero, with the input hub that turns the sticks, pads, buttons and keys into the slots the
/// player reads. The camera starts where the on-foot mode will put it, so that the first frame needs no blend.
void CameraRig(const StartPoint& start, Transform& hero) {
    Camera::MakeCameraRig(hero);
    SceneObject& camera = *FindObject(Camera::CameraName, Inactive::Include);
    const Vec3 facing = Normalized(start.Facing);
    camera.GetTransform().SetPose(start.Position + Vec3(0, 2, 0) - facing * 3.0f, LookRotation(facing));
    camera.Find<Engine::Camera>()->FarClip = 600;
}

Game::Player& Hero(const StartPoint& start) {
    SceneObject& hero =
        Instantiate(People::HeroTemplate(), {.Position = start.Position, .Rotation = LookRotation(start.Facing)});
    People::MakePlayer(hero);
    SceneObject::Create("PlayerManager").Add<Game::PlayerManager>();
    SceneObject::Create("PlayerInteractionsManager").Add<Game::PlayerInteractionsManager>();
    return *hero.Find<Game::Player>();
}

/// An empty car parked on the sidewalk ahead of the hero, against the kerb, with its driver's door towards him.
void ParkedCar(const StartPoint& start) {
    const Vec3 at = start.Position + ParkedCarFromHeroStart;
    SceneObject& car = Instantiate(Vehicles::CarTemplate(Vehicles::FindCarModel("Saloon")),
                                   {.Position = at, .Rotation = FromEuler(0, 90, 0)});
    car.SetName("ParkedCar");
}

/// The get-in and get-out buttons act on the vehicle that the interactions manager chose.
void WireVehicleButtons(Game::PlayerInteractionsManager& interactions) {
    const Ref<SceneObject> getIn = FindObject("VehicleButtons/GetIn", Inactive::Include);
    const Ref<SceneObject> getOut = FindObject("VehicleButtons/GetOut", Inactive::Include);
    interactions.GetInVehicleButton = getIn;
    interactions.GetOutVehicleButton = getOut;
    const Ref<Game::PlayerInteractionsManager> manager = &interactions;
    getIn->Find<CanvasButton>()->Clicked.Add([manager] {
        if (manager) manager->GetIntoVehicle();
    });
    getOut->Find<CanvasButton>()->Clicked.Add([manager] {
        if (manager) manager->GetOutFromVehicle();
    });
}

void Build() {
    SceneObject::Create("SectorManager").Add<Game::SectorManager>();
    AddCoreServices();
    Npc::AddFactions();
    City::CityModel city = City::BuildCity();
    StashCity();
    Daylight();
    Traffic(city);
    const StartPoint start = Start(city);
    Game::Player& player = Hero(start);
    CameraRig(start, player.GetTransform());
    const Interface::GameScreen screen = Interface::BuildGameScreen();
    WireVehicleButtons(*FindInScene<Game::PlayerInteractionsManager>());
    ParkedCar(start);
    player.Health.StatDisplay = screen.HealthBar;
    player.stats.stamina.StatDisplay = screen.StaminaBar;
    Content::Weapons::AddCombatEffects();
    Content::Weapons::AddAmmoReserves();
    Content::Weapons::AddCombatScreen(screen.Root->GetTransform().FindChild("Canvas/Game/HUD")->GetObject(), player);
}

}  // namespace

void RegisterGamePlay() {
    Engine::Scenes::Register("GamePlay", Build);
}

}  // namespace Content::Scenes
