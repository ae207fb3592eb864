/*
 * Checks that game time advances in fixed physics steps whatever the frame rate, and how a pause,
 * a long frame and the time scale affect it. Mover records the clocks from inside its two hooks,
 * so a test advances the world and then compares the records with the Time counters. Game time and
 * real time are checked separately, since the scale changes only the first.
 */
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

/// Moves at a steady speed in physics steps and keeps what the clocks said there and in frames.
class Mover : public Component {
public:
    float Distance = 0;
    std::vector<float> StepTimes;
    std::vector<float> FrameDeltas;

private:
    void OnPhysicsStep() override {
        EXPECT_TRUE(Time::InPhysicsStep());
        // A speed of 3 over 2 seconds gives the 6 expected below, however many frames that takes.
        Distance += 3 * Time::Delta();
        StepTimes.push_back(Time::Now());
    }
    void OnFrame() override {
        EXPECT_FALSE(Time::InPhysicsStep());
        FrameDeltas.push_back(Time::Delta());
    }
};

using Clocks = WorldTest;

TEST_F(Clocks, MovementIsTheSameAtAnyFrameRate) {
    for (double rate : {20.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        // Each rate needs a fresh world, as the step count and the clock are compared from zero.
        Restart();
        FramesPerSecond = rate;
        Mover& mover = SceneObject::Create("Mover").Add<Mover>();
        AdvanceSeconds(2);
        EXPECT_EQ(Time::StepCount(), 100);
        EXPECT_NEAR(mover.Distance, 6, 1e-4);
        EXPECT_NEAR(mover.StepTimes.back(), 2, 1e-4);
        EXPECT_FLOAT_EQ(mover.StepTimes[1] - mover.StepTimes[0], Time::PhysicsStep);
    }
}

TEST_F(Clocks, APausedGameTakesNoStepsWhileFramesRunWithZeroDelta) {
    Mover& mover = SceneObject::Create("Mover").Add<Mover>();
    AdvanceSeconds(0.5);
    const int steps = Time::StepCount();
    const float now = Time::Now();
    Time::SetScale(0);
    mover.FrameDeltas.clear();
    AdvanceSeconds(1);
    EXPECT_EQ(Time::StepCount(), steps);
    EXPECT_EQ(Time::Now(), now);
    // The frames still come at 60 a second, but each carries no game time.
    EXPECT_THAT(mover.FrameDeltas, testing::AllOf(testing::SizeIs(60), testing::Each(0.0f)));
    EXPECT_FLOAT_EQ(Time::RealDelta(), 1 / 60.0f);
    EXPECT_NEAR(Time::RealNow(), 1.5, 1e-4);
}

TEST_F(Clocks, ALongFrameCatchesUpAThirdOfASecondAtMost) {
    SceneObject::Create("Mover").Add<Mover>();
    World::Current().RunFrame(5);
    EXPECT_NEAR(Time::Now(), 1 / 3.0, 1e-5);
    // Only 1/3 of the 5 seconds is played: 16 steps of 0.02 make 0.32, and the remaining 0.0133 is
    // two thirds of a step.
    EXPECT_EQ(Time::StepCount(), 16);
    EXPECT_FLOAT_EQ(Time::RealNow(), 5);
    EXPECT_NEAR(Time::StepFraction(), (1 / 3.0 - 0.32) / 0.02, 1e-3);
}

TEST_F(Clocks, AHalfTimeScaleHalvesGameTimeAndSteps) {
    Time::SetScale(0.5f);
    AdvanceSeconds(2);
    EXPECT_NEAR(Time::Now(), 1, 1e-4);
    EXPECT_EQ(Time::StepCount(), 50);
    EXPECT_NEAR(Time::StepFraction(), 0, 1e-3);

    Time::SetScale(-1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("The time scale cannot be -1; it stays at 0.5"));
}

}  // namespace
}  // namespace Harness
