/*
 * Places visual components in a small scene, advances time and compares the resulting transforms
 * with values worked out by hand. The shadow, camera and sign tests follow position, scale and
 * angle over frames. The arm tests build a two-bone chain once in their fixture and give it one
 * target it can reach and one it cannot.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "game/core/visuals/BlobShadow.h"
#include "game/core/visuals/CameraLoop.h"
#include "game/core/visuals/RealFixedJoint.h"
#include "game/core/visuals/Rotator.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;

class SceneVisuals : public Harness::WorldTest {
protected:
    // Makes a bare object and returns its transform; the scene owns the object, so the reference
    // is good only while that object lives.
    static Transform& Point(std::string name, Vec3 position) {
        Transform& point = SceneObject::Create(std::move(name)).GetTransform();
        point.SetPosition(position);
        return point;
    }
};

TEST_F(SceneVisuals, ABlobShadowShrinksWithHeightAndStaysPutOverTooDeepADrop) {
    SceneObject::Create("Ground").Add<BoxCollider>().SetSize({20, 0.01f, 20});
    Transform& target = Point("Target", {0, 4, 0});
    auto& shadow = SceneObject::Create("Shadow").Add<BlobShadow>();
    shadow.targetObject = target;
    // The factors fit 1 - d / 5, where d is the gap between target and shadow. Height 4 gives 4 -
    // 0.105 = 3.895 and so 0.22; height 0 gives a gap of 0.105 and so 0.98.
    const std::pair<float, float> cases[] = {{4, 0.22f}, {4.6f, 0.1f}, {0, 0.98f}};
    for (const auto& [height, factor] : cases) {
        target.SetPosition({1, height, 0});
        AdvanceFrames(1);
        EXPECT_THAT(shadow.GetTransform().Position(), IsNear({1, 0.105f, 0}, 0.01f)) << height;
        EXPECT_NEAR(shadow.GetTransform().LocalScale().x, 1.5f * factor, 0.01f) << height;
        EXPECT_FLOAT_EQ(shadow.GetTransform().LocalScale().z, 0.1f);
    }
    // Also moves sideways, from x = 1 to 3: the shadow staying at x = 1 shows that it keeps its
    // last place when the ground is out of reach.
    target.SetPosition({3, 5.2f, 0});
    AdvanceFrames(1);
    EXPECT_FALSE(shadow.hit);
    EXPECT_THAT(shadow.GetTransform().Position(), IsNear({1, 0.105f, 0}, 0.01f));
}

TEST_F(SceneVisuals, ACameraLoopRestsASecondAtEachEndAndTakesOneOverSpeedForALeg) {
    Transform& start = Point("Start", {0, 0, 0});
    Transform& end = Point("End", {10, 0, 0});
    auto& loop = SceneObject::Create("Camera").Add<CameraLoop>();
    loop.startPoint = start;
    loop.endPoint = end;
    // A leg takes 1 / 0.5 = 2 s. The camera rests until 1 s, travels until 3 s, rests until 4 s
    // and is back at 6 s. The checks below fall at 0.9, 2, 3.05 and 4.95 s.
    loop.speed = 0.5f;
    loop.target = Point("Look", {5, 0, 10});
    const Transform& camera = loop.GetTransform();
    AdvanceSeconds(0.9);
    EXPECT_THAT(camera.Position(), IsNear({0, 0, 0})) << "resting";
    EXPECT_THAT(camera.Forward(), IsNear(Normalized(Vec3(5, 0, 10)), 0.01f)) << "looking at the target";
    AdvanceSeconds(1.1);
    EXPECT_NEAR(camera.Position().x, 5, 0.2f) << "half way one second into the leg";
    AdvanceSeconds(1.05);
    EXPECT_THAT(camera.Position(), IsNear({10, 0, 0}, 0.01f));
    AdvanceSeconds(1.9);
    EXPECT_NEAR(camera.Position().x, 5, 0.5f) << "and back after a second's rest";
}

TEST_F(SceneVisuals, ARotatorTurnsAboutTheVerticalByTheCurveEachFrame) {
    auto& rotator = SceneObject::Create("Sign").Add<Rotator>();
    rotator.GetTransform().SetEulerAngles({20, 30, 10});
    // The curve is flat at 2, so the moment of sampling does not matter: 2 * 1.5 = 3 degrees a
    // frame. Ten frames take the heading from 30 to 60, while the tilts of 20 and 10 are set to 0.
    rotator.curve = {{0, 2}, {10, 2}};
    rotator.speed = 1.5f;
    AdvanceFrames(10);
    EXPECT_THAT(rotator.GetTransform().EulerAngles(), IsNear({0, 60, 0}, 0.01f)) << "3 degrees a frame";
}

/// An arm along +y from the shoulder at the origin: a 0.3 m upper arm and a 0.3 m forearm, under a rig root.
class Arm : public SceneVisuals {
protected:
    Arm() {
        SceneObject& root = SceneObject::Create("Root");
        SceneObject& shoulder = root.AddChild("UpperArm");
        SceneObject& elbow = shoulder.AddChild("Forearm");
        elbow.GetTransform().SetLocalPosition({0, 0.3f, 0});
        SceneObject& hand = elbow.AddChild("Hand");
        hand.GetTransform().SetLocalPosition({0, 0.3f, 0});
        joint = &shoulder.Add<RealFixedJoint>();
        joint->Forearm = elbow.GetTransform();
        joint->Hand = hand.GetTransform();
        joint->RooTransform = root.GetTransform();
        joint->OfsetRotation = joint->ForearmOfsetRotation = joint->HandOfsetRotation = Vec3(0);
        joint->Transition = 1;
        // The local variables hide the members of the same name, so `this->` is needed here.
        this->hand = &hand.GetTransform();
        this->root = &root.GetTransform();
    }

    RealFixedJoint* joint = nullptr;
    Transform* hand = nullptr;
    Transform* root = nullptr;
};

TEST_F(Arm, TheHandReachesATargetWithinTheArmsLength) {
    // The target is about 0.40 m from the shoulder, inside the 0.6 m reach, so the elbow has to
    // bend.
    joint->Target = Point("Cup", {0.25f, 0.3f, 0.1f});
    AdvanceFrames(2);
    EXPECT_THAT(hand->Position(), IsNear({0.25f, 0.3f, 0.1f}, 0.01f));
    EXPECT_NEAR(Distance(joint->Forearm->Position(), Vec3(0)), 0.3f, 0.001f) << "the bones keep their lengths";
}

TEST_F(Arm, ATargetTooCloseToFoldToLeavesTheArmAndTheRootAsTheyWere) {
    hand->SetLocalPosition({0, 0.5f, 0});  // a forearm longer than the upper arm cannot fold back to the shoulder
    // A root that is already turned would show any rotation left behind by the attempt.
    root->SetEulerAngles({0, 40, 0});
    joint->Target = Point("Chest", {0, 0.05f, 0});
    AdvanceFrames(2);
    // The arm is still straight, 0.3 + 0.5 = 0.8 m along the root's y axis. With these lengths the
    // hand can come no nearer than 0.2 m, and the target is at 0.05 m.
    EXPECT_THAT(hand->Position(), IsNear(root->Rotation() * Vec3(0, 0.8f, 0), 0.001f));
    EXPECT_THAT(root->EulerAngles(), IsNear({0, 40, 0}, 0.01f));
}

}  // namespace
}  // namespace Game
