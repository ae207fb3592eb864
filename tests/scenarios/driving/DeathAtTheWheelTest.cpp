/*
 * Kills the hero in the seat with one hit, then follows him through the death screen, his return
 * on foot and a walk with the stick. The steps share one scene and build on each other, so the
 * ASSERT lines end the test where later checks would mean nothing.
 */
#include "tests/scenarios/driving/DrivingScene.h"

namespace Game::Scenarios {
namespace {

using DeathAtTheWheel = DrivingScene;

// A path that finds no object counts as not shown, the same as one switched off.
bool ScreenShows(std::string_view path) {
    const Ref<SceneObject> object = FindObject("UI/Canvas/Game/" + std::string(path));
    return object && object->IsSwitchedOn();
}

TEST_F(DeathAtTheWheel, KilledInTheCarHeSeesTheDeathScreenAndRisesOnFootWithControlsThatMoveAndStopHim) {
    WalkUpAndGetIn();
    player->OnHit(DamageType::Bullet, nullptr, 10'000, player->GetTransform().Position(), Vec3(0, 0, 1));
    ASSERT_TRUE(player->Dead);
    AdvanceSeconds(1);
    EXPECT_TRUE(ScreenShows("DeadPanel")) << "the death screen stays up while he lies there";
    EXPECT_FALSE(GetInShown()) << "and offers no way back into the car";

    ASSERT_TRUE(AdvanceUntil([&] { return !player->Dead; }, 12));
    AdvanceSeconds(0.5);
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    EXPECT_TRUE(ScreenShows("Controls/Character")) << "he rises with the on-foot controls";
    EXPECT_FALSE(ScreenShows("Controls/Car"));

    const Vec3 from = player->GetTransform().Position();
    HoldStick({0, 1});
    AdvanceSeconds(1.5);
    EXPECT_GT(Length(Flat(player->GetTransform().Position() - from)), 2) << "the stick walks him";
    ReleaseStick();
    AdvanceSeconds(0.5);
    // Taken half a second after the release, so slowing down is not counted; only drift beyond
    // this point is.
    const Vec3 lifted = player->GetTransform().Position();
    AdvanceSeconds(0.5);
    EXPECT_LT(Length(Flat(player->GetTransform().Position() - lifted)), 0.2f) << "and the lifted thumb stops him";
}

}  // namespace
}  // namespace Game::Scenarios
