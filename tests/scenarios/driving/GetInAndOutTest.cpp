#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/scenarios/driving/DrivingScene.h"

namespace Game::Scenarios {
namespace {

using GetInAndOut = DrivingScene;

TEST_F(GetInAndOut, FiftyRoundsOfGettingInAndOutLeaveCameraPanelAndHeroAsTheyBegan) {
    // The street stays empty, so that nobody walks between the hero and the door for fifty rounds.
    Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
    traffic.ClearVehicles();
    traffic.MaxCountPedestrians = 0;
    const Ref<CameraManager::CameraMode> onFoot = CameraMode();
    const float healthBefore = player->Health.Current;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        WalkUpAndGetIn();
        ASSERT_EQ(OpenPanel(), ControlsType::Car);
        ASSERT_EQ(CameraMode()->Type(), Character::Modes::Type::ThirdPersonVehicle);
        GetOut();
        ASSERT_FALSE(interactions->inVehicle);
        ASSERT_TRUE(AdvanceUntil([&] { return GetInShown(); }, 8)) << "offered the car again";
    }
    EXPECT_EQ(CameraMode(), onFoot);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref<Transform>(&player->GetTransform()));
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    EXPECT_FALSE(player->GetTransform().Parent()) << "he stands on his own";
    EXPECT_TRUE(player->IsEnabled());
    EXPECT_FALSE(player->Find<RigidBody>()->IsKinematic());
    EXPECT_TRUE(player->Find<RigidBody>()->IsEnabled());
    EXPECT_FLOAT_EQ(player->Health.Current, healthBefore);
    EXPECT_NEAR(player->GetTransform().Up().y, 1, 1e-3f) << "upright";
    EXPECT_NEAR(player->GetTransform().Position().y, car->GetTransform().Position().y, 0.3f) << "on the sidewalk";
    EXPECT_FALSE(car->Controller()) << "the car is parked";
    int controllers = 0;
    SearchScene(Inactive::Skip, [&](SceneObject& object) {
        controllers += static_cast<int>(object.FindAll<Vehicle::VehicleController>().size());
        return false;
    });
    EXPECT_EQ(controllers, 0) << "every controller went back to its pool";
}

}  // namespace
}  // namespace Game::Scenarios
