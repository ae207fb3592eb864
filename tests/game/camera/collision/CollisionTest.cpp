#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/core/Layers.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace Game {
namespace {

using ViewCollision::CollisionClass;

/// The rig with its occlusion service on the code's own parameters, and a pivot at head height looking along +z, so
/// the camera stands towards -z.
class Occlusion : public CameraRig {
protected:
    Occlusion()
        : resources(DataFolder() / "resources"),
          mode(AddMode(Type::ThirdPerson, {0, 1.6f, -5})),
          holder(root.AddChild("Collision")),
          set(holder.Add<Character::Config::CollisionConfig>()),
          service(holder.Add<CameraCollision>()) {
        Start(mode);
        AdvanceFrames(1);
    }

    /// Sets a parameter in both config modes and lets the set's own blend take it up: at once after the set's first
    /// quarter of a second, as a moving goal before.
    void Tune(const std::string& key, float value) {
        for (const char* configMode : {"Default", "Transformer"}) set.SetFloat(configMode, key, value);
        AdvanceSeconds(0.3);
    }

    BoxCollider& AddBox(std::string name, Vec3 centre, Vec3 size, std::shared_ptr<Material> material = nullptr) {
        SceneObject& box = SceneObject::Create(std::move(name));
        box.GetTransform().SetPosition(centre);
        box.Add<BoxCollider>().SetSize(size);
        if (material) box.Add<MeshRenderer>(Mesh::Box(size), std::move(material));
        return *box.Find<BoxCollider>();
    }

    /// A wall across the view whose near face lies `distance` behind the pivot.
    BoxCollider& AddWallBehind(float distance) { return AddBox("Wall", {0, 1.6f, -distance - 0.5f}, {10, 10, 1}); }

    /// The allowed distance for the camera wanted `distance` behind the pivot.
    float Allowed(float distance, Vec3 lookAt = pivot) {
        float fraction = 0, allowed = 0;
        service.ProcessCollision(lookAt, pivot, Axis::Forward, distance, fraction, allowed);
        return allowed;
    }

    /// An empty folder in place of the shipped resources, for as long as the test runs.
    struct OwnResources {
        explicit OwnResources(std::filesystem::path root) { Resources::SetRoot(std::move(root)); }
        ~OwnResources() { Resources::SetRoot({}); }
    };

