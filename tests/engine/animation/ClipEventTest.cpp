/*
 * Plays short looping clips on a body and counts how often their events reach component methods,
 * at frame rates from 144 a second down to one frame in two seconds. SetUp binds event names to
 * methods and gives the animator its graph; advancing the world then raises counters on the
 * components. The tests compare those counters with what the clock says is due.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationEvents.h"
#include "tests/engine/animation/Rig.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Engine;
using namespace Fixture;

class Feet final : public Component {
public:
    int Steps = 0;
    std::vector<int> Sides;

    void Step() { ++Steps; }
    void Land(const ClipEvent& event) { Sides.push_back(event.Int); }
};

class Clumsy final : public Component {
public:
    void Trip() { throw std::runtime_error("tripped"); }
};

class ClipEvents : public Harness::WorldTest {
protected:
    SceneObject& body = MakeBody();
    Feet& feet = body.Add<Feet>();
    Animator& animator = body.Add<Animator>();

    void SetUp() override {
        AnimationEvents::Register("Step", &Feet::Step);
        AnimationEvents::Register("Land", &Feet::Land);
        AnimationEvents::Register("Trip", &Clumsy::Trip);
        // Half a second a pass, a step a quarter into it.
        auto run = MakeClip("Run", 0.5f, true);
        run->Events = {{.Time = 0.125f, .Name = "Step"}, {.Time = 0.375f, .Name = "Land", .Int = 1}};
        auto graph = std::make_shared<AnimatorGraph>();
        graph->AddLayer("Base").AddState("Run", run);
        animator.SetGraph(graph);
    }

    /// Passes begun by now whose moment has come.
    static int Due(float moment) { return static_cast<int>(std::floor((Time::Now() - moment) / 0.5f)) + 1; }
};

TEST_F(ClipEvents, EachFiresOncePerPassHoweverLongTheFrame) {
    // Counters and clock both run on from rate to rate, so each check covers all the time so far:
    // after the first 2 seconds Due(0.125f) is floor(3.75) + 1 = 4.
    for (const double rate : {144.0, 60.0, 20.0, 3.0, 0.5}) {
        FramesPerSecond = rate;
        // At 0.5 frames a second a single frame spans 2 seconds, or four passes; 4 seconds give
        // two such frames.
        AdvanceSeconds(rate < 1 ? 4 : 2);
        EXPECT_EQ(feet.Steps, Due(0.125f)) << rate << " frames a second";
        EXPECT_EQ(static_cast<int>(feet.Sides.size()), Due(0.375f)) << rate << " frames a second";
    }
    EXPECT_THAT(feet.Sides, testing::Each(1)) << "The event's values reach the method";
}

TEST_F(ClipEvents, CallOnlyRunningComponentsOfTheAnimatedObject) {
    Feet& elsewhere = SceneObject::Create("Elsewhere").Add<Feet>();
    Feet& second = body.Add<Feet>();
    second.SetEnabled(false);
    AdvanceSeconds(1);
    // Without a call here the zeros below would prove nothing.
    EXPECT_GT(feet.Steps, 0);
    EXPECT_EQ(second.Steps, 0);
    EXPECT_EQ(elsewhere.Steps, 0);
}

TEST_F(ClipEvents, AFailingMethodEndsOnlyItsOwnCall) {
    auto stumble = MakeClip("Stumble", 0.5f, true);
    stumble->Events = {{.Time = 0.1f, .Name = "Trip"}, {.Time = 0.2f, .Name = "Step"}};
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddLayer("Base").AddState("Stumble", stumble);
    animator.SetGraph(graph);
    body.Add<Clumsy>();

    // Long enough for both events but shorter than a pass, so each comes up once. Step follows
    // Trip and so shows that the exception did not stop it.
    AdvanceSeconds(0.3);
    EXPECT_EQ(feet.Steps, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tripped")));
}

}  // namespace
