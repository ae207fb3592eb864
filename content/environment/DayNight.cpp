#include "content/environment/DayNight.h"

#include "content/makers/MeshMaker.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/daynight/CloudSpawner.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/daynight/LightMapsManager.h"
#include "game/core/daynight/MaterialModifier.h"
#include "game/core/daynight/SkyAnchor.h"
#include "game/weapons/visuals/MaterialHelpers.h"

namespace Content::Environment {

namespace {

using Game::LightMapInfo;

/// The light of each phase besides the sun, in the order of `LightingModes`. The night keeps enough sky light for the
/// streets and the hero to read, in a cool blue, with the haze dark so that the lit windows stand out.
std::vector<LightMapInfo> LightingSets() {
    LightMapInfo day{.SkyZenith = Color::Hex(0x3f8fd8),
                     .SkyHorizon = Color::Hex(0xcfe6f0),
                     .SkyGround = Color::Hex(0xcfe6f0),
                     .AmbientSky = Color::Hex(0x6f88a8),
                     .AmbientGround = Color::Hex(0x5a5248),
                     .AmbientIntensity = 1,
                     .FogColor = Color::Hex(0xcfe6f0)};
    LightMapInfo night{.SkyZenith = Color::Hex(0x070d24),
                       .SkyHorizon = Color::Hex(0x1d2b4f),
                       .SkyGround = Color::Hex(0x18233f),
                       .AmbientSky = Color::Hex(0x5d6f9e),
                       .AmbientGround = Color::Hex(0x34323f),
                       .AmbientIntensity = 1,
                       .FogColor = Color::Hex(0x18233f)};
    LightMapInfo twilight{.SkyZenith = Color::Hex(0x35538f),
                          .SkyHorizon = Color::Hex(0xf0a46e),
                          .SkyGround = Color::Hex(0xc98f78),
                          .AmbientSky = Color::Hex(0x7d7ea8),
                          .AmbientGround = Color::Hex(0x5e4a42),
                          .AmbientIntensity = 1,
                          .FogColor = Color::Hex(0xc98f78)};
    return {day, night, twilight};
}

/// Rises in the south-east of the sky path and sets over the sea: the sun turns about the world's x axis, so its height
/// is the manager's angle.
Engine::Light& Sun() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, 0, 0});
    Engine::Light& light = sun.Add<Engine::Light>();
    light.Intensity = 0.95f;
    light.ShadowStrength = 0.6f;
    return light;
}

/// Glowing windows of the offices and homes, the street lamps' glass and the pools of light under them.
void NightGlow(Game::MaterialModifier& modifier, const City::CityLook& look) {
    const Color windows = Color(1, 0.93f, 0.8f);
    for (const auto& facade : {look.Office, look.Homes}) {
        modifier.Mats.push_back({.mat = facade, .col = windows, .tex = facade->EmissionTexture});
    }
    modifier.Mats.push_back(
        {.mat = look.LampPool, .col = Color(1, 0.86f, 0.6f), .tex = look.LampPool->EmissionTexture});
}

/// A dome of stars over the camera, all lit at once when the night starts. It keeps above the rooftops of the view,
/// and near enough for the night haze to leave it clear.
Engine::ParticleSystem& Stars(SceneObject& sky) {
    SceneObject& anchor = sky.AddChild("Star dome");
    anchor.Add<Game::SkyAnchor>();
    anchor.Add<Game::SkyboxRotate>();
    SceneObject& holder = anchor.AddChild("Stars");
    holder.GetTransform().SetLocalPosition({0, 100, 0});
    // The sphere the stars start in is flattened into a slab overhead.
    holder.GetTransform().SetLocalScale({1, 0.3f, 1});
    auto& stars = holder.Add<Engine::ParticleSystem>();
    stars.Space = Engine::ParticleSpace::Local;
    stars.PlayOnEnable = false;
    stars.Looping = false;
    stars.Duration = 1;
    stars.Rate = 0;
    stars.Bursts = {{.Time = 0, .Count = 700}};
    stars.MaxParticles = 700;
    stars.Lifetime = {1e7f, 1e7f};
    stars.Speed = {0, 0};
    stars.Size = {0.7f, 1.5f};
    stars.Radius = 170;
    stars.ConeAngle = 180;
    stars.StartColor = Color(1, 0.97f, 0.9f, 0.95f);
    return stars;
}

/// Thin high haze that crosses the day sky.
Engine::ParticleSystem& HighHaze(SceneObject& sky) {
    SceneObject& holder = sky.AddChild("High clouds");
    holder.GetTransform().SetPose({0, 230, -300}, LookRotation(Axis::Forward));
    holder.GetTransform().SetLocalScale({1, 0.1f, 1});
    auto& haze = holder.Add<Engine::ParticleSystem>();
    haze.PlayOnEnable = false;
    haze.Looping = true;
    haze.Duration = 60;
    haze.Rate = 0.4f;
    haze.Bursts = {{.Time = 0, .Count = 24}};
    haze.MaxParticles = 40;
    haze.Lifetime = {90, 120};
    haze.Speed = {3, 5};
    haze.ConeAngle = 8;
    haze.Size = {70, 120};
    haze.Radius = 420;
    haze.StartColor = Colors::White.WithAlpha(0.22f);
    haze.ColorOverLife = {
        {0, Colors::White.WithAlpha(0)}, {0.2f, Colors::White}, {0.8f, Colors::White}, {1, Colors::White.WithAlpha(0)}};
    return haze;
}

