/*
 * Drives small camera scenes with simulated fingers, mouse and keys, then checks where the camera,
 * its look point and the characters end up. Each test needs its scene entered before it looks up a
 * mode or reads a pose; two fixtures do this in their constructors, the other tests in their first
 * line. Input goes in through `fingers`, simulated time is advanced so that the active mode can
 * respond, and the result is compared with a pose taken beforehand or with a fixed bound.
 */
#include "engine/input/Keys.h"
#include "engine/physics/Physics.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/modes/OrbitCameraMode.h"
#include "game/camera/modes/RTSCameraMode.h"
#include "game/camera/modes/ShopCameraMode.h"
#include "tests/scenarios/extras/CameraKitScene.h"

namespace Game::Scenarios {
namespace {

using Character::Modes::Type;
using Harness::IsNear;
using testing::Gt;
using testing::Lt;

/// Where the ray through a screen point meets the plaza's paving.
Vec3 GroundUnder(const Camera& camera, Vec2 pixels) {
    const Ray ray = camera.ScreenPointToRay(pixels);
    // Solves Origin.y + t * Direction.y = 0 for t: from 10 m up with Direction.y at -0.5, t is 20.
    // The ray must point below the horizon; a level one divides by zero and a rising one gives a
    // point behind the camera.
    return ray.Origin + ray.Direction * (-ray.Origin.y / ray.Direction.y);
}

class OrbitScene : public CameraKitScene {
protected:
    OrbitScene() {
        Enter("CameraKitOrbit");
        // The lookup works only once the scene is entered, and the pointer is borrowed from that
        // scene.
        orbit = &*FindInScene<Character::Modes::OrbitCameraMode>();
    }

    // The orbit's radius: circling must keep it and zooming in must shorten it.
    float Gap() const { return Distance(CameraPosition(), orbit->LookPoint()); }

    Character::Modes::OrbitCameraMode* orbit = nullptr;
};

TEST_F(OrbitScene, OneFingerOnTheLeftPansCameraAndLookPointTogether) {
    ASSERT_EQ(ModeType(), Type::Orbit);
    const Vec3 before = CameraPosition(), lookBefore = orbit->LookPoint(), forward = View().Forward();
    fingers.Touch(1, {400, 300});
    fingers.Drag(1, {250, 300}, 0.5);
    fingers.Release(1);
    AdvanceFrames(2);
    const Vec3 moved = CameraPosition() - before;
    EXPECT_THAT(Dot(moved, View().Right()), Gt(0.5f)) << "the scene follows the finger, so the camera goes right";
    // Equal shifts keep the offset between camera and look point, which is what tells a pan from
    // an orbit.
    EXPECT_THAT(orbit->LookPoint() - lookBefore, IsNear(moved, 0.01f));
    EXPECT_THAT(View().Forward(), IsNear(forward, 0.001f)) << "a pan does not turn the view";
}

TEST_F(OrbitScene, OneFingerOnTheRightCirclesTheLookPointAtItsDistance) {
    const float gap = Gap();
    const Vec3 forward = View().Forward();
    fingers.Touch(1, {900, 360});
    fingers.Drag(1, {1100, 360}, 0.5);
    fingers.Release(1);
    AdvanceFrames(2);
    // Both vectors have unit length, so a difference of 0.2 means a turn of about 11.5 degrees.
    EXPECT_THAT(Length(View().Forward() - forward), Gt(0.2f)) << "the view turned";
    EXPECT_NEAR(Gap(), gap, 0.05f);
    // Going the gap's length along the view ends at the look point only if the camera is aimed
    // straight at it.
    EXPECT_THAT(Distance(CameraPosition() + View().Forward() * Gap(), orbit->LookPoint()), Lt(0.05f))
        << "still looking at the point";
}

TEST_F(OrbitScene, SpreadingTwoFingersZoomsIn) {
    const float gap = Gap();
    // On the right half, clear of the pan area; the layout makes spreading zoom in, as on a phone.
    fingers.Touch(1, {800, 360});
    fingers.Touch(2, {900, 360});
    // This frame lets the 100 pixel starting spread be seen before the moves below widen it to
    // 500.
    AdvanceFrames(1);
    fingers.MoveTo(1, {700, 360});
    fingers.MoveTo(2, {1200, 360});
    AdvanceSeconds(0.5);
    fingers.Release(1);
    fingers.Release(2);
    AdvanceFrames(2);
    EXPECT_THAT(Gap(), Lt(gap - 0.5f));
}

class StrategyScene : public CameraKitScene {
protected:
    StrategyScene() {
        Enter("CameraKitRTS");
        fingers.MoveMouse(Screen / 2.0f);  // Clear of the screen border, which would move the map.
        AdvanceSeconds(1);
        rts = &*FindInScene<Character::Modes::RTSCameraMode>();
    }

