/*
 * Checks the rotation helpers against the engine's conventions: x is pitch, y is yaw, z is roll,
 * in degrees and left-handed. Results are mostly compared by the angle between rotations or by
 * where they send a direction, because different Euler triples or quaternion signs can stand for
 * the same rotation.
 */
#include <gmock/gmock.h>

#include "engine/math/Math.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

using Harness::IsNear;

TEST(Rotation, AnglesFollowTheLeftHandedConventions) {
    EXPECT_THAT(FromEuler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right)) << "positive yaw turns right";
    EXPECT_THAT(FromEuler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down)) << "positive pitch looks down";
    EXPECT_THAT(FromEuler(0, 0, 90) * Axis::Right, IsNear(Axis::Up)) << "positive roll lifts the right side";
    // Applied z, x, y: the roll happens first, in the unturned frame.
    const Vec3 degrees(30, 50, 70);
    // In a quaternion product the rightmost factor acts first, so this rolls by 70, pitches by 30
    // and then yaws by 50.
    const Quat composed = AngleAxis(50, Axis::Up) * AngleAxis(30, Axis::Right) * AngleAxis(70, Axis::Forward);
    EXPECT_LT(AngleBetween(FromEuler(degrees), composed), 0.01f);
}

TEST(Rotation, EulerAnglesReadBackInTheZeroTo360Range) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 200, 350}, {0, 359.5f, 0}, {0, 0, 0}};
    for (Vec3 degrees : cases) {
        const Vec3 back = ToEuler(FromEuler(degrees));
        for (int axis = 0; axis < 3; ++axis) {
            // Zero is included and 360 is not, so an input of -10 may read back as 350.
            EXPECT_GE(back[axis], 0);
            EXPECT_LT(back[axis], 360);
        }
        EXPECT_LT(AngleBetween(FromEuler(back), FromEuler(degrees)), 0.01f) << degrees.x << " " << degrees.y;
    }
    // Straight down keeps the heading.
    EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(90, 40, 0))), FromEuler(90, 40, 0)), 0.05f);
}

TEST(Rotation, LookRotationHandlesDegenerateDirections) {
    EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
    EXPECT_THAT(LookRotation(Axis::Right) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));  // forward along up still points there
    // Opposite directions have no unique turning axis; a plain cross product would be zero here.
    EXPECT_THAT(RotationBetween(Axis::Forward, Axis::Back) * Axis::Forward, IsNear(Axis::Back));
    EXPECT_EQ(AngleAxis(30, Vec3(0)), NoRotation);
}

TEST(Rotation, BlendsTakeTheShortWayAndClamp) {
    const Quat a = FromEuler(0, 10, 0), b = FromEuler(0, 350, 0);
    // 10 and 350 degrees lie 20 apart across 0, so half way is 0; the long way round would give
    // 180.
    EXPECT_NEAR(AngleBetween(Slerp(a, b, 0.5f), NoRotation), 0, 0.01f);
    // Negating a quaternion leaves its rotation unchanged, so the blend must still take the short
    // way.
    EXPECT_NEAR(AngleBetween(Lerp(a, -b, 0.5f), NoRotation), 0, 0.01f);
    // Unclamped, a factor of 2 would run past 350 to 330.
    EXPECT_LT(AngleBetween(Slerp(a, b, 2), b), 0.01f);
    EXPECT_NEAR(AngleBetween(RotateTowards(NoRotation, FromEuler(0, 90, 0), 30), NoRotation), 30, 0.01f);
}

}  // namespace
}  // namespace Engine
