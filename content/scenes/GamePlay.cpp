#include "content/scenes/GamePlay.h"

#include "content/city/CityBuilder.h"
#include "content/scenes/CoreServices.h"
#include "content/ui/GameScreen.h"
#include "content/ui/InputHub.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/core/camera/CameraInstance.h"
#include "game/core/sectors/SectorManager.h"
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
    environment.FogStart = 160;
    environment.FogEnd = 900;
    // Beyond the far clip the sky below the horizon shows; it takes the fog's colour so the sea runs into it.
    environment.SkyGround = environment.FogColor;
}

void Traffic(const City::CityModel& city) {
    auto& traffic = SceneObject::Create("TrafficManager").Add<Game::Traffic::TrafficManager>();
    // Lanes stop behind the zebra crossings, which lie up to 11.5 m from a crossroad's centre.
    traffic.OffsetFromCrossRoadPoint = City::Street::StopLine / City::Street::Lanes - traffic.RoadLineSize;
    traffic.SerializedMapForVehicle = city.RoadGraphText;
    traffic.SerializedMapForPedestrian = city.SidewalkGraphText;
}

void Camera(const City::CityModel& city) {
    SceneObject& camera = SceneObject::Create(MainCameraName);
    camera.SetTag("MainCamera");
    const Vec3 from = city.Places.Hospital + Vec3(-20, 1.6f, 0);
    camera.GetTransform().SetPose(from, LookRotation(Vec3(1, -0.05f, 0.15f)));
    Engine::Camera& view = camera.Add<Engine::Camera>();
    view.FarClip = 1000;
}

void Build() {
    SceneObject::Create("SectorManager").Add<Game::SectorManager>();
    AddCoreServices();
    City::CityModel city = City::BuildCity();
    Daylight();
    Traffic(city);
    Camera(city);
    Interface::AddInputHub(CameraInstance::GetCameraRoot());
    Interface::BuildGameScreen();
}

}  // namespace

void RegisterGamePlay() {
    Engine::Scenes::Register("GamePlay", Build);
}

}  // namespace Content::Scenes