    static constexpr Vec3 pivot{0, 1.6f, 0};
    OwnResources resources;
    PoseMode& mode;
    SceneObject& holder;
    Character::Config::CollisionConfig& set;
    CameraCollision& service;
};

TEST_F(Occlusion, TheCameraStopsShortOfAWallByTheToleranceButNeverCloserThanTheMinimum) {
    Tune("RaycastTolerance", 0.1f);
    BoxCollider& wall = AddWallBehind(3);
    EXPECT_NEAR(Allowed(5), 2.9f, 1e-3f);
    EXPECT_NEAR(Allowed(2), 2, 1e-3f);  // Beyond the wanted distance the wall does not matter.

    wall.GetTransform().SetPosition({0, 1.6f, -0.7f});
    EXPECT_NEAR(Allowed(5), 0.5f, 1e-3f);
}

TEST_F(Occlusion, ADisabledServiceAllowsEverythingButStillMovesTheNearPlane) {
    AddWallBehind(1);
    service.Enable(false);
    float fraction = 0, allowed = 0;
    service.ProcessCollision(pivot, pivot, Axis::Forward, 1.9f, fraction, allowed);
    EXPECT_EQ(fraction, 1);
    EXPECT_EQ(allowed, 1.9f);
    EXPECT_EQ(camera.NearClip, CameraCollision::LowDistanceNearClipPlanes);

    service.ControllCameraNearClipPlanes(2.0f);
    EXPECT_FLOAT_EQ(camera.NearClip, set.GetFloat("NearClipPlane"));
}

TEST_F(Occlusion, AnObstacleBetweenHeadAndLookPointPullsTheLookPointIn) {
    const Vec3 lookAt = pivot + Vec3(1, 0, 0);
    float fraction = 0, allowed = 0;
    service.ProcessCollision(lookAt, pivot, Axis::Forward, 3, fraction, allowed);
    EXPECT_EQ(fraction, 1);

    AddBox("Pole", pivot + Vec3(0.85f, 0, 0), {0.1f, 3, 3});  // Its near side is 0.8 m from the head.
    service.ProcessCollision(lookAt, pivot, Axis::Forward, 3, fraction, allowed);
    EXPECT_NEAR(fraction, 0.8f - 0.5f, 1e-3f);
}

TEST_F(Occlusion, CollidersAreClassedByTriggerTagsAndMarkers) {
    BoxCollider& plain = AddBox("Plain", {20, 0, 0}, Vec3(1));
    BoxCollider& trigger = AddBox("Trigger", {22, 0, 0}, Vec3(1));
    trigger.SetTrigger(true);
    trigger.GetObject().SetTag(Tags::CameraTransparent);
    BoxCollider& hero = AddBox("Hero", {24, 0, 0}, Vec3(1));
    hero.GetObject().SetTag(Tags::Player);
    BoxCollider& tree = AddBox("Tree", {26, 0, 0}, Vec3(1));
    tree.GetObject().SetTag(Tags::CameraTransparent);
    BoxCollider& glass = AddBox("Glass", {28, 0, 0}, Vec3(1));
    glass.GetObject().Add<TransparentCollision>();
    BoxCollider& hatch = AddBox("Hatch", {30, 0, 0}, Vec3(1));
    hatch.GetObject().Add<IgnoreCollision>().NeededCameraMods = {Type::FPS};

    EXPECT_EQ(service.GetCollisionClass(plain), CollisionClass::Collision);
    EXPECT_EQ(service.GetCollisionClass(trigger), CollisionClass::Trigger);
    EXPECT_EQ(service.GetCollisionClass(hero), CollisionClass::Ignore);
    EXPECT_EQ(service.GetCollisionClass(tree), CollisionClass::IgnoreTransparent);
    EXPECT_EQ(service.GetCollisionClass(glass), CollisionClass::IgnoreTransparent);
    EXPECT_EQ(service.GetCollisionClass(hatch), CollisionClass::Collision);  // In any mode but first person.

    AddMode(Type::FPS, {});
    // The manager registered its modes when it started; a first-person mode handed over directly still counts.
    CameraManager::Instance()->SetMode(root.GetTransform().FindChild("FPS")->Find<Character::Modes::CameraMode>());
    EXPECT_EQ(service.GetCollisionClass(hatch), CollisionClass::Ignore);
}

TEST_F(Occlusion, SeeThroughThingsInTheWayFadeAndComeBackOnceOutOfIt) {
    Tune("RaycastTolerance", 0.1f);
    const auto leaves = Material::Make(Colors::Green, "Leaves");
    BoxCollider& tree = AddBox("Tree", {0, 1.6f, -2}, {1, 3, 1}, leaves);
    tree.GetObject().SetTag(Tags::CameraTransparent);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(Allowed(5), 5);  // Not an obstacle.
        AdvanceFrames(1);
    }
    EXPECT_NEAR(leaves->BaseColor.A, 0.5f, 0.01f);

    AdvanceSeconds(0.08);  // No longer reported, but not yet for long.
    EXPECT_NEAR(leaves->BaseColor.A, 0.5f, 0.01f);
    AdvanceSeconds(0.3);
    EXPECT_GT(leaves->BaseColor.A, 0.7f);
    AdvanceSeconds(2);
    EXPECT_EQ(leaves->BaseColor.A, 1);
    EXPECT_FALSE(leaves->IsBlended());
    EXPECT_FALSE(TransparencyManager::Instance().IsFading(tree.GetObject()));
}

