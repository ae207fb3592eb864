/*
 * Checks a camera's arithmetic without drawing: projecting world points to the viewport and back,
 * building rays, and testing boxes against the view. The fixture's camera sits on an inactive
 * object with its aspect fixed at 2, and the tests change its fields and ask again.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

class CameraTest : public WorldTest {
protected:
    CameraTest() {
        object.SetActive(false);  // Projections and frustums answer while the camera is off.
        camera.AspectOverride = 2;
    }

    // Declared before the camera, which is added to it while the members are initialised in this
    // order.
    SceneObject& object = SceneObject::Create("Camera");
    Camera& camera = object.Add<Camera>();
};

TEST_F(CameraTest, TheVerticalFieldOfViewIsTheOneSet) {
    camera.FieldOfView = 60;
    // Half of 60 degrees above the axis, 10 m away: 5.77 m up is the top edge, viewport y 1.
    const float top = 10 * std::tan(Radians(30));
    EXPECT_THAT(camera.WorldToViewportPoint({0, top, 10}), IsNear({0.5f, 1, 10}, 1e-4f));
    EXPECT_THAT(camera.WorldToViewportPoint({2 * top, 0, 10}), IsNear({1, 0.5f, 10}, 1e-4f));  // Aspect 2.
    EXPECT_FLOAT_EQ(camera.WorldToViewportPoint({0, 0, -4}).z, -4);
}

TEST_F(CameraTest, AnOrthographicSizeIsHalfTheHeight) {
    camera.Orthographic = true;
    camera.OrthographicSize = 5;
    EXPECT_THAT(camera.WorldToViewportPoint({0, 5, 50}), IsNear({0.5f, 1, 50}, 1e-4f));
    // 10 m high at aspect 2 is 20 m wide, so this is the lower left corner, here at another depth.
    EXPECT_THAT(camera.WorldToViewportPoint({-10, -5, 3}), IsNear({0, 0, 3}, 1e-4f));
}

TEST_F(CameraTest, RaysAndViewportPointsRoundTripThroughAPose) {
    object.GetTransform().SetPose({1, 2, 3}, FromEuler(20, 40, 0));
    for (const Vec3& viewport : {Vec3(0.5f, 0.5f, 10), Vec3(0.1f, 0.9f, 3), Vec3(1, 0, 50)}) {
        const Vec3 world = camera.ViewportToWorldPoint(viewport);
        EXPECT_THAT(camera.WorldToViewportPoint(world), IsNear(viewport, 1e-3f));
        const Ray ray = camera.ViewportPointToRay(Vec2(viewport));
        // A zero cross product means the point lies along the ray, wherever on that line the ray
        // starts.
        EXPECT_LT(Length(Cross(ray.Direction, Normalized(world - ray.Origin))), 1e-4f);
    }
    EXPECT_THAT(camera.ViewportPointToRay({0.5f, 0.5f}).Direction, IsNear(object.GetTransform().Forward(), 1e-5f));
}

TEST_F(CameraTest, FrustumTestsAnswerWhileItIsOffAndFollowItsFields) {
    camera.FarClip = 100;
    const auto seen = [&](Vec3 point) { return camera.Sees(Bounds::Around(point, Vec3(0.1f))); };
    EXPECT_TRUE(seen({0, 0, 50}));
    EXPECT_FALSE(seen({0, 0, -5}));
    EXPECT_FALSE(seen({0, 0, 120}));
    EXPECT_FALSE(seen({0, 0, 0.1f}));  // Nearer than the near clip.
    // A point just outside the top edge still counts while its small box touches the view.
    const float top = 20 * std::tan(Radians(camera.FieldOfView / 2));
    EXPECT_TRUE(seen({0, top + 0.04f, 20}));
    EXPECT_FALSE(seen({0, top + 0.2f, 20}));

    camera.FarClip = 200;
    EXPECT_TRUE(seen({0, 0, 120}));
    object.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_TRUE(seen({0, 0, -50}));
    EXPECT_FALSE(seen({0, 0, 50}));
}

}  // namespace
}  // namespace Harness
