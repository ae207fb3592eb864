#include <gmock/gmock.h>

#include "content/camera/CameraVolumes.h"
#include "engine/render/Camera.h"
#include "game/camera/events/CameraEvent.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

/// The hero on open ground facing +z, with a camera volume across his way from 6 to 16 m ahead that draws the camera
/// in to 1.5 m.
class CameraVolumeAhead : public OnFootScene {
protected:
    CameraVolumeAhead() {
        Content::Camera::MakeCameraVolume("Narrow passage", Bounds{{-10, 0, 6}, {10, 4, 16}}, "Distance", 1.5f, 0.5f);
        camera = &*FindInScene<Camera>();
        AdvanceSeconds(0.5);
    }

    /// Metres from the camera to the point it looks at over the hero's head.
    float CameraDistance() const { return Distance(camera->GetTransform().Position(), Position() + Vec3(0, 1.5f, 0)); }

    /// Runs ahead until his feet are past `z`, then stands while the camera settles.
    void RunTo(float z) {
        hands.PressKey(Key::W);
        (void)AdvanceUntil([&] { return Position().z > z; }, 8);
        hands.ReleaseKey(Key::W);
        AdvanceSeconds(2);
    }

    Camera* camera = nullptr;
};

TEST_F(CameraVolumeAhead, WalkingInDrawsTheCameraInAndWalkingOutGivesTheDistanceBack) {
    const float outside = CameraDistance();
    ASSERT_GT(outside, 2.5f);
    RunTo(9);
    ASSERT_LT(Position().z, 15) << "he stopped inside";
    EXPECT_NEAR(CameraDistance(), 1.5f, 0.3f);
    RunTo(19);
    EXPECT_NEAR(CameraDistance(), outside, 0.3f);
}

}  // namespace
}  // namespace Game::Scenarios