TEST_F(Occlusion, ThingsThatShareAMaterialAllReturnToItsOwnAlpha) {
    const auto leaves = Material::Make(Colors::Green.WithAlpha(0.9f), "Leaves");
    BoxCollider& near = AddBox("Near", {0, 1.6f, -1.5f}, {1, 3, 1}, leaves);
    BoxCollider& far = AddBox("Far", {3, 1.6f, -3}, {1, 3, 1}, leaves);
    near.GetObject().SetTag(Tags::CameraTransparent);
    far.GetObject().SetTag(Tags::CameraTransparent);
    for (int frame = 0; frame < 30; ++frame) {
        Allowed(5);  // Only the near one is in the way; the far one fades along.
        AdvanceFrames(1);
    }
    for (int frame = 0; frame < 20; ++frame) {
        Allowed(5);
        Allowed(5, pivot + Vec3(3, 0, 0));  // Now the far one is reported too, while the material is faded.
        AdvanceFrames(1);
    }
    AdvanceSeconds(3);
    EXPECT_FLOAT_EQ(leaves->BaseColor.A, 0.9f);
    EXPECT_FALSE(TransparencyManager::Instance().IsFading(near.GetObject()));
    EXPECT_FALSE(TransparencyManager::Instance().IsFading(far.GetObject()));
}

TEST_F(Occlusion, ATriggerNeverBlocksEvenWhenTaggedSeeThrough) {
    BoxCollider& zone = AddWallBehind(2);
    zone.SetTrigger(true);
    zone.GetObject().SetTag(Tags::CameraTransparent);
    EXPECT_EQ(Allowed(5), 5);
}

TEST_F(Occlusion, EveryAlgorithmStopsAtTheWallAndAnUnknownOneActsAsTheSimpleOne) {
    AddWallBehind(3);
    const auto allowedWith = [&](int algorithm, float segments) {
        for (const char* configMode : {"Default", "Transformer"}) {
            set.SetSelection(configMode, "CollisionAlgorithm", algorithm);
        }
        Tune("ConeSegments", segments);
        return Allowed(5);
    };
    EXPECT_NEAR(allowedWith(0, 3), 2.5f, 1e-3f);  // The default tolerance of 0.5.
    EXPECT_NEAR(allowedWith(1, 3), 2.5f, 0.02f);  // The sphere's centre stops a radius short, one radius on.
    const float cone = allowedWith(2, 10);
    EXPECT_LT(cone, 4.5f);
    EXPECT_GE(cone, 0.5f);
    EXPECT_FLOAT_EQ(allowedWith(2, 20), cone);  // The ray table holds ten.
    EXPECT_NEAR(allowedWith(7, 3), 2.5f, 1e-3f);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(Occlusion, WhenTheFadingEndsWithTheSceneFadedMaterialsGetTheirAlphaBack) {
    const auto leaves = Material::Make(Colors::Green, "Leaves");
    AddBox("Tree", {0, 1.6f, -2}, {1, 3, 1}, leaves).GetObject().SetTag(Tags::CameraTransparent);
    for (int frame = 0; frame < 10; ++frame) {
        Allowed(5);
        AdvanceFrames(1);
    }
    ASSERT_LT(leaves->BaseColor.A, 0.9f);
    DestroyNow(TransparencyManager::Instance().GetObject());  // The materials outlive it, as templates' do a scene.
    EXPECT_EQ(leaves->BaseColor.A, 1);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// A faded object may be gone before the fading ends: destroyed while in the way, or torn down with the scene ahead
// of the fading itself. Its material, which outlives it, must not stay see-through.
TEST_F(Occlusion, AFadedThingThatIsDestroyedGivesItsMaterialItsAlphaBack) {
    for (const bool fadingGoesToo : {false, true}) {
        const auto leaves = Material::Make(Colors::Green.WithAlpha(0.9f), "Leaves");
        SceneObject& tree = AddBox("Tree", {0, 1.6f, -2}, {1, 3, 1}, leaves).GetObject();
        tree.SetTag(Tags::CameraTransparent);
        for (int frame = 0; frame < 10; ++frame) {
            Allowed(5);
            AdvanceFrames(1);
        }
        ASSERT_LT(leaves->BaseColor.A, 0.8f);
        DestroyNow(tree);
        if (fadingGoesToo) {
            DestroyNow(TransparencyManager::Instance().GetObject());
        } else {
            AdvanceFrames(1);
        }
        EXPECT_FLOAT_EQ(leaves->BaseColor.A, 0.9f) << (fadingGoesToo ? "with the scene" : "on its own");
    }
}

}  // namespace
}  // namespace Game
