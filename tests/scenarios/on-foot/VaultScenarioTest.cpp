#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

TEST_F(OnFootScene, HeVaultsAOnePointTwoMetreWall) {
    AddBlock("Wall", {0, 0.6f, 6.15f}, {6, 1.2f, 0.3f}, Layer::SimpleStaticObject);
    hands.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return Position().z > 3.5f; }, 5)) << "he runs towards the wall";
    hands.TapKey(Key::Space);
    float highest = 0;
    const bool across = AdvanceUntil(
        [&] {
            highest = std::max(highest, Position().y);
            return Position().z > 9;
        },
        5);
    hands.ReleaseKey(Key::W);
    AdvanceSeconds(1);
    EXPECT_NEAR(highest, 1.3f, 0.15f) << "over the top of the wall, not through it";
    EXPECT_TRUE(across) << "on the far side, at z " << Position().z;
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_EQ(player->Health.Current, player->Health.Max);
}

}  // namespace
}  // namespace Game::Scenarios
