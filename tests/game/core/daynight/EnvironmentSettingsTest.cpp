/*
 * Checks how a scene takes its look when the object holding the chooser is switched on. The
 * components are wired while that holder is inactive, so activation is the moment of choice, and
 * the result is read back from the render system's Environment and from which objects are active.
 * The menu cases sample many seeds, since the choice there is random. The gameplay cases pass
 * their input through DayModeChanger's static indices, which must be set before activation.
 */
#include <gmock/gmock.h>

#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "game/core/daynight/DayModeChanger.h"
#include "game/core/daynight/LightMapsManager.h"
#include "game/core/daynight/MainMenuSwitcher.h"
#include "game/missions/story/StoryModeController.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;

const Color Starry = Color::Hex(0x070d24), Sunny = Color::Hex(0x3f8fd8), Misty = Color::Hex(0xaab4bb);

TEST(MainMenuLook, EachOpeningShowsTheStarryOrTheSunnyLookOrWithAThirdSetNoChange) {
    std::map<std::string, int> looks;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Harness::Stage stage(seed);
        Environment& environment = World::Get<RenderSystem>().Environment;
        // White equals none of the three sets, so a sky that is still neither starry nor sunny
        // after the opening counts as unchanged.
        environment.SkyZenith = Colors::White;
        SceneObject& menu = SceneObject::Create("Menu");
        // Kept inactive until the infos, sun, stars and clouds are assigned, so the switcher does
        // not choose before it has anything to switch.
        menu.SetActive(false);
        menu.Add<LightMapsManager>().Infos = {{.SkyZenith = Starry}, {.SkyZenith = Sunny}, {.SkyZenith = Misty}};
        auto& switcher = menu.Add<MainMenuSwitcher>();
        SceneObject& sun = SceneObject::Create("Sun");
        switcher.Sun = sun.Add<Light>();
        switcher.Stars = SceneObject::Create("Stars");
        switcher.Clouds = SceneObject::Create("Clouds");
        menu.SetActive(true);
        stage.AdvanceFrames(1);
        const bool starry = environment.SkyZenith == Starry, sunny = environment.SkyZenith == Sunny;
        ASSERT_FALSE(environment.SkyZenith == Misty) << "the third set is never shown";
        if (starry || sunny) {
            EXPECT_EQ(sun.IsActive(), sunny);
            EXPECT_EQ(switcher.Clouds->IsActive(), sunny);
            EXPECT_EQ(switcher.Stars->IsActive(), starry);
        }
        ++looks[starry ? "starry" : sunny ? "sunny" : "unchanged"];
    }
    // Needs every outcome at least once in thirty openings, so lowering the number of seeds could
    // break it.
    EXPECT_EQ(looks.size(), 3u) << "all three outcomes come up";
}

/// A gameplay scene with two settings, each with its own sun and spawn point.
class Settings : public Harness::WorldTest {
protected:
    // Setting 0 is sunny with its spawn at (10, 0, 0), setting 1 starry at (20, 0, 5). The suns
    // start inactive, so a lit one proves that the changer switched it on.
    Settings() {
        hero = &SceneObject::Create("Hero");
        hero->GetTransform().SetPosition({1, 0, 1});
        holder = &SceneObject::Create("Environment");
        holder->SetActive(false);
        changer = &holder->Add<DayModeChanger>();
        changer->Character = *hero;
        for (const auto& [sky, at] : {std::pair{Sunny, Vec3(10, 0, 0)}, std::pair{Starry, Vec3(20, 0, 5)}}) {
            SceneObject& sun = SceneObject::Create("Sun");
            sun.SetActive(false);
            SceneObject& spawn = SceneObject::Create("Spawn");
            spawn.GetTransform().SetPose(at, FromEuler({0, 90, 0}));
            changer->enviormentSetting.push_back(
                {.skybox = {sky, sky, sky}, .light = sun.Add<Light>(), .SpawnPosition = spawn});
        }
    }
    // The flag is static and outlives the world, so it would leak into later tests. The two
    // indices need no reset here because each test sets both.
    ~Settings() override { StoryModeController::isStoryMode = false; }

    Environment& Scene() const { return World::Get<RenderSystem>().Environment; }
    bool SunOn(int setting) const { return changer->enviormentSetting[setting].light->GetObject().IsActive(); }

    SceneObject* hero = nullptr;
    SceneObject* holder = nullptr;
    DayModeChanger* changer = nullptr;
};

// Sky and start have separate indices: setting 1 gives the starry sky while spawn 0 still puts the
// hero at x = 10.
TEST_F(Settings, TheMenusChoiceSetsTheSkyTheSunAndTheStart) {
    DayModeChanger::enviornmentDaySettingIndex = 1;
    DayModeChanger::spawnPositionIndex = 0;
    holder->SetActive(true);
    EXPECT_EQ(Scene().SkyZenith, Starry);
    EXPECT_TRUE(SunOn(1));
    EXPECT_FALSE(SunOn(0));
    EXPECT_THAT(hero->GetTransform().Position(), IsNear({10, 0, 0}));
    EXPECT_THAT(hero->GetTransform().EulerAngles(), IsNear({0, 90, 0}, 0.01f));
}

// One index lies past the end and the other below zero, so both bounds are covered; each falls
// back to 0.
TEST_F(Settings, AnIndexWithoutASettingTakesTheFirst) {
    DayModeChanger::enviornmentDaySettingIndex = 7;
    DayModeChanger::spawnPositionIndex = -2;
    holder->SetActive(true);
    EXPECT_EQ(Scene().SkyZenith, Sunny);
    EXPECT_THAT(hero->GetTransform().Position(), IsNear({10, 0, 0}));
}

TEST_F(Settings, InStoryModeTheFirstSettingShowsAndThePlayerStaysPut) {
    StoryModeController::isStoryMode = true;
    DayModeChanger::enviornmentDaySettingIndex = 1;
    DayModeChanger::spawnPositionIndex = 1;
    holder->SetActive(true);
    EXPECT_EQ(Scene().SkyZenith, Sunny);
    EXPECT_TRUE(SunOn(0));
    EXPECT_EQ(DayModeChanger::enviornmentDaySettingIndex, 0);
    // This is where the constructor put him; spawn 1 would have moved him to (20, 0, 5).
    EXPECT_THAT(hero->GetTransform().Position(), IsNear({1, 0, 1}));
}

}  // namespace
}  // namespace Game
