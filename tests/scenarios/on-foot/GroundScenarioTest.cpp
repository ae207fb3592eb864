/*
 * Sprints the hero across the rough course and tracks how far his feet get below the ground under
 * them.
 */
#include "tests/game/character/motor/RoughCourse.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

using Testing::RoughCourse;

class RoughGround : public OnFootScene {
protected:
    RoughGround() { RoughCourse::Build(); }
};

TEST_F(RoughGround, HeNeverFallsThroughTheGround) {
    hands.PressKey(Key::LeftShift);
    hands.PressKey(Key::W);
    float deepest = 0;
    const bool across = AdvanceUntil(
        [&] {
            // Height above the ground, negative when he is below it. Starting from 0, the minimum
            // keeps only sinking and ignores the moments he is in the air.
            deepest = std::min(deepest, Position().y - RoughCourse::GroundUnder(Position()));
            return Position().z > 55;
        },
        20);
    hands.ReleaseKey(Key::W);
    hands.ReleaseKey(Key::LeftShift);
    ASSERT_TRUE(across) << "stuck at z " << Position().z;
    EXPECT_GT(deepest, -0.1f) << "his feet never sink into the ground";
    AdvanceSeconds(1);
    EXPECT_NEAR(Position().y, 0, 0.05f) << "standing after the drop";
}

}  // namespace
}  // namespace Game::Scenarios
