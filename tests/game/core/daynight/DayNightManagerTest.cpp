/*
 * Runs a shortened day and checks that sun, light, sky, particles and glowing material change
 * together. The sun's angle grows with time and picks a phase, and the phase picks the light's
 * colour and mask, the lighting set and the particle systems. The sun starts at 50 degrees and
 * turns 6 degrees a second, so a moment t stands for 50 + 6t degrees until the wrap at 360. Tests
 * move forward to a moment and compare the whole scene with the phase expected there.
 */
#include <gmock/gmock.h>

#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/events/UnderwaterEffect.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/core/daynight/LightMapsManager.h"
#include "game/core/daynight/MaterialModifier.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;

TEST(DayNightPhase, FollowsTheSunAngleWithTheHorizonsOwnBorders) {
    // The borders are uneven: exactly 1 and exactly 180 count as day although their neighbours do
    // not. Dawn runs from above 1 to below 25, dusk from above 157 to below 180, and 25 and 157
    // themselves are day.
    const std::pair<float, LightingModes> cases[] = {
        {0, LightingModes::Night},         {0.5f, LightingModes::Night},     {1, LightingModes::Day},
        {1.5f, LightingModes::DawnDusk},   {24.9f, LightingModes::DawnDusk}, {25, LightingModes::Day},
        {90, LightingModes::Day},          {157, LightingModes::Day},        {157.1f, LightingModes::DawnDusk},
        {179.9f, LightingModes::DawnDusk}, {180, LightingModes::Day},        {180.1f, LightingModes::Night},
        {300, LightingModes::Night},
    };
    for (const auto& [angle, phase] : cases) EXPECT_EQ(DayNightManager::PhaseAt(angle), phase) << angle;
}

/// A lighting set told apart by its sky's zenith.
LightMapInfo Set(Color zenith) {
    // The fog takes the zenith's colour too, so a test can tell from the haze which set was
    // applied.
    return {.SkyZenith = zenith, .FogColor = zenith};
}

const Color DaySky = Color::Hex(0x3f8fd8), NightSky = Color::Hex(0x070d24), TwilightSky = Color::Hex(0xf0a46e);

/// A 60-second day: the sun, stars, clouds, a glowing material and three lighting sets.
class Day : public Harness::WorldTest {
protected:
    Day() {
        SceneObject& sun = SceneObject::Create("Sun");
        // A hundred metres up the light's beam from the reference point at the origin.
        sun.GetTransform().SetRotation(FromEuler({50, 0, 0}));
        sun.GetTransform().SetPosition(-sun.GetTransform().Forward() * 100.0f);
        light = &sun.Add<Light>();
        SceneObject& holder = SceneObject::Create("DayNight");
        lightmaps = &holder.Add<LightMapsManager>();
        // The order matters, since a set is picked by its index: day, night, then dawn and dusk.
        lightmaps->Infos = {Set(DaySky), Set(NightSky), Set(TwilightSky)};
        windows = Material::Make(Colors::White, "Windows");
        holder.Add<MaterialModifier>().Mats.push_back({.mat = windows, .col = Colors::Yellow, .tex = nullptr});
        manager = &holder.Add<DayNightManager>();
        manager->DirLight = *light;
        manager->RefPoint = holder.GetTransform();
        // An empty mask can't be mistaken for the full one that the other phases use.
        manager->NightLightMask = LayerMask{};
        manager->Stars = Sky("Stars");
        manager->clouds = Sky("Clouds");
        // One frame lets the manager apply the starting phase before a test looks at it.
        AdvanceFrames(1);
    }

    ParticleSystem& Sky(std::string name) {
        auto& system = SceneObject::Create(std::move(name)).Add<ParticleSystem>();
        // With automatic play off, a playing system was started by the manager.
        system.PlayOnEnable = false;
        return system;
    }

    /// Runs on to `seconds` since the start.
    void At(double seconds) { AdvanceSeconds(seconds - Time::Now()); }

    void ExpectPhase(LightingModes phase, const char* when) {
        const bool night = phase == LightingModes::Night, day = phase == LightingModes::Day;
        EXPECT_EQ(light->Color, night ? manager->NightLightColor
                                : day ? manager->DayLightColor
                                      : manager->DawnDuskLightColor)
            << when;
        EXPECT_EQ(light->CullingMask, night ? LayerMask{} : LayerMask::All()) << when;
        // Stars also play at dawn and dusk, while clouds play by day alone.
        EXPECT_EQ(manager->Stars->IsPlaying(), !day) << when;
        EXPECT_EQ(manager->clouds->IsPlaying(), day) << when;
        EXPECT_EQ(World::Get<RenderSystem>().Environment.SkyZenith, night ? NightSky
                                                                    : day ? DaySky
                                                                          : TwilightSky)
            << when;
    }
    bool Glowing() const { return windows->Emission != Colors::Black; }

