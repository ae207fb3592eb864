#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/CarConfig.h"
#include "game/camera/modes/VehicleCameraMode.h"
#include "tests/support/WorldTest.h"

namespace Game::GlobalComponent {
namespace {

/// Carries its object along at a steady velocity, one physics step at a time, as a driven vehicle moves.
class Cruise final : public Component {
public:
    Vec3 Velocity;  ///< Metres a second.

private:
    void OnPhysicsStep() override { GetTransform().SetPosition(GetTransform().Position() + Velocity * Time::Delta()); }
};

class VehicleModeTest : public Harness::WorldTest {
protected:
    VehicleModeTest() {
        SceneObject& walker = SceneObject::Create("Walker");
        Content::Camera::MakeCameraRig(walker.GetTransform());
        AdvanceFrames(2);
    }

    /// A vehicle at the origin that the camera is pointed at, as a controller points it; the camera comes from the
    /// start mode, as from a player who has just got in.
    SceneObject& Drive(Vec3 velocity, const AdjustCameraOffsets* offsets = nullptr) {
        CameraManager::Instance()->ResetCameraMode();
        SceneObject& vehicle = SceneObject::Create("Vehicle");
        vehicle.Add<Cruise>().Velocity = velocity;
        if (offsets) vehicle.Add<AdjustCameraOffsets>(*offsets);
        CameraManager& camera = *CameraManager::Instance();
        camera.SetCameraTarget(&vehicle.GetTransform());
        camera.SetMode(Character::Modes::Type::ThirdPersonVehicle);
        return vehicle;
    }

    VehicleCameraMode& Mode() const {
        return *CameraManager::Instance()->GetCurrentCameraMode().As<VehicleCameraMode>();
    }
};

TEST_F(VehicleModeTest, SpeedPushesTheCameraBackUpToTheVehiclesLimitAndAParkedOneHasNone) {
    Drive(Vec3(0));
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Mode().RollbackDistance(), 0) << "parked";

    Drive({0, 0, 20});
    AdvanceSeconds(1);
    EXPECT_NEAR(Mode().RollbackDistance(), Mode().maxDistanceOffset, 1e-3f) << "the class limit of 3 m";
    EXPECT_FLOAT_EQ(Mode().maxDistanceOffset, 3);

    AdjustCameraOffsets tight;
    tight.maxDistance = 1;
    tight.distanceOffset = tight.hieghtOffset = 1;
    Drive({0, 0, 20}, &tight);
    AdvanceSeconds(1);
    EXPECT_NEAR(Mode().RollbackDistance(), 1, 1e-3f) << "this vehicle allows 1 m";

    Drive({0, 0, 20});
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Mode().maxDistanceOffset, 1) << "a vehicle without offsets keeps the last vehicle's";
    EXPECT_FLOAT_EQ(Mode().distanceOffset, 1);
}

TEST_F(VehicleModeTest, TheCameraSitsBehindAndAboveTheVehicleAndFollowsIt) {
    SceneObject& vehicle = Drive({0, 0, 10});
    AdvanceSeconds(2);
    const Vec3 camera = FindInScene<Camera>()->GetTransform().Position();
    const Vec3 at = vehicle.GetTransform().Position();
    EXPECT_LT(camera.z, at.z - 4) << "behind";
    EXPECT_GT(camera.y, at.y + 1) << "above";
    EXPECT_NEAR(camera.x, at.x, 0.5f);
}

TEST_F(VehicleModeTest, WithADeadZoneTheRollBackFollowsTheVehiclesOwnSpeed) {
    Drive(Vec3(0));
    Character::Config::CarConfig& set = *Mode().GetObject().Find<Character::Config::CarConfig>();
    set.SetVector2("Default", "DeadZone", 1.5f, 1.5f);
    const float speed = 4;  // m/s, slow enough that the roll-back stays short of its limit
    Drive({0, 0, speed});
    AdvanceSeconds(2);
    const float expected =
        set.GetFloat("Default", "Distance") * std::clamp(set.GetFloat("Default", "SpeedRollback") * speed, 0.0f, 1.0f);
    ASSERT_LT(expected, Mode().maxDistanceOffset);
    EXPECT_NEAR(Mode().RollbackDistance(), expected, 0.05f) << "as fast as the vehicle goes, not as far as it got";
}

}  // namespace
}  // namespace Game::GlobalComponent
