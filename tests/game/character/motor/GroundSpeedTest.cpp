/*
 * Measures how fast the hero really travels for a given stick, and that he stops, turns and keeps
 * his speed at other frame rates. Each speed test first lets him reach a steady gait and only then
 * takes the start position, so the start-up doesn't lower the average.
 */
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

struct Gait {
    const char* Name;
    float Stick;  ///< Of full deflection, straight ahead.
    bool Sprint;
    float Forward;  ///< What the motor makes of it.
    float MetresPerSecond;
};

class GroundSpeed : public OnFoot, public testing::WithParamInterface<Gait> {};

TEST_P(GroundSpeed, ComesFromTheRootMotionOfTheGait) {
    const Gait gait = GetParam();
    Steer(Axis::Forward * gait.Stick, gait.Sprint);
    AdvanceSeconds(1.5);
    EXPECT_NEAR(motor->GetForwardAmount(), gait.Forward, 1e-4f);
    const Vec3 start = Position();
    AdvanceSeconds(2);
    const Vec3 travel = Position() - start;
    // The distance of two seconds is halved to get metres per second. The tolerance is 6 % of the
    // expected speed, for example about 0.11 for the walk at 1.8.
    EXPECT_NEAR(travel.z / 2, gait.MetresPerSecond, gait.MetresPerSecond * 0.06f);
    EXPECT_NEAR(travel.x, 0, 0.05f);
    EXPECT_NEAR(Position().y, 0, 0.03f) << "he keeps to the ground";
}

// Without sprint the stick gives 80 %; a sprint on the ground goes a tenth faster than its clip.
INSTANTIATE_TEST_SUITE_P(Gaits, GroundSpeed,
                         testing::Values(Gait{"Walk", 0.5f, false, 0.4f, 1.8f}, Gait{"Run", 1, false, 0.8f, 4.5f},
                                         Gait{"Sprint", 1, true, 1, 7 * 1.1f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OnFoot, StopsWithoutSlidingWhenTheStickIsLetGo) {
    Steer(Axis::Forward);
    AdvanceSeconds(2);
    Steer(Vec3(0));
    // The position is taken a tenth of a second after letting go, which leaves him that long to
    // brake; from then on he may not creep.
    AdvanceSeconds(0.1);
    const Vec3 stopped = Position();
    AdvanceSeconds(1);
    EXPECT_LT(Distance(Position(), stopped), 0.05f);
    EXPECT_LT(Length(Flat(Body().Velocity())), 0.05f);
}

TEST_F(OnFoot, TurnsTowardsWhereTheStickPoints) {
    Steer(Axis::Right);
    AdvanceSeconds(2);
    EXPECT_NEAR(hero->GetTransform().Forward().x, 1, 0.02f);
    EXPECT_GT(Position().x, 3);
}

class FrameRate : public OnFoot, public testing::WithParamInterface<double> {};

// Time is counted in physics steps and not in requested seconds, because frames of different
// length may hold a different number of steps. Dividing by the steps that really ran keeps that
// rounding out of the speed.
TEST_P(FrameRate, MakesNoDifferenceToHowFarHeRuns) {
    FramesPerSecond = GetParam();
    Steer(Axis::Forward);
    AdvanceSeconds(1);
    const Vec3 start = Position();
    const int steps = Time::StepCount();
    AdvanceSeconds(2);
    const float seconds = float(Time::StepCount() - steps) * Time::PhysicsStep;
    EXPECT_NEAR(Distance(Position(), start) / seconds, 4.5f, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate, testing::Values(20.0, 144.0));

}  // namespace
}  // namespace Game::Testing
