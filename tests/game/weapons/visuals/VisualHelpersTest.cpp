#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/weapons/visuals/MaterialHelpers.h"
#include "game/weapons/visuals/MotionHelpers.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using VisualHelpers = Harness::WorldTest;

/// Degrees of yaw the object has turned, in 0..360.
float Yaw(const SceneObject& object) {
    return object.GetTransform().EulerAngles().y;
}

TEST_F(VisualHelpers, APerFrameTurnGoesWithTheFrameRateWhileTheTimedTurnsDoNot) {
    struct Case {
        double Fps;
        float PerFrameYaw, TimedYaw;
    };
    for (const Case& c : {Case{30, 30, 350}, Case{60, 60, 350}}) {
        FramesPerSecond = c.Fps;
        SceneObject& perFrame = SceneObject::Create("PerFrame");
        perFrame.Add<RotateObject>().speed = 1;
        SceneObject& timed = SceneObject::Create("Timed");
        timed.Add<RotateGO>().speed = 10;
        AdvanceSeconds(1);
        EXPECT_NEAR(Yaw(perFrame), c.PerFrameYaw, 1.5f) << c.Fps << " frames a second";
        EXPECT_NEAR(Yaw(timed), c.TimedYaw, 0.5f) << "turned back by ten degrees whatever the frame rate";
        DestroyNow(perFrame);
        DestroyNow(timed);
    }
}

TEST_F(VisualHelpers, ADanglingPartPulledFarOutSnapsBackToItsFirstDistanceAlongTheSameLine) {
    SceneObject& parent = SceneObject::Create("Body");
    SceneObject& part = parent.AddChild("Part", {0, 0, 1});
    part.Add<RigidBody>().SetUsesGravity(false);
    part.Add<SphereCollider>().SetRadius(0.1f);
    part.Add<RigidBodySlowDown>();
    AdvanceFrames(2);
    part.GetTransform().SetPosition({0, 1.6f * 0.6f, 1.6f * 0.8f});
    AdvanceFrames(1);
    EXPECT_THAT(part.GetTransform().Position(), Harness::IsNear({0, 0.6f, 0.8f}, 0.02f));
}

TEST_F(VisualHelpers, AMaterialFadesInFromClearAndStaysWhereItIsAfterThreeSeconds) {
    SceneObject& object = SceneObject::Create("Sign");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.SharedMaterial = Material::Make(Colors::White, "Sign");
    object.Add<MaterialAlphaControl>();
    AdvanceFrames(1);
    EXPECT_LT(renderer.SharedMaterial->BaseColor.A, 0.3f) << "from clear";
    AdvanceSeconds(3.2);
    const float settled = renderer.SharedMaterial->BaseColor.A;
    EXPECT_GT(settled, 0.99f);
    renderer.SharedMaterial->BaseColor.A = 0.5f;
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial->BaseColor.A, 0.5f) << "left alone once the fade is over";
}

}  // namespace
}  // namespace Game
