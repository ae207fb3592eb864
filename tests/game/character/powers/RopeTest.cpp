/*
 * Checks the rope in three layers: the points of its coil, the strength of its pull, and the
 * states a shot runs through over time. The first two are plain calculations and need no world.
 * The last hangs a rope and its line renderer in a scene, shoots once and looks in at moments
 * chosen to fall inside each phase.
 */
#include <gmock/gmock.h>

#include "engine/render/LineRenderer.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/powers/Rope.h"
#include "tests/support/WorldTest.h"

namespace Game::RopeNamespace {
namespace {

using Harness::IsNear;

TEST(RopeCoil, SpiralsTenPointsATurnDownToTheAxisAndEndsOnTheTarget) {
    struct Case {
        float distance;
        std::size_t points;  ///< The start, one for each step of the coil, and the target.
    };
    // Steps of 0.1 m give 5 / 0.1 = 50 coil points plus the two ends, so 52. The coil is no longer
    // than 20 m, so 20 m and 35 m both give 200 + 2.
    for (const Case& c : {Case{5, 52}, Case{20, 202}, Case{35, 202}}) {
        RopePointsMaker maker(0.6283185f, 0.1f, 20, 0.1f);
        const std::vector<Vec3>& points = maker.CreateCurve(c.distance);
        ASSERT_EQ(points.size(), c.points) << c.distance;
        EXPECT_THAT(points.front(), IsNear(Vec3(0)));
        EXPECT_THAT(points.back(), IsNear(Vec3(0, 0, c.distance))) << "the end lies on the target";
        const float coil = std::min(c.distance, 20.0f);
        EXPECT_NEAR(Length(Vec2(points[1])), std::tan(0.1f / 20) * (coil - 0.1f), 1e-4f) << "widest at the hand";
        // Points 1 and 11 are ten steps apart, so they must lie at the same angle round the axis.
        EXPECT_NEAR(std::atan2(points[11].y, points[11].x), std::atan2(points[1].y, points[1].x), 1e-3f)
            << "ten points to a turn";
        const std::vector<Vec3> straight = maker.straighteningPoints(1);
        EXPECT_THAT(straight[1], IsNear(Vec3(0, 0, points[1].z))) << "straightened onto the axis";
    }
}

TEST(RopePull, IsStrongestAtFiftyMetresAndPushesBeyondAHundred) {
    EXPECT_FLOAT_EQ(AnimationController::ForceScale(50), 24);
    EXPECT_FLOAT_EQ(AnimationController::ForceScale(100), -1);
    EXPECT_GT(AnimationController::ForceScale(10), 0);
    EXPECT_LT(AnimationController::ForceScale(101), 0) << "farther than about 99 the yank pushes away";
}

class RopeLine : public Harness::WorldTest {
protected:
    RopeLine() {
        SceneObject& hand = SceneObject::Create("Hand");
        SceneObject& line = SceneObject::Create("Rope");
        lr = &line.Add<LineRenderer>();
        rope = &line.Add<Rope>();
        rope->lr = *lr;
        rope->HookPlaceholder = hand.GetTransform();
        AdvanceFrames(1);
    }
    LineRenderer* lr = nullptr;
    Rope* rope = nullptr;
};

TEST_F(RopeLine, AShotWithinAMetreDoesNothing) {
    rope->ShootTarget({0, 0, 0.9f}, 0.2f, 0.2f);
    AdvanceFrames(1);
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeLine, AHitCoilsOutStraightensAndStaysOnTheTargetUntilTakenDown) {
    rope->ShootTarget({0, 0, 12}, 0.5f, 0.5f);
    EXPECT_TRUE(rope->RopeEnabled());
    // Half of the 0.5 s flight; the wide bounds on the progress leave room for whole frames.
    AdvanceSeconds(0.25);
    EXPECT_EQ(rope->state, State::increasing);
    EXPECT_GT(rope->Progress(), 0.2f);
    EXPECT_LT(rope->Progress(), 0.8f) << "half way out";
    // 1.25 s in all, past both phases of 0.5 s, yet the rope stays up until it is disabled.
    AdvanceSeconds(1);
    EXPECT_EQ(rope->state, State::decreasing) << "attached";
    ASSERT_EQ(lr->Positions.size(), 2u);
    EXPECT_THAT(lr->Positions[1], IsNear({0, 0, 12}, 0.01f));
    rope->Disable();
    EXPECT_FALSE(rope->RopeEnabled());
}

TEST_F(RopeLine, AMissFliesOutAlongTheShotAndRetractsInATenthOfASecond) {
    rope->ShootFail({1, 0, 0}, 30, 0.2f, 0.2f);
    EXPECT_THAT(rope->target(), IsNear({30, 0, 0}, 0.01f));
    // The two phases end at 0.4 s and the retraction at 0.5 s, so 0.45 s falls inside it and 0.6 s
    // after it.
    AdvanceSeconds(0.45);
    EXPECT_EQ(rope->state, State::dragDecreasing);
    AdvanceSeconds(0.15);
    EXPECT_EQ(rope->state, State::disabled);
    EXPECT_FALSE(rope->RopeEnabled());
}

}  // namespace
}  // namespace Game::RopeNamespace