    Light* light = nullptr;
    LightMapsManager* lightmaps = nullptr;
    std::shared_ptr<Material> windows;
    DayNightManager* manager = nullptr;
};

TEST_F(Day, AWholeDayRunsThroughDuskNightAndDawnWithTheGlowAtNight) {
    ExpectPhase(LightingModes::Day, "at the start, 50 degrees");
    EXPECT_FALSE(Glowing());
    // 50 + 6 * 17.7 is 156.2, just short of 157. Dusk begins at 107 / 6 = 17.8 s and night at 130
    // / 6 = 21.7 s.
    At(17.7);
    ExpectPhase(LightingModes::Day, "just before dusk");
    At(18);
    ExpectPhase(LightingModes::DawnDusk, "dusk from 17.8 s");
    At(21.9);
    ExpectPhase(LightingModes::Night, "night from 21.7 s");
    EXPECT_TRUE(Glowing());
    // The angle wraps after 310 / 6 = 51.7 s, so it is 0.8 here. By 52.2 s it is 3.2, and by 56 s
    // it is 26.
    At(51.8);
    ExpectPhase(LightingModes::Night, "below a degree after the wrap");
    EXPECT_FALSE(Glowing()) << "the day status turns with the wrap";
    EXPECT_EQ(manager->Daycount, 1);
    At(52.2);
    ExpectPhase(LightingModes::DawnDusk, "dawn");
    At(56);
    ExpectPhase(LightingModes::Day, "day again from 25 degrees");
}

TEST_F(Day, TheSunTurnsAboutTheWorldXAxisThroughItsReferencePoint) {
    // 40 more degrees at 6 a second bring the sun from 50 to 90. It keeps its 100 m from the
    // origin and shines straight down.
    At(40.0 / 6);  // 90 degrees of height: overhead
    EXPECT_THAT(light->GetTransform().Forward(), IsNear(Axis::Down, 0.02f));
    EXPECT_THAT(light->GetTransform().Position(), IsNear({0, 100, 0}, 1.5f));
}

TEST_F(Day, ADayWithoutLengthHoldsTheSunWhereItIs) {
    At(5);
    const Quat rotation = light->GetTransform().Rotation();
    // A zero length would make the turn per second infinite, so the angle must stay at 50 + 30 =
    // 80 and the position must stay a number.
    manager->secondsInDay = 0;
    AdvanceFrames(3);
    EXPECT_NEAR(manager->SunAngle, 80, 0.5f);
    EXPECT_THAT(light->GetTransform().Forward(), IsNear(rotation * Axis::Forward, 1e-4f));
    EXPECT_FALSE(std::isnan(light->GetTransform().Position().y));
}

TEST_F(Day, ASetThatIsMissingKeepsTheSkyThatWasShown) {
    lightmaps->Infos.pop_back();  // no dawn and dusk set
    At(18);
    EXPECT_EQ(World::Get<RenderSystem>().Environment.SkyZenith, DaySky);
    // Indices past the end and below zero leave the sky as it is.
    lightmaps->Switch(7);
    lightmaps->Switch(-1);
    EXPECT_EQ(World::Get<RenderSystem>().Environment.SkyZenith, DaySky);
}

TEST_F(Day, SwitchingWithoutAnArgumentCyclesThroughTheSets) {
    // Disabled, so that the manager does not pick a set of its own between the switches.
    manager->SetEnabled(false);
    // The mode is static and is the cycle's starting point: night moves on to dawn and dusk, and
    // then wraps round to day.
    LightMapsManager::LightingMode = LightingModes::Night;
    lightmaps->Switch();
    EXPECT_EQ(World::Get<RenderSystem>().Environment.SkyZenith, TwilightSky);
    lightmaps->Switch();
    EXPECT_EQ(LightMapsManager::LightingMode, LightingModes::Day);
    EXPECT_EQ(World::Get<RenderSystem>().Environment.SkyZenith, DaySky);
}

TEST_F(Day, UnderWaterTheNewHazeWaitsForTheCameraToSurface) {
    auto& underwater = SceneObject::Create("Underwater").Add<UnderwaterEffect>();
    underwater.SetEnabled(false);     // there is no camera here to look for the surface
    underwater.effectEnabled = true;  // the camera is under water as dusk falls
    // Set by hand, as the disabled effect won't tint the fog itself.
    World::Get<RenderSystem>().Environment.FogColor = underwater.FogColor;
    At(18);
    EXPECT_EQ(World::Get<RenderSystem>().Environment.FogColor, underwater.FogColor);
    // The new haze is stored here for later instead of replacing the underwater fog.
    EXPECT_EQ(underwater.noramalColor, TwilightSky);
}

}  // namespace
}  // namespace Game
