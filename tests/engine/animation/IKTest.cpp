/*
 * Bends a small humanoid with inverse kinematics and checks where its hands, feet and head end up.
 * A still clip supplies the pose, a component on the same object sets goals and look targets when
 * the animator calls it during a layer's pass, and the tests read the bones after the frame.
 * Targets are world positions and have to be set before the frame is advanced.
 */
#include <gmock/gmock.h>

#include "tests/engine/animation/Rig.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Engine;
using namespace Fixture;
using Harness::IsNear;

/// Reaches for whatever it is told, in the first layer's pass, for as many frames as it is told.
class Reacher final : public Component, public KinematicsReceiver {
public:
    std::optional<Vec3> LookAt;
    LookWeights Weights{.Weight = 1, .Body = 0.5f, .Head = 1, .Clamp = 0};
    std::optional<Vec3> LeftHand, RightFoot;
    Vec3 ElbowHint;
    int FramesLeft = 1000;
    std::vector<int> Layers;

    void OnKinematicsPass(Animator& animator, int layer) override {
        Layers.push_back(layer);
        // The layer is noted before this check, so passes without goals are recorded too. The
        // layer is tested first, so only passes of layer 0 use up FramesLeft: with 1, the first
        // such pass sets goals and the second returns here.
        if (layer != 0 || FramesLeft-- <= 0) return;
        if (LookAt) {
            animator.SetLookWeights(Weights);
            animator.SetLookTarget(*LookAt);
        }
        if (LeftHand) {
            animator.SetGoalPositionWeight(LimbGoal::LeftHand, 1);
            animator.SetGoalPosition(LimbGoal::LeftHand, *LeftHand);
            animator.SetGoalRotationWeight(LimbGoal::LeftHand, 1);
            animator.SetGoalRotation(LimbGoal::LeftHand, FromEuler(0, 0, 90));
            animator.SetHintWeight(JointHint::LeftElbow, 1);
            animator.SetHintPosition(JointHint::LeftElbow, ElbowHint);
        }
        if (RightFoot) {
            animator.SetGoalPositionWeight(LimbGoal::RightFoot, 1);
            animator.SetGoalPosition(LimbGoal::RightFoot, *RightFoot);
        }
    }
};

class Kinematics : public Harness::WorldTest {
protected:
    SceneObject& body = MakeBody();
    Animator& animator = body.Add<Animator>();
    Reacher& reacher = body.Add<Reacher>();
    Vec3 restingHand;

    void SetUp() override {
        // The pose holds the arms and legs as built; only the inverse kinematics bends them.
        auto stand = MakeClip("Stand", 1, true);
        for (const char* bone : {"LeftArm", "LeftForearm", "RightThigh", "Head"}) {
            stand->Curves(bone).Rotation = {{0, NoRotation}};
        }
        auto graph = std::make_shared<AnimatorGraph>();
        graph->AddLayer("Base").AddState("Stand", stand);
        graph->Layers[0].KinematicsPass = true;
        graph->AddLayer("Hands").KinematicsPass = true;
        animator.SetGraph(graph);
        // Read before any frame runs, so this is the hand's place as built.
        restingHand = BoneOf(body, "LeftHand").Position();
    }

    Vec3 At(const char* bone) { return BoneOf(body, bone).Position(); }
};

TEST_F(Kinematics, HandsAndFeetReachTheirTargetsWithTheElbowTowardsItsHint) {
    const Vec3 shoulder = At("LeftArm");
    // 0.44 from the shoulder, within the arm's reach of about 0.6. The foot's target below is 0.72
    // from the thigh, within the leg's 0.9.
    reacher.LeftHand = shoulder + Vec3(-0.2f, -0.3f, 0.25f);
    // The elbow is built 0.02 in front of the shoulder, so it has to change sides to follow this
    // hint.
    reacher.ElbowHint = shoulder + Vec3(-0.3f, 0, -1);
    reacher.RightFoot = At("RightThigh") + Vec3(0, -0.6f, 0.4f);
    AdvanceFrames(1);

    EXPECT_THAT(At("LeftHand"), IsNear(*reacher.LeftHand, 1e-3f));
    EXPECT_THAT(At("RightFoot"), IsNear(*reacher.RightFoot, 1e-3f));
    EXPECT_LT(At("LeftForearm").z, shoulder.z) << "The elbow points back, at its hint";
    EXPECT_LT(AngleBetween(BoneOf(body, "LeftHand").Rotation(), FromEuler(0, 0, 90)), 0.1f);
    EXPECT_THAT(reacher.Layers, testing::ElementsAre(0, 1)) << "Once for each layer with an IK pass";
}

TEST_F(Kinematics, TheHeadLooksAtItsTargetAndTheBodyTurnsWithIt) {
    reacher.LookAt = At("Head") + Vec3(3, 1, 3);
    AdvanceFrames(1);
    // Measured from the head's place after the frame, since a turning spine can carry the head
    // with it.
    const Vec3 wanted = Normalized(*reacher.LookAt - At("Head"));
    EXPECT_GT(Dot(BoneOf(body, "Head").Forward(), wanted), 0.999f);
    EXPECT_GT(AngleBetween(BoneOf(body, "Spine").Rotation(), NoRotation), 5) << "The body takes its share";

    // Seen from the head at rest, the target lies about 46.5 degrees off forward, just beyond this
    // limit.
    reacher.Weights.Clamp = 0.75f;  // Up to 45 degrees.
    AdvanceFrames(1);
    EXPECT_NEAR(AngleBetween(BoneOf(body, "Head").Forward(), Axis::Forward), 45, 0.5f);
}

TEST_F(Kinematics, GoalsStartEveryPassAtZeroWeight) {
    reacher.LeftHand = At("LeftArm") + Vec3(0, -0.4f, 0.3f);
    reacher.FramesLeft = 1;
    AdvanceFrames(1);
    // Without this, a hand that had never moved would pass the last check.
    ASSERT_THAT(At("LeftHand"), IsNear(*reacher.LeftHand, 1e-3f));
    AdvanceFrames(1);
    EXPECT_THAT(At("LeftHand"), IsNear(restingHand, 1e-4f));
}

}  // namespace
