/*
 * Pins down the edge behaviour of the scalar, vector, bounds, random and noise helpers by calling
 * them with literal inputs and comparing the results. No world is set up. State passes between
 * calls in two places: SmoothDamp keeps its velocity in the caller's variable, and a RandomStream
 * moves on with its draws.
 */
#include <gmock/gmock.h>

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using Harness::IsNear;

TEST(Scalar, RoundingAndConversions) {
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; rounding away from
    // zero would give 3 and 4.
    EXPECT_EQ(Round(2.5f), 2);
    EXPECT_EQ(Round(3.5f), 4);
    EXPECT_EQ(Round(-2.5f), -2);
    // Casting a float outside the range of int is undefined in C++, so the helpers must clamp to
    // the limits, and turn NaN into 0.
    EXPECT_EQ(RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Lerp(0, 10, 2), 10);
    EXPECT_EQ(Lerp(0, 10, -1), 0);
    // The range from 3 to 3 has no width, so the plain formula would divide 2 by 0.
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
}

TEST(Scalar, AnglesWrap) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    // Half a turn either way comes out as +180, so the result does not depend on the sign of the
    // input.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(DeltaAngle(0, -180), 180);
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Repeat(-1, 360), 359);
    EXPECT_FLOAT_EQ(PingPong(3, 2), 1);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershoot) {
    float position = 0, velocity = 0, highest = 0;
    // 200 steps of 0.02 make 4 time units, many times the smoothing time of 0.3.
    for (int step = 0; step < 200; ++step) {
        position = SmoothDamp(position, 10, velocity, 0.3f, 0.02f);
        highest = std::max(highest, position);
    }
    EXPECT_NEAR(position, 10, 0.01f);
    EXPECT_LE(highest, 10);
    Vec3 velocity3(0);
    Vec3 point(0);
    for (int step = 0; step < 200; ++step) point = SmoothDamp(point, Vec3(3, 0, 4), velocity3, 0.3f, 0.02f, 2);
    EXPECT_THAT(point, IsNear(Vec3(3, 0, 4), 0.01f));
    EXPECT_EQ(SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0), 1) << "no time, no movement";
}

TEST(Vector, DegenerateInputsGiveZeroOrNothing) {
    EXPECT_EQ(Normalized(Vec3(0.000001f, 0, 0)), Vec3(0));
    EXPECT_THAT(Normalized(Vec3(0, 3, 4)), IsNear(Vec3(0, 0.6f, 0.8f)));
    EXPECT_EQ(AngleBetween(Vec3(0), Axis::Up), 0);
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90);
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Left, Axis::Up), -90);
    EXPECT_EQ(Project(Axis::Up, Vec3(0)), Vec3(0));
    EXPECT_THAT(RotateTowards(Vec3(0, 0, 2), Axis::Right, 90), IsNear(Vec3(2, 0, 0)));
    // Direction and length are blended apart: 45 degrees between the axes, and a length of 1.5
    // halfway from 1 to 2.
    EXPECT_THAT(Slerp(Vec3(0, 0, 1), Vec3(2, 0, 0), 0.5f), IsNear(Vec3(1.5f * 0.70710678f, 0, 1.5f * 0.70710678f)));
}

TEST(Bounds, TransformedBoxEnclosesTheTurnedBox) {
    const Bounds unit = Bounds::Around(Vec3(0), Vec3(2));
    const Mat4 turned = glm::translate(Mat4(1), Vec3(5, 0, 0)) * glm::mat4_cast(FromEuler(0, 45, 0));
    const Bounds moved = unit.Transformed(turned);
    EXPECT_THAT(moved.Center(), IsNear(Vec3(5, 0, 0)));
    // Turned by 45 degrees about y, the 2 by 2 footprint spans its diagonal, about 2.83, while the
    // height stays 2.
    EXPECT_THAT(moved.Size(), IsNear(Vec3(2 * std::sqrt(2.0f), 2, 2 * std::sqrt(2.0f)), 0.001f));
    EXPECT_TRUE(Bounds().Transformed(turned).IsEmpty());
}

TEST(Random, TheSameSeedGivesTheSameStreamAndRangesKeepTheirEnds) {
    RandomStream a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Value(), b.Value());
    bool sawBottom = false;
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper end, so this rolls 3, 4 or 5; the float range
        // below may return either end.
        const int roll = a.Range(3, 6);
        EXPECT_GE(roll, 3);
        EXPECT_LT(roll, 6);
        sawBottom |= roll == 3;
        const float f = a.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1);
        EXPECT_LE(f, 2);
    }
    EXPECT_TRUE(sawBottom);
    EXPECT_EQ(a.Range(5, 5), 5);
    std::vector<int> none;
    EXPECT_THROW(a.Pick(none), std::out_of_range);
}

TEST(Noise, IsSmoothAndBounded) {
    float previous = GradientNoise(0.3f, 0.7f);
    for (int i = 1; i < 1000; ++i) {
        const float value = GradientNoise(0.3f + i * 0.01f, 0.7f);
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 1);
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
}

}  // namespace
}  // namespace Engine
