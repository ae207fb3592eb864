/*
 * Checks the camera helpers: easing curves, angle conversions, the camera root and its singletons,
 * ring meshes and cursor locking. The maths and mesh tests run without a world, while those that
 * need scene objects use the CameraRoot fixture. The root is found or made on request, and
 * singletons are looked up beneath it before one is created.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/camera/CameraInstance.h"
#include "game/core/camera/CursorLocking.h"
#include "game/core/camera/Interpolation.h"
#include "game/core/camera/Math.h"
#include "game/core/camera/RingPrimitive.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

using Harness::IsNear;

struct EasingCase {
    const char* Name;
    // A plain function pointer, so each template must be named with its float type in the table.
    float (*Ease)(float, float, float);
    float T;
    float Expected;
};

TEST(Interpolation, EasingCurvesGiveTheirWeightsAndNeverClamp) {
    // All cases run from 0 to 10, so the expected value is ten times the weight. LerpS at 0.25
    // weighs 3 * 0.0625 - 2 * 0.015625 = 0.15625. LerpS3 runs backwards, from 10 at 0 to 0 at 1,
    // and the times 1.5 and 2 show that nothing is clamped.
    const EasingCase cases[] = {
        {"Lerp", Interpolation::Lerp<float>, 0.5f, 5},         {"Lerp", Interpolation::Lerp<float>, 1.5f, 15},
        {"LerpS", Interpolation::LerpS<float>, 0.5f, 5},       {"LerpS", Interpolation::LerpS<float>, 0.25f, 1.5625f},
        {"LerpS2", Interpolation::LerpS2<float>, 0.5f, 6.25f}, {"LerpS2", Interpolation::LerpS2<float>, 1, 10},
        {"LerpS3", Interpolation::LerpS3<float>, 0.5f, 3.75f}, {"LerpS3", Interpolation::LerpS3<float>, 0, 10},
        {"LerpS3", Interpolation::LerpS3<float>, 1, 0},        {"LerpS2", Interpolation::LerpS2<float>, 2, -20},
    };
    for (const EasingCase& test : cases) {
        EXPECT_FLOAT_EQ(test.Ease(0, 10, test.T), test.Expected) << test.Name << " at " << test.T;
    }
    // A vector is eased by component with one weight, here 0.625.
    EXPECT_THAT(Interpolation::LerpS2(Vec3(0), Vec3(10, 20, -10), 0.5f), IsNear({6.25f, 12.5f, -6.25f}));
}

TEST(CameraMath, SphericalAnglesAndDirectionsConvertBothWays) {
    // The directions have unit length because the angles carry no length to restore.
    const Vec3 directions[] = {{0, 0, 1}, {1, 0, 0}, Normalized(Vec3(-1, 2, -3)), Normalized(Vec3(0.3f, -0.9f, 0.1f))};
    for (const Vec3& direction : directions) {
        float yaw = 0, pitch = 0;
        Math::ToSpherical(direction, yaw, pitch);
        EXPECT_THAT(Math::ToCartesian(yaw, pitch), IsNear(direction, 1e-5f));
    }
    // Both start at 1, so a call that failed to write the zero pitch would show.
    float yaw = 1, pitch = 1;
    Math::ToSpherical({1, 0, 0}, yaw, pitch);
    EXPECT_FLOAT_EQ(yaw, std::numbers::pi_v<float> / 2);
    EXPECT_FLOAT_EQ(pitch, 0);

    // The height is dropped and the rest normalised: (3, 4) over 5 gives 0.6 and 0.8. With no
    // horizontal part the result is zero, not a division by zero.
    EXPECT_THAT(Math::VectorXZ({0, 5, 0}), IsNear(Vec3(0)));
    EXPECT_THAT(Math::VectorXZ({3, 5, 4}), IsNear({0.6f, 0, 0.8f}));

    Quat rolled = FromEuler(20, 50, 35);
    Math::CorrectRotationUp(rolled);
    EXPECT_NEAR(ToEuler(rolled).z, 0, 1e-3f) << "the roll is gone";
    EXPECT_THAT(rolled * Axis::Forward, IsNear(FromEuler(20, 50, 35) * Axis::Forward, 1e-5f)) << "the view is kept";
}

class CameraRoot : public Harness::WorldTest {};

class Hub final : public Component {};

TEST_F(CameraRoot, IsMadeOnceAndAgainAfterItIsDestroyedAndHoldsOneOfEachSingleton) {
    SceneObject& root = CameraInstance::GetCameraRoot();
    EXPECT_EQ(&CameraInstance::GetCameraRoot(), &root);
    EXPECT_EQ(FindAllInScene<Transform>().size(), 1u) << "one object in the scene";

    Hub& hub = CameraInstance::CreateInstance<Hub>("InputManager");
    // The type decides which instance is returned. The second name goes unused because a Hub
    // already exists.
    EXPECT_EQ(&CameraInstance::CreateInstance<Hub>("Other"), &hub);
    EXPECT_EQ(hub.Name(), "InputManager");
    EXPECT_EQ(hub.GetTransform().Parent().Get(), &root.GetTransform());

    Destroy(root);
    AdvanceFrames(1);
    SceneObject& again = CameraInstance::GetCameraRoot();
    EXPECT_EQ(again.Name(), "GameCamera");
    // The old Hub hung below the destroyed root, so the new root starts without one.
    EXPECT_FALSE(again.FindInChildren<Hub>());
}

TEST_F(CameraRoot, AnExistingGameCameraIsAdopted) {
    SceneObject& placed = SceneObject::Create("GameCamera");
    // A Hub that is already below the adopted root is returned with its own name, and no second
    // one is made.
    placed.AddChild("Controls").Add<Hub>();
    EXPECT_EQ(&CameraInstance::GetCameraRoot(), &placed);
    EXPECT_EQ(CameraInstance::CreateInstance<Hub>("InputManager").Name(), "Controls");
}

TEST(RingGeometry, ClampsItsSegmentsAndFacesAlongItsNormals) {
    // Segments are held between 3 and 100, and each brings two vertices and two triangles.
    const std::pair<int, int> segmentCounts[] = {{200, 100}, {1, 3}, {24, 24}};
    for (const auto& [asked, built] : segmentCounts) {
        Mesh mesh;
        RingPrimitive::GenerateGeometry(mesh, asked, 2, 1, 0.25f);
        EXPECT_EQ(mesh.VertexCount(), 2 * built) << asked;
        EXPECT_EQ(mesh.TriangleCount(), 2 * built) << asked;
        for (int t = 0; t < mesh.TriangleCount(); ++t) {
            const Vec3 a = mesh.Positions[mesh.Indices[3 * t]], b = mesh.Positions[mesh.Indices[3 * t + 1]],
                       c = mesh.Positions[mesh.Indices[3 * t + 2]];
            // A negative y in the cross product means that the winding faces down, which is why
            // Create has to turn the object.
            EXPECT_LT(Cross(b - a, c - a).y, 0) << "triangle " << t << " of " << built << " faces down";
        }
    }
    Mesh mesh;
    RingPrimitive::GenerateGeometry(mesh, 4, -3, 2, 150);
    EXPECT_THAT(mesh.Positions[2], IsNear({0, 0, 0})) << "a negative radius counts as 0";
    // The edge lies at 2 - 100 = -98. An unclamped width would put it at -148.
    EXPECT_THAT(mesh.Positions[1], IsNear({0, 0, -98})) << "the width is clamped to 100";
    EXPECT_EQ(mesh.Uvs[0], Vec2(0.5f, 0.5f)) << "no outer radius squeezes nothing";
}

TEST_F(CameraRoot, ARingObjectIsTurnedToFaceUp) {
    SceneObject& ring = RingPrimitive::Create(12, 1, 1, 0.1f, Colors::Green);
    EXPECT_EQ(ring.Name(), "DebugRing");
    const Ref<MeshRenderer> renderer = ring.Find<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_THAT(ring.GetTransform().Rotation() * Axis::Down, IsNear(Axis::Up, 1e-5f));
    // Generating again refills the mesh that the renderer already shows: 30 segments make 60
    // vertices.
    RingPrimitive::Generate(ring, 30, 1, 1, 0.1f);
    EXPECT_EQ(renderer->Mesh->VertexCount(), 60);
}

TEST_F(CameraRoot, CursorKeysAskForALockThatOnlyAWindowGrants) {
    CursorLocking& locking = SceneObject::Create("Cursor").Add<CursorLocking>();
    Harness::Fingers keys(*this);
    keys.TapKey(locking.LockKey);
    // LockCursor records the request and IsLocked whether it was granted, so the two differ here.
    EXPECT_TRUE(locking.LockCursor);
    EXPECT_FALSE(CursorLocking::IsLocked) << "no window, no lock";
    keys.TapKey(locking.UnlockKey);
    EXPECT_FALSE(locking.LockCursor);
    // The static call sets the request on the component in the scene.
    CursorLocking::Lock();
    EXPECT_TRUE(locking.LockCursor);
}

}  // namespace
}  // namespace Game