    Character::Modes::RTSCameraMode* rts = nullptr;
};

TEST_F(StrategyScene, ADraggedGroundPointStaysUnderTheFinger) {
    ASSERT_EQ(ModeType(), Type::RTS);
    // Grabbed on the character's shoulder, a metre and more above the paving: that point stays under the finger.
    const Vec2 start(camera->WorldToScreenPoint(DummyPosition() + Vec3(0, 1.2f, 0)));
    const Vec2 end = start + Vec2(200, 120);
    // A raycast is used here because GroundUnder would pass through the body to the paving behind
    // it.
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(start));
    ASSERT_TRUE(hit);
    // Proves that the body was hit; a hit on the paving would leave the raised case untested.
    ASSERT_THAT(hit->Point.y, Gt(0.5f));
    fingers.Touch(1, start);
    AdvanceFrames(1);
    fingers.Drag(1, end, 0.5);
    const Ray through = camera->ScreenPointToRay(end);
    const Vec3 fromRay = hit->Point - through.Origin;
    // Taking away the part along the ray leaves the point's distance from it: an offset of (3, 4,
    // 0) against direction (1, 0, 0) leaves 4. It is measured before the release, since coasting
    // would carry the point away from the finger.
    EXPECT_THAT(Length(fromRay - through.Direction * Dot(fromRay, through.Direction)), Lt(0.05f));
    fingers.Release(1);
    const Vec3 released = rts->LookPoint();
    AdvanceSeconds(1.5);
    EXPECT_THAT(Distance(rts->LookPoint(), released), Gt(0.01f)) << "it coasts after the drag";
    const Vec3 settled = rts->LookPoint();
    AdvanceSeconds(1);
    EXPECT_THAT(rts->LookPoint(), IsNear(settled, 0.001f)) << "and the coasting ends";
}

TEST_F(StrategyScene, TheMapGivesOnlyItsSoftBorderAndPullsBackAfterTheDrag) {
    // The map is 100 m square about the origin with a 5 m soft border; the finger drags far past its west edge.
    for (int pass = 0; pass < 6; ++pass) {
        fingers.Touch(1, {200, 360});
        fingers.Drag(1, {1200, 360}, 0.3);
        // Half the map plus the soft border is 50 + 5 = 55 m, with a centimetre of tolerance. The
        // check comes while the finger is still down, when the pull outwards is strongest.
        EXPECT_THAT(std::abs(rts->LookPoint().x), Lt(55.01f));
        fingers.Release(1);
        AdvanceFrames(1);
    }
    // Only one frame has passed since the last release, so the pull back has hardly begun.
    EXPECT_THAT(std::abs(rts->LookPoint().x), Gt(50.5f)) << "beyond the edge while dragging";
    AdvanceSeconds(3);
    EXPECT_THAT(std::abs(rts->LookPoint().x), Lt(50.05f)) << "pulled back inside";
}

TEST_F(CameraKitScene, InTheRolePlayViewAClickedPointIsWhereTheCharacterWalks) {
    Enter("CameraKitRPG");
    ASSERT_EQ(ModeType(), Type::RPG);
    const Vec2 pointer(900, 250);
    const Vec3 goal = GroundUnder(*camera, pointer);
    // Guards the test's meaning: with a goal close by, the final distance check could pass without
    // a step taken.
    ASSERT_THAT(Distance(goal, DummyPosition()), Gt(4.0f));
    fingers.MoveMouse(pointer);
    // The pointer rests at its new place for a frame before the button goes down.
    AdvanceFrames(1);
    fingers.PressMouse();
    AdvanceFrames(3);
    fingers.ReleaseMouse();
    AdvanceSeconds(6);
    EXPECT_THAT(Distance(DummyPosition(), goal), Lt(1.2f)) << "it stops within a metre of the waypoint";
    const Vec3 seen = GroundUnder(*camera, Screen / 2.0f);
    // Heights are dropped so that only the distance across the ground counts.
    EXPECT_THAT(Distance(Vec3(seen.x, 0, seen.z), Vec3(goal.x, 0, goal.z)), Lt(3.0f)) << "the camera followed";
}

TEST_F(CameraKitScene, TheLookAtModeStaysWhereItIsAndWatchesTheCharacter) {
    Enter("CameraKit");
    fingers.Tap(ModeButton(4));
    AdvanceFrames(1);
    ASSERT_EQ(ModeType(), Type::LookAt);
    AdvanceSeconds(3);
    const Vec3 parked = CameraPosition();
    const Vec3 head = DummyPosition() + Vec3(0, 1, 0);
    // A dot product of 0.995 allows about 5.7 degrees between the view and the direction to the
    // head.
    EXPECT_THAT(Dot(View().Forward(), Normalized(head - parked)), Gt(0.995f));
    AdvanceSeconds(1);
    EXPECT_THAT(CameraPosition(), IsNear(parked, 0.001f));
}

TEST_F(CameraKitScene, TheShopGlidesToTheStandAndFacesItsItem) {
    Enter("CameraKitShop");
    ASSERT_EQ(ModeType(), Type::Shop);
    const auto& shop = *FindInScene<Character::Modes::ShopCameraMode>();
    const Transform& finderObject = shop.PositionFinder()->GetTransform();
    const Vec3 finder = finderObject.Position();
    const Vec3 item = shop.Target->Position();
    // The local position checked next means "beside the item" only if both share a parent.
    EXPECT_EQ(finderObject.Parent(), shop.Target->Parent());
    EXPECT_THAT(finderObject.LocalPosition(), IsNear({-2, shop.Target->LocalPosition().y, 0}, 0.001f))
        << "beside the item, in the same parent";
    const float before = Distance(CameraPosition(), finder);
    AdvanceSeconds(8);
    // The bound scales with the starting distance: a glide from 10 m away must end within 0.5 m.
    EXPECT_THAT(Distance(CameraPosition(), finder), Lt(before * 0.05f));
    EXPECT_THAT(Dot(View().Forward(), Normalized(item - CameraPosition())), Gt(0.99f));
}

TEST_F(CameraKitScene, TheFreeCameraFliesWithTheKeysNoFasterOnADiagonal) {
    Enter("CameraKitDebug");
    ASSERT_EQ(ModeType(), Type::Debug);
    const Vec3 start = CameraPosition();
    // Both directions are taken before the flight, so the movement is measured against the
    // starting view.
    const Vec3 forward = View().Forward(), right = View().Right();
    fingers.PressKey(Key::W);
    fingers.PressKey(Key::D);
    AdvanceSeconds(1);
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::D);
    const Vec3 moved = CameraPosition() - start;
    // "MoveSpeed" 0.5 gives 5 m/s, split evenly between forward and right.
    EXPECT_NEAR(Length(moved), 5, 0.2f);
    // Each part comes to about 3.5 m; adding two full speeds would have given a length of about
    // 7.1 m instead of 5.
    EXPECT_NEAR(Dot(moved, forward), Dot(moved, right), 0.1f);
}

