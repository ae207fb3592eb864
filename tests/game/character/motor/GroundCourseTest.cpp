/*
 * Steers the hero along a winding route over rough ground and records how far his feet ever get
 * below the surface. After the last waypoint he has to come to rest on level ground.
 */
#include "tests/game/character/motor/MotorFixture.h"
#include "tests/game/character/motor/RoughCourse.h"

namespace Game::Testing {
namespace {

class GroundCourse : public OnFoot {
protected:
    GroundCourse() { RoughCourse::Build(); }
};

TEST_F(GroundCourse, HeNeverFallsThroughTheGroundWhileWeavingOverIt) {
    const Vec3 route[] = {{0, 0, 8}, {-8, 0, 16}, {6, 0, 24}, {0, 0, 30}, {0, 0, 52}, {0, 0, 60}};
    float deepest = 0;
    for (const Vec3& waypoint : route) {
        const bool reached = AdvanceUntil(
            [&] {
                // The direction is worked out anew at every check, so he heads for the waypoint
                // even after an obstacle has pushed him aside.
                Steer(Normalized(Flat(waypoint - Position())), true);
                // Negative when the feet are below the ground. Starting from 0, the minimum
                // ignores every height above it.
                deepest = std::min(deepest, Position().y - RoughCourse::GroundUnder(Position()));
                return Distance(Flat(Position()), waypoint) < 1;
            },
            15);
        ASSERT_TRUE(reached) << "stuck short of " << waypoint.x << ", " << waypoint.z << " at z " << Position().z;
    }
    EXPECT_GT(deepest, -0.1f) << "the feet never sink into the ground";
    Steer(Vec3(0));
    AdvanceSeconds(1);
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_TRUE(motor->AnimOnGround);
}

}  // namespace
}  // namespace Game::Testing
