#include <gmock/gmock.h>

#include "game/vehicles/traffic/TrafficLight.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using Color = TrafficLightColor;

class TrafficLights : public Harness::WorldTest {
protected:
    TrafficLights() { FramesPerSecond = 50; }

    /// A light with phases of red 10 s, yellow 2 s and green 10 s, one lamp object each, switched on now.
    TrafficLight& Light(bool redFirst) {
        SceneObject& object = SceneObject::Create("Light");
        object.SetActive(false);
        TrafficLight& light = object.Add<TrafficLight>();
        light.RedFirst = redFirst;
        const float times[] = {10, 2, 10};
        for (int k = 0; k < 3; ++k) {
            SceneObject& lamp = object.AddChild(fmt::format("Lamp {}", k));
            light.LightAndObjects[k] = {static_cast<Color>(k), times[k], {&lamp}};
        }
        object.SetActive(true);
        return light;
    }

    /// The colours shown over the next `seconds`, each once as it comes.
    std::vector<std::pair<Color, float>> Sequence(const TrafficLight& light, float seconds) {
        std::vector<std::pair<Color, float>> shown;
        const float start = Time::Now();
        for (int step = 0; step < static_cast<int>(seconds * 50); ++step) {
            if (shown.empty() || shown.back().first != light.CurrentLight())
                shown.emplace_back(light.CurrentLight(), Time::Now() - start);
            AdvanceFrames(1);
        }
        return shown;
    }
};

TEST_F(TrafficLights, RedFirstRunsRedYellowGreenWithTheEndsAtFullLength) {
    const TrafficLight& light = Light(true);
    const auto shown = Sequence(light, 40);
    ASSERT_GE(shown.size(), 5u);
    const Color order[] = {Color::Red, Color::Yellow, Color::Green, Color::Yellow, Color::Red};
    const float starts[] = {0, 5, 7, 17, 19};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(shown[k].first, order[k]) << k;
        EXPECT_NEAR(shown[k].second, starts[k], 0.05f) << k;
    }
    // At 40 s it is back at green, whose lamp alone shows.
    EXPECT_EQ(light.CurrentLight(), Color::Green);
    EXPECT_TRUE(light.LightAndObjects[2].Objects[0]->IsActive());
    EXPECT_FALSE(light.LightAndObjects[0].Objects[0]->IsActive());
}

TEST_F(TrafficLights, TheMirrorLightStartsGreenAndOneSwitchedOnLaterJoinsTheCycle) {
    EXPECT_EQ(Light(false).CurrentLight(), Color::Green);
    AdvanceSeconds(17);
    const TrafficLight& late = Light(true);
    EXPECT_EQ(late.CurrentLight(), Color::Yellow);
    EXPECT_NEAR(late.TimeLeft(), 2, 0.05f);
}

TEST_F(TrafficLights, LightsSwitchedOnPartWayThroughAnEndColourStayInStepWithTheOthers) {
    const TrafficLight& early = Light(true);
    const TrafficLight& crossing = Light(false);
    AdvanceSeconds(10);  // two seconds before the turn in the middle of green, and of red on the crossing street
    const TrafficLight& late = Light(true);
    const TrafficLight& lateCrossing = Light(false);
    for (int step = 0; step < 60 * 50; ++step) {
        ASSERT_EQ(late.CurrentLight(), early.CurrentLight()) << "at " << Time::Now() << " s";
        ASSERT_EQ(lateCrossing.CurrentLight(), crossing.CurrentLight()) << "at " << Time::Now() << " s";
        ASSERT_FALSE(late.CurrentLight() == Color::Green && lateCrossing.CurrentLight() == Color::Green);
        AdvanceFrames(1);
    }
}

}  // namespace
}  // namespace Game::Traffic