TEST_F(CameraKitScene, TheEmptyModeLeavesTheCameraAlone) {
    Enter("CameraKitEmpty");
    ASSERT_EQ(ModeType(), Type::None);
    AdvanceSeconds(1);
    const Vec3 position = CameraPosition();
    const Quat rotation = View().Rotation();
    // The key that flies the free camera and a drag like the one that circles the orbit camera are
    // applied together.
    fingers.PressKey(Key::W);
    fingers.Touch(1, {900, 360});
    fingers.Drag(1, {1100, 300}, 0.5);
    fingers.Release(1);
    fingers.ReleaseKey(Key::W);
    EXPECT_THAT(CameraPosition(), IsNear(position, 0.0001f));
    EXPECT_LT(AngleBetween(View().Rotation(), rotation), 0.01f);
}

TEST_F(CameraKitScene, TheMenuSwitchesModesAndPlaysEffects) {
    Enter("CameraKit");
    ASSERT_EQ(ModeType(), Type::ThirdPerson);
    fingers.Tap(ModeButton(3));
    EXPECT_EQ(ModeType(), Type::Orbit);
    fingers.Tap(ModeButton(0));
    EXPECT_EQ(ModeType(), Type::ThirdPerson);
    // The camera has to come to rest first, or the rest of its glide would count as sway.
    AdvanceSeconds(2);
    const Vec3 still = CameraPosition();
    const Vec3 stillForward = View().Forward();
    // Returns the largest departure from the still pose over 150 frames, turn and shift added
    // together. The peak is kept because a shake can pass back through its resting pose on any
    // single frame.
    const auto sway = [&] {
        float most = 0;
        for (int frame = 0; frame < 150; ++frame) {
            AdvanceFrames(1);
            most = std::max(most, Length(View().Forward() - stillForward) + Distance(CameraPosition(), still));
        }
        return most;
    };
    const float calm = sway();
    fingers.Tap(EffectsToggle);
    fingers.Tap(EffectButton(0));  // "Earthquake"
    const float shaken = sway();
    EXPECT_THAT(shaken, Gt(0.002f));
    // The ratio sets the shake apart from ordinary camera motion, while the fixed floor above
    // still demands visible movement when the calm sway is zero.
    EXPECT_THAT(shaken, Gt(10 * calm));
}

