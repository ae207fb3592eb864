#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "game/core/daynight/CloudSpawner.h"
#include "game/core/daynight/DayNightManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Picture.h"

namespace Game {
namespace {

using testing::ElementsAre;

/// The gameplay scene with the hero at his start by the hospital, and a day shortened to twelve seconds.
class CityDay : public Harness::WorldTest {
protected:
    CityDay() {
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        AdvanceSeconds(1);
        day = &*DayNightManager::Instance();
        day->secondsInDay = 12;
    }

    /// The phase that the sunlight on the street shows.
    LightingModes Shown() const {
        const Color sun = World::Get<RenderSystem>().Sun()->Color;
        if (sun == day->NightLightColor) return LightingModes::Night;
        return sun == day->DawnDuskLightColor ? LightingModes::DawnDusk : LightingModes::Day;
    }

    /// What the hero's camera shows: how bright it is on average, and how many of the points on the hospital's
    /// facade, to the upper left of the view, have the warm glow of a lit window (the stamina bar there has it too).
    struct View {
        float Brightness = 0;
        int Glowing = 0;
    };
    static View Look() {
        const Harness::Picture picture = Harness::Picture::Draw(1280, 720);
        View view;
        constexpr int steps = 100;
        for (int j = 0; j < steps; ++j) {
            for (int i = 0; i < steps; ++i) {
                const float x = (i + 0.5f) / steps, y = (j + 0.5f) / steps;
                const Color c = picture.AtViewport(x, y);
                view.Brightness += (0.3f * c.R + 0.59f * c.G + 0.11f * c.B) / (steps * steps);
                const bool facade = x < 0.44f && y > 0.5f;
                if (facade && c.R > 0.85f && c.G > 0.7f && c.B < 0.65f) ++view.Glowing;
            }
        }
        return view;
    }

    DayNightManager* day = nullptr;
};

TEST_F(CityDay, AFullDayPassesThroughDuskNightAndDawnWithTheLightsFollowing) {
    const View noon = Look();
    std::vector<LightingModes> phases{Shown()};
    std::optional<View> night;
    bool starsAtNight = false, starsByDay = false;
    const float start = Time::Now();
    while (Time::Now() - start < 12.5f) {
        AdvanceFrames(1);
        if (Shown() != phases.back()) phases.push_back(Shown());
        const bool stars = day->Stars->IsPlaying();
        if (Shown() == LightingModes::Night) starsAtNight = stars;
        if (Shown() == LightingModes::Day) starsByDay = starsByDay || stars;
        if (!night && Shown() == LightingModes::Night && day->SunAngle > 260) night = Look();
    }
    EXPECT_THAT(phases, ElementsAre(LightingModes::Day, LightingModes::DawnDusk, LightingModes::Night,
                                    LightingModes::DawnDusk, LightingModes::Day));
    EXPECT_TRUE(starsAtNight);
    EXPECT_FALSE(starsByDay);
    ASSERT_TRUE(night);
    EXPECT_LT(night->Brightness, noon.Brightness * 0.7f) << "the night is darker";
    EXPECT_GT(night->Brightness, 0.12f) << "yet the street stays legible";
    const int lit = night->Glowing - noon.Glowing;
    EXPECT_GT(lit, 120) << "windows light up at night";
    const View morning = Look();
    EXPECT_LT(morning.Glowing - noon.Glowing, lit / 5) << "and go dark in the morning";
}

// Seen from the street at night, a drifting cloud is a soft veil a little lighter than the sky: no face of it is
// lit brighter than another, as they would be on a solid grey body.
TEST_F(CityDay, CloudsAtNightAreSoftVeilsNotShadedBodies) {
    ASSERT_TRUE(AdvanceUntil([&] { return Shown() == LightingModes::Night && day->SunAngle > 240; }, 12));
    const Ref<CloudSpawner> spawner = FindInScene<CloudSpawner>();
    ASSERT_TRUE(spawner && !spawner->CloudsPool_Spawned.empty());
    const Vec3 cloud = spawner->CloudsPool_Spawned.front()->GetTransform().Position();
    Transform& eye = Camera::Main()->GetTransform();
    const Vec3 from = cloud + Normalized(Vec3(0.3f, -0.4f, 1)) * 90.0f;
    eye.SetPose(from, LookRotation(cloud - from));

    const Harness::Picture picture = Harness::Picture::Draw(1280, 720);
    picture.Save("pictures/night-cloud.png");
    std::vector<float> brightness;
    for (int j = -6; j <= 6; ++j) {
        for (int i = -6; i <= 6; ++i) {
            const Color c = picture.AtViewport(0.5f + 0.006f * i, 0.5f + 0.01f * j);
            brightness.push_back(0.3f * c.R + 0.59f * c.G + 0.11f * c.B);
        }
    }
    std::ranges::sort(brightness);
    const float low = brightness[brightness.size() / 10], high = brightness[brightness.size() * 9 / 10];
    const float median = brightness[brightness.size() / 2];
    EXPECT_LT(high - low, 0.04f) << "evenly dim, not shaded face by face";
    EXPECT_LT(median, 0.3f) << "darker than a lit body";
    EXPECT_GT(median, 0.08f) << "yet it shows against the sky";
}

}  // namespace
}  // namespace Game
