/*
 * Checks how the camera manager switches modes, blends the camera from one pose to the next and
 * tells whether a point is in view. The rig supplies modes that hold a fixed pose and log the
 * calls they receive, so a test can compare the order of calls with the movement of the camera.
 * Modes are added before Start switches the manager on; simulated frames then move the camera. A
 * normal blend may last 1 s and a fast one 0.5 s, and the waits in the blend tests are chosen
 * around those limits.
 */
#include <gmock/gmock.h>

#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/CollisionConfig.h"
#include "game/monetisation/ads/AdVisibilityManager.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace Game {
namespace {

using Harness::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(CameraRig, TheStartModeTakesOverAtOnceAndTheOthersWaitSwitchedOff) {
    PoseMode& onFoot = AddMode(Type::ThirdPerson, {0, 2, -3});
    PoseMode& dead = AddMode(Type::Dead, {0, 8, 0});
    CameraManager& manager = Start(onFoot);
    EXPECT_FALSE(dead.GetObject().IsActive());
    EXPECT_TRUE(onFoot.GetObject().IsActive());
    // The mode's object is already switched on when OnActivate arrives, which "(on)" records, and
    // Reset comes last, once the target is set and Init has run.
    EXPECT_THAT(calls, ElementsAre("ThirdPerson SetCameraTarget", "ThirdPerson Init", "ThirdPerson OnActivate (on)",
                                   "ThirdPerson Reset"));
    // The start mode has no earlier pose to blend from, so one frame is enough to reach it.
    AdvanceFrames(1);
    EXPECT_FALSE(manager.InTransition());
    EXPECT_THAT(CameraPosition(), IsNear({0, 2, -3}));

    calls.clear();
    manager.SetMode(Type::Dead);
    EXPECT_THAT(calls, ElementsAre("ThirdPerson OnDeactivate", "Dead SetCameraTarget", "Dead Init",
                                   "Dead OnActivate (on)", "Dead Reset"));
    EXPECT_FALSE(onFoot.GetObject().IsActive());
    EXPECT_EQ(manager.GetCurrentCameraMode(), &dead);
}

TEST_F(CameraRig, SettingTheCurrentModeAgainKeepsTheBlendButStillSetsTheAdvertDistance) {
    PoseMode& onFoot = AddMode(Type::ThirdPerson, {0, 2, -3});
    AddMode(Type::Fly, {0, 6, -6});
    CameraManager& manager = Start(onFoot);
    InWorldAd& ad = SceneObject::Create("Billboard").Add<InWorldAd>();
    AdvanceFrames(1);

    manager.SetMode(Type::Fly);
    EXPECT_EQ(ad.maxDistance, 150);
    AdvanceSeconds(0.2);
    const Vec3 midway = CameraPosition();
    calls.clear();
    manager.SetMode(Type::Fly);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ad.maxDistance, 150);
    AdvanceFrames(1);
    EXPECT_TRUE(manager.InTransition());
    EXPECT_LT(Distance(CameraPosition(), midway), 0.2f);  // No restart from the old pose.

    manager.ResetCameraMode();
    EXPECT_EQ(ad.maxDistance, 90);
    EXPECT_EQ(manager.GetCurrentCameraMode(), &onFoot);
}

TEST_F(CameraRig, ABlendShrinksItsSmoothingToNothingByItsTimeLimitAndThenReportsOnce) {
    struct Case {
        bool fast;
        // Both times count from SetMode: one check falls inside the limit and one 0.05 s past it,
        // at 0.6 and 1.05 for the 1 s blend and at 0.25 and 0.55 for the fast one.
        double stillBlending, settledBy;
    };
    for (const Case c : {Case{false, 0.6, 1.05}, Case{true, 0.25, 0.55}}) {
        PoseMode& from = AddMode(Type::ThirdPerson, {0, 2, -3});
        PoseMode& to = AddMode(Type::ThirdPersonVehicle, {20, 6, -30}, AngleAxis(40, Axis::Up));
        to.FieldOfView = 70;
        CameraManager& manager = Start(from);
        int settled = 0;
        manager.RegisterTransitionCallback([&] { ++settled; });
        AdvanceFrames(1);

        manager.SetMode(Type::ThirdPersonVehicle, c.fast);
        EXPECT_EQ(manager.TransitionTimeMax(), c.fast ? 0.5f : 1.0f);
        AdvanceSeconds(c.stillBlending);
        EXPECT_TRUE(manager.InTransition()) << c.fast;
        EXPECT_GT(Distance(CameraPosition(), to.Position), 0.1f);
        AdvanceSeconds(c.settledBy - c.stillBlending);
        EXPECT_FALSE(manager.InTransition()) << c.fast;
        EXPECT_THAT(CameraPosition(), IsNear(to.Position));
        EXPECT_NEAR(camera.FieldOfView, 70, 0.01f);
        AdvanceSeconds(0.5);
        EXPECT_EQ(settled, 1) << c.fast;

        // The next round adds modes of the same two types under the same root, so this round's
        // manager and modes must be gone first.
        DestroyNow(manager.GetObject());
        DestroyNow(from.GetObject());
        DestroyNow(to.GetObject());
    }
}