TEST_F(CameraKitScene, TheMultiplayerMenuHandsTheCameraFromOneCharacterToAnother) {
    Enter("CameraKitPlayers");
    Transform& second = FindObject("Players")->GetTransform().Child(1);
    // Asks the manager afresh on each call, since the target changes during the test and ends up
    // empty.
    const auto following = [] { return CameraManager::Instance()->CameraTarget; };
    ASSERT_EQ(following(), Ref<Transform>(FindObject("Players")->GetTransform().Child(0)));
    fingers.Tap(EffectButton(1));  // "Select Player 2", in the first column
    AdvanceSeconds(2);
    EXPECT_EQ(following(), Ref<Transform>(second));
    EXPECT_THAT(Distance(CameraPosition(), second.Position()), Lt(5.0f)) << "the camera went behind it";
    fingers.PressKey(Key::W);
    AdvanceSeconds(1);
    fingers.ReleaseKey(Key::W);
    // The fixed point is where the second character starts, so this measures its walk.
    EXPECT_THAT(Distance(second.Position(), Vec3(0, 0, 4)), Gt(1.0f)) << "it walks";
    EXPECT_THAT(FindObject("Players")->GetTransform().Child(0).Position(), IsNear({-6, 0, 4}, 1e-4f))
        << "the others stand";
    fingers.Tap(EffectButton(3));  // "Select None"
    EXPECT_FALSE(following());
}

TEST_F(CameraKitScene, TheFirstMenuSwitchesTheMainModesAndPlaysTheSprintShake) {
    Enter("CameraKitMain");
    ASSERT_EQ(ModeType(), Type::ThirdPerson);
    fingers.Tap(ModeButton(1));
    EXPECT_EQ(ModeType(), Type::RTS);
    fingers.Tap(ModeButton(0));
    AdvanceSeconds(2);
    fingers.Tap(EffectsToggle);
    fingers.Tap(EffectButton(7));  // "Sprint", which runs until stopped
    // Inactive objects are included so that the lookup does not depend on the effect's object
    // being active.
    const auto& sprint = *FindInScene<SprintShake>(Inactive::Include);
    EXPECT_TRUE(sprint.Playing());
    fingers.Tap(ModeButton(3));
    EXPECT_EQ(ModeType(), Type::Orbit);
    EXPECT_TRUE(sprint.Playing()) << "this menu leaves the effects running";
}

}  // namespace
}  // namespace Game::Scenarios
