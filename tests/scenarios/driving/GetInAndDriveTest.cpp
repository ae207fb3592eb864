/*
 * Checks the state on both sides of boarding: the on-foot panel with no get-in button at first,
 * then the car panel, the vehicle camera and the hero parented to the car.
 */
#include "tests/scenarios/driving/DrivingScene.h"

namespace Game::Scenarios {
namespace {

using GetInAndDrive = DrivingScene;

TEST_F(GetInAndDrive, TheHeroWalksToTheParkedCarAndTakesTheWheel) {
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    EXPECT_FALSE(GetInShown());
    WalkUpAndGetIn();
    EXPECT_EQ(OpenPanel(), ControlsType::Car);
    EXPECT_EQ(CameraMode()->Type(), Character::Modes::Type::ThirdPersonVehicle);
    EXPECT_EQ(player->GetTransform().Parent(), Ref<Transform>(&car->GetTransform())) << "he sits in the car";
    EXPECT_FALSE(GetInShown());
}

}  // namespace
}  // namespace Game::Scenarios