/// A low-poly cumulus of a few flattened puffs, lit by the sun and never shadowing the city.
const SceneObject& CloudTemplate(int variant) {
    return Template(fmt::format("Cloud {}", variant), [variant](SceneObject& cloud) {
        Makers::MeshMaker puffs;
        const Color white = Color::Hex(0xf7f9fb);
        const float stretch = 1 + 0.35f * static_cast<float>(variant);
        puffs.Blob({0, 0, 0}, 16 * stretch, 13, white, 7, 3);
        puffs.Blob({14 * stretch, -3, 3}, 11, 10, white, 6, 3);
        puffs.Blob({-13 * stretch, -3, -2}, 12, 9, white, 6, 3);
        if (variant != 1) puffs.Blob({4, 5, -6}, 10, 10, white, 6, 3);
        auto material = Engine::Material::Make(Colors::White, "Cloud");
        material->CastsShadows = false;
        material->ReceivesShadows = false;
        auto& drawn = cloud.Add<Engine::MeshRenderer>(puffs.Finish("Cloud"), material);
        drawn.CastShadows = false;
    });
}

/// Clouds at night: nothing but a faint glow of the sky and the city from below reaches them, so they are soft dark
/// shapes a shade lighter than the sky that veil the stars, not grey bodies shaded by the sky light face by face. By
/// day, dawn and dusk the sun and the sky light them as usual.
class CloudsByNight final : public Component {
public:
    std::vector<std::shared_ptr<Engine::Material>> Materials;
    static constexpr Color NightColor = Color(0.17f, 0.21f, 0.32f, 0.82f);

private:
    void OnFrame() override {
        const Ref<Game::DayNightManager> manager = Game::DayNightManager::Instance();
        if (!manager) return;
        const bool night = Game::DayNightManager::PhaseAt(manager->SunAngle) == Game::LightingModes::Night;
        if (shown && night == byNight) return;
        shown = true;
        byNight = night;
        for (const std::shared_ptr<Engine::Material>& material : Materials) {
            material->Shade = night ? Engine::Shading::Unlit : Engine::Shading::Lit;
            material->BaseColor = night ? NightColor : Colors::White;
        }
    }

    bool shown = false, byNight = false;
};

/// Clouds drift in from the sea south of the island and on over it to the north, high enough to clear the towers. The
/// first of them spread from the box's centre forwards, over the island.
void DriftingClouds(SceneObject& sky) {
    SceneObject& holder = sky.AddChild("Cloud spawner");
    holder.GetTransform().SetPosition({0, 170, -350});
    holder.GetTransform().SetLocalScale({1000, 50, 500});
    auto& spawner = holder.Add<Game::CloudSpawner>();
    auto& night = holder.Add<CloudsByNight>();
    for (int variant = 0; variant < 3; ++variant) {
        const SceneObject& cloud = CloudTemplate(variant);
        spawner.Clouds.emplace_back(cloud);
        night.Materials.push_back(cloud.Find<Engine::MeshRenderer>()->SharedMaterial);
    }
    spawner.poolSize = 24;
    // A cloud takes about 200 s to cross; one every 8 s keeps the pool in the sky.
    spawner.SpawnRate = 8;
    spawner.CountPerSpawn = 1;
    spawner.DistnceToDeSpawn = 800;
    spawner.speed = 4;
}

}  // namespace

Game::DayNightManager& AddDayNight(const City::CityLook& look) {
    SceneObject& sky = SceneObject::Create("DayNight");
    auto& lightmaps = sky.Add<Game::LightMapsManager>();
    lightmaps.Infos = LightingSets();
    NightGlow(sky.Add<Game::MaterialModifier>(), look);
    auto& manager = sky.Add<Game::DayNightManager>();
    manager.secondsInDay = CityDayLength;
    manager.DirLight = Sun();
    manager.RefPoint = sky.GetTransform();
    manager.DayLightColor = Color::Hex(0xfff0d6);
    manager.DawnDuskLightColor = Color::Hex(0xffa56b);
    manager.NightLightColor = Color::Hex(0x27314a);
    // Below the horizon the sun lights nothing, so no shadow falls upwards; the night is sky light and glow.
    manager.NightLightMask = LayerMask{};
    manager.Stars = Stars(sky);
    manager.clouds = HighHaze(sky);
    DriftingClouds(sky);
    return manager;
}

}  // namespace Content::Environment
