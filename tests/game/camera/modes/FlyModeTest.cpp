#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/FlyCameraMode.h"
#include "tests/support/WorldTest.h"

namespace Game::GlobalComponent {
namespace {

/// Carries its object along a straight flight path at a steady velocity, facing the way it goes.
class Glider final : public Component {
public:
    Vec3 Velocity;  ///< Metres a second.

private:
    void OnPhysicsStep() override { GetTransform().SetPosition(GetTransform().Position() + Velocity * Time::Delta()); }
};

class FlyModeTest : public Harness::WorldTest {
protected:
    FlyModeTest() {
        SceneObject& walker = SceneObject::Create("Walker");
        Content::Camera::MakeCameraRig(walker.GetTransform());
        AdvanceFrames(2);
    }

    /// A body gliding from high up, and the camera switched to the flying mode as a glide switches it.
    SceneObject& Glide(Vec3 velocity) {
        SceneObject& body = SceneObject::Create("Body");
        body.GetTransform().SetPose({0, 200, 0}, LookRotation(Normalized(Flat(velocity))));
        body.Add<Glider>().Velocity = velocity;
        CameraManager& camera = *CameraManager::Instance();
        camera.SetCameraTarget(&body.GetTransform());
        camera.SetMode(Character::Modes::Type::Fly);
        return body;
    }
    FlyCameraMode& Mode() const { return *CameraManager::Instance()->GetCurrentCameraMode().As<FlyCameraMode>(); }
    static float DownPitch() { return Degrees(std::asin(-FindInScene<Camera>()->GetTransform().Forward().y)); }
    static float Yaw() {
        const Vec3 forward = FindInScene<Camera>()->GetTransform().Forward();
        return Degrees(std::atan2(forward.x, forward.z));
    }
};

TEST_F(FlyModeTest, TheCameraPitchesAlongTheFlightPathBehindTheBody) {
    const float slope = Radians(20);
    Glide(Vec3(0, -std::sin(slope), std::cos(slope)) * 15.0f);
    AdvanceSeconds(3);
    EXPECT_NEAR(DownPitch(), 20, 2) << "20 degrees below the horizon, as the glide goes down";
    EXPECT_NEAR(Yaw(), 0, 2) << "behind the body";
}

TEST_F(FlyModeTest, BelowTheTurningSpeedOnlyThePitchFollowsAndWithoutAutoResetNothingTurns) {
    const float slope = Radians(10);
    SceneObject& body = Glide(Vec3(0, std::sin(slope), std::cos(slope)) * 3.0f);
    AdvanceSeconds(1.5);
    // The body turns to fly along x, slower than the camera follows a heading.
    body.Find<Glider>()->Velocity = Vec3(std::cos(slope), std::sin(slope), 0) * 3.0f;
    AdvanceSeconds(3);
    EXPECT_NEAR(Yaw(), 0, 3) << "3 m/s is below the turning speed: the view keeps its heading";
    EXPECT_NEAR(DownPitch(), -10, 2) << "but climbs with the flight";

    Mode().Configuration()->SetBool("Default", "AutoReset", false);
    body.Find<Glider>()->Velocity = Vec3(0, -5, 0);
    const float before = DownPitch();
    AdvanceSeconds(2);
    EXPECT_NEAR(DownPitch(), before, 0.5f) << "auto-reset off: no turn at all";
}

TEST_F(FlyModeTest, SpeedPushesTheCameraBackWithoutACapAndEachFlightStartsFromTheShippedParameters) {
    Glide({0, 0, 40});
    AdvanceSeconds(1);
    const float distance = Mode().Parameter("Distance");
    EXPECT_NEAR(Mode().RollbackDistance(), distance * std::min(1.0f, Mode().Parameter("SpeedRollback") * 40), 0.05f);

    Mode().Configuration()->SetFloat("Default", "Distance", 9.0f);
    CameraManager::Instance()->ResetCameraMode();
    Glide({0, 0, 10});
    EXPECT_FLOAT_EQ(Mode().Parameter("Distance"), distance) << "reloaded when the next flight starts";
}

TEST_F(FlyModeTest, TheDeadZoneIsAnEllipseSeenFromTheCamera) {
    SceneObject& body = Glide({0, 0, 2});
    AdvanceSeconds(3);
    const auto lag = [&] {
        return body.GetTransform().Position().z - FindInScene<Camera>()->GetTransform().Position().z;
    };
    const float followed = lag();

    // Two metres wide, a third of a metre deep: flying straight away from the camera, the followed point trails the
    // body by the zone's depth, and by the averaging of the samples it follows then, but not by the zone's width.
    Mode().Configuration()->SetVector2("Default", "DeadZone", 2, 0.3f);
    AdvanceSeconds(3);
    EXPECT_GT(lag() - followed, 0.3f);
    EXPECT_LT(lag() - followed, 0.8f);
}

}  // namespace
}  // namespace Game::GlobalComponent
