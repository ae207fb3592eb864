#include "content/scenes/GamePlay.h"

#include "content/camera/CameraRig.h"
#include "content/camera/CameraVolumes.h"
#include "content/city/AmbientZones.h"
#include "content/city/CityBuilder.h"
#include "content/economy/DeathScreen.h"
#include "content/economy/EconomyScene.h"
#include "content/environment/DayNight.h"
#include "content/environment/Underwater.h"
#include "content/npc/CityPeople.h"
#include "content/npc/Walkways.h"
#include "content/panels/LoadoutScreens.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "content/powers/AbilityButtons.h"
#include "content/powers/HeroPowers.h"
#include "content/powers/RideProps.h"
#include "content/scenes/CoreServices.h"
#include "content/shop/ShopScene.h"
#include "content/sounds/MakeAhead.h"
#include "content/ui/ControlPanels.h"
#include "content/ui/GameScreen.h"
#include "content/ui/RadioPanel.h"
#include "content/vehicles/CarModels.h"
#include "content/vehicles/CarPlaces.h"
#include "content/vehicles/TrafficCrew.h"
#include "content/weapons/Arsenal.h"
#include "content/weapons/CombatEffects.h"
#include "content/weapons/ComboMeter.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Label.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/camera/events/CameraEvent.h"
#include "game/camera/events/UnderwaterEffect.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/StatBar.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sectors/StashManager.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Content::Scenes {

namespace {

/// The sky over the harbour through a whole day, starting on a clear morning.
void Sky(const City::CityModel& city) {
    Engine::Environment& environment = World::Get<Engine::RenderSystem>().Environment;
    environment = {};
    // The haze hides the far clip, so that a street view draws only the nearer sectors.
    environment.FogStart = 120;
    environment.FogEnd = 560;
    Environment::AddDayNight(city.Look);
}

/// Among the stacked containers of the port's first yard, which begin a few metres in from the sidewalk before its
/// shed, the camera draws in behind the hero, so that the stacks do not keep cutting across the view.
void CameraVolumes(const City::CityModel& city) {
    const Vec3 entrance = city.Places.Port;
    Camera::MakeCameraVolume("Container yard camera", {entrance + Vec3(-30, 0, 6), entrance + Vec3(30, 8, 46)},
                             "Distance", 2.2f, 0.6f);
}

void Traffic(const City::CityModel& city) {
    auto& traffic = SceneObject::Create("TrafficManager").Add<Game::Traffic::TrafficManager>();
    // Lanes stop behind the zebra crossings, which lie up to 11.5 m from a crossroad's centre.
    traffic.OffsetFromCrossRoadPoint = City::Street::StopLine / City::Street::Lanes - traffic.RoadLineSize;
    traffic.SerializedMapForVehicle = city.RoadGraphText;
    traffic.SerializedMapForPedestrian = city.SidewalkGraphText;
    // The cars' drivers first: the street's pools are stocked for those who get out of them too.
    Vehicles::AddTrafficVehicles(traffic);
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
    SceneObject::Create("PlayerManager").Add<Game::PlayerManager>().PlayerSignlineMask = {
        Game::Layer::SimpleStaticObject};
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
    interactions.GetInSprites = Interface::GetInIcons();
    interactions.GetInButtonImage = getIn->FindInChildren<Label>(Inactive::Include);
    const Ref<Game::PlayerInteractionsManager> manager = &interactions;
    getIn->Find<CanvasButton>()->Clicked.Add([manager] {
        if (manager) manager->GetIntoVehicle();
    });
    getOut->Find<CanvasButton>()->Clicked.Add([manager] {
        if (manager) manager->GetOutFromVehicle();
    });
}

void Build() {
    Sounds::MakeAhead();
    SceneObject::Create("SectorManager").Add<Game::SectorManager>();
    AddCoreServices();
    Npc::AddFactions();
    City::CityModel city = City::BuildCity();
    Npc::AddWalkways(city);
    const StartPoint start = Start(city);
    Economy::PlacePickUps(city, {start.Position, start.Facing});
    Game::Vehicle::GarageSensor& garageSlot = Vehicles::AddGarageSlot(*FindObject("City"), city.Places.Garage);
    Vehicles::AddBoosterPad(*FindObject("City"), city.Places.JumpRamp);
    StashCity();
    City::PlaceAmbientZones(city);
    Sky(city);
    Game::UnderwaterEffect& underwater = Environment::AddUnderwaterLook();
    CameraVolumes(city);
    Traffic(city);
    Game::Player& player = Hero(start);
    CameraRig(start, player.GetTransform());
    Environment::AddUnderwaterDistortion(underwater, *FindObject(Camera::CameraName, Inactive::Include));
    const Interface::GameScreen screen = Interface::BuildGameScreen();
    WireVehicleButtons(*FindInScene<Game::PlayerInteractionsManager>());
    ParkedCar(start);
    Powers::AddSkateboard(player, start.Position + SkateboardFromHeroStart);
    player.Health.StatDisplay = screen.HealthBar;
    player.stats.stamina.StatDisplay = screen.StaminaBar;
    Economy::AddEconomy(screen, {start.Position, start.Facing});
    Powers::AddAbilities(screen, player);
    Powers::AddPowerButtons(player);
    Content::Weapons::AddCombatEffects();
    Content::Weapons::AddAmmoReserves();
    SceneObject& hud = screen.Root->GetTransform().FindChild("Canvas/Game/HUD")->GetObject();
    Content::Weapons::AddCombatScreen(hud, player);
    Content::Weapons::AddCombos(hud, player);
    Panels::AddLoadoutScreens(hud, player);
    Interface::AddRadio(hud);
    Shop::AddShop(garageSlot);
    Economy::AddDeathScreen(city.Places);  // last, so that the death panel covers the whole game screen
    Npc::FinishWalkways();
}

}  // namespace

void RegisterGamePlay() {
    Engine::Scenes::Register("GamePlay", Build);
}

}  // namespace Content::Scenes