TEST_F(CameraRig, ANewModeDuringABlendStartsAfreshFromWhereTheCameraIs) {
    PoseMode& onFoot = AddMode(Type::ThirdPerson, {0, 2, -3});
    AddMode(Type::Fly, {0, 12, -12});
    AddMode(Type::Dead, {10, 2, 0});
    CameraManager& manager = Start(onFoot);
    AdvanceFrames(1);
    manager.SetMode(Type::Fly);
    AdvanceSeconds(0.3);
    const Vec3 reached = CameraPosition();

    manager.SetMode(Type::Dead);
    AdvanceFrames(1);
    EXPECT_LT(Distance(CameraPosition(), reached), 0.5f);
    AdvanceSeconds(0.9);  // A fresh blend of the full second, not the 0.7 s left of the first.
    EXPECT_TRUE(manager.InTransition());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(manager.InTransition());
}

TEST_F(CameraRig, APauseDuringABlendNeitherMovesTheCameraNorEndsTheBlend) {
    PoseMode& onFoot = AddMode(Type::ThirdPerson, {0, 2, -3});
    PoseMode& fly = AddMode(Type::Fly, {0, 12, -12});
    CameraManager& manager = Start(onFoot);
    AdvanceFrames(1);
    manager.SetMode(Type::Fly);
    AdvanceSeconds(0.2);
    const Vec3 paused = CameraPosition();
    const int postUpdates = fly.PostUpdates;

    Time::SetScale(0);
    // The pause lasts as long as a whole blend, so a blend that went on counting through it would
    // be over by the checks below.
    AdvanceSeconds(1);
    EXPECT_EQ(CameraPosition(), paused);
    EXPECT_EQ(fly.PostUpdates, postUpdates);
    EXPECT_TRUE(manager.InTransition());

    Time::SetScale(1);
    AdvanceFrames(1);
    EXPECT_LT(Distance(CameraPosition(), paused), 0.5f);  // It goes on from where it stopped, without a snap.
    // The two poses lie about 13.5 m apart, and more than 5 m must still be left after the pause.
    EXPECT_GT(Distance(CameraPosition(), fly.Position), 5);
    EXPECT_TRUE(manager.InTransition());
}

TEST_F(CameraRig, AnUnregisteredTypeIsAMistakeThatNamesTheType) {
    CameraManager& manager = Start(AddMode(Type::ThirdPerson, {}));
    try {
        manager.SetMode(Type::Orbit);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Camera Manager not contains moode for 'Orbit' mode type.");
    }
    EXPECT_EQ(manager.GetCurrentCameraMode()->Type(), Type::ThirdPerson);
}

TEST_F(CameraRig, AManagerWithoutATargetMakesADummyOne) {
    SceneObject& holder = root.AddChild("CameraManager");
    // Start would supply a target of its own, so the manager is set up by hand here, with its
    // camera in place before it is switched on.
    holder.SetActive(false);
    holder.Add<CameraManager>().RenderCamera = camera;
    holder.SetActive(true);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Empty CameraTarget! Creating dummy one..."));
    EXPECT_TRUE(FindObject("DummyTarget"));
}

TEST_F(CameraRig, TheLookPointIsTheHeadAndZoomEasesWithDistance) {
    PoseMode& mode = AddMode(Type::ThirdPerson, {0, 0, -2});
    SceneObject& target = SceneObject::Create("Hero");
    root.AddChild("Collision").Add<CameraCollision>();
    Start(mode, target.GetTransform());
    AdvanceFrames(1);
    mode.Init();
    EXPECT_THAT(mode.GetTargetHeadPos(), IsNear({0, 1.6f, 0}));
    // The camera is 2 m from the target, and the zoom is d / (ln d + 1), here 2 / 1.693 = 1.18.
    EXPECT_NEAR(mode.GetZoomFactor(), 2 / (std::log(2.0f) + 1), 1e-4f);

    target.GetTransform().SetPosition({0, 0, -1.2f});
    mode.Init();
    // At 0.8 m the zoom is the distance itself; the formula above would give 0.8 / 0.777 = 1.03.
    EXPECT_NEAR(mode.GetZoomFactor(), 0.8f, 1e-4f);

    DestroyNow(target);  // Without a target the last known look point serves.
    mode.Init();
    EXPECT_THAT(mode.GetTargetHeadPos(), IsNear({0, 1.6f, -1.2f}));
}

TEST_F(CameraRig, APointOnTheEdgeOfTheViewIsSeenWhileTheBoxTouchesIt) {
    CameraManager& manager = Start(AddMode(Type::ThirdPerson, {}));
    AdvanceFrames(1);
    // Set after the frame, because the mode's PostUpdate writes its own 60 degrees to the camera
    // each time it runs.
    camera.FieldOfView = 90;
    camera.AspectOverride = 1;
    // At 10 m ahead the view's top edge is 10 m up.
    EXPECT_TRUE(manager.IsInCameraFrustrum({0, 10.04f, 10}));
    // With the edge at 45 degrees, a box of half size h around the point touches the view while
    // its height is at most 10 + 2h. The two heights thus hold h between 0.02 and 0.1 m.
    EXPECT_FALSE(manager.IsInCameraFrustrum({0, 10.2f, 10}));
    EXPECT_FALSE(manager.IsInCameraFrustrum({0, 0, -1}));
}

}  // namespace
}  // namespace Game
