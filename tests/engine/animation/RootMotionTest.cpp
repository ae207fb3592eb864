/*
 * Walks a body by the motion stored in its clip and checks how far it gets, who moves it and when.
 * The animator either hands the motion to a receiver component, which moves the body itself, or
 * the engine moves the object or its rigid body if AppliesRootMotion is set. The parameterised
 * test covers both animator clocks at three frame rates; the others run on the physics clock.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "tests/engine/animation/Rig.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Engine;
using namespace Fixture;

/// Counts physics steps, to show when root motion arrives.
class StepCounter final : public Component {
public:
    int Steps = 0;

private:
    void OnPhysicsStep() override { ++Steps; }
};

/// Moves its object itself, by the root motion it is handed.
class RootMover final : public Component, public RootMotionReceiver {
public:
    // Has to be set before the first call on the physics clock, and to have counted from step
    // zero, since its count is compared with the engine's own.
    Ref<StepCounter> Counter;
    int Calls = 0;
    int CallsOutsideAStepEnd = 0;

    void OnRootMotion(Animator& animator) override {
        ++Calls;
        // Delivered after the step hooks and the solver of the step that it belongs to.
        if (animator.Clock == AnimatorClock::PhysicsStep &&
            (!Time::InPhysicsStep() || Counter->Steps != Time::StepCount())) {
            ++CallsOutsideAStepEnd;
        }
        Transform& body = animator.GetTransform();
        // The displacement is added to the position, but the rotation replaces the old one: it is
        // the complete new rotation, not an increment.
        body.SetPose(body.Position() + animator.RootDisplacement(), animator.RootRotation());
    }
};

std::shared_ptr<AnimatorGraph> Walk(std::shared_ptr<AnimationClip> clip) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddLayer("Base").AddState("Walk", std::move(clip));
    return graph;
}

struct Pace {
    AnimatorClock Clock;
    double FramesPerSecond;
};

class RootMotion : public Harness::WorldTest, public testing::WithParamInterface<Pace> {};

TEST_P(RootMotion, CoversTheSameDistanceAtAnyFrameRate) {
    FramesPerSecond = GetParam().FramesPerSecond;
    SceneObject& body = MakeBody();
    auto& counter = body.Add<StepCounter>();
    auto& mover = body.Add<RootMover>();
    mover.Counter = counter;
    auto& animator = body.Add<Animator>();
    animator.Clock = GetParam().Clock;
    animator.SetGraph(Walk(Walking(1.8f, 0, 1.2f)));  // 1.5 m/s

    const float start = Time::Now();
    const int firstStep = Time::StepCount();
    // Three seconds at any rate: 60 frames at 20 a second, 432 at 144.
    AdvanceFrames(static_cast<int>(3 * FramesPerSecond));
    // On the physics clock the body moves in whole steps, so those are counted instead of frame
    // time.
    const float seconds = animator.Clock == AnimatorClock::PhysicsStep
                              ? (Time::StepCount() - firstStep) * Time::PhysicsStep
                              : Time::Now() - start;

    EXPECT_NEAR(body.GetTransform().Position().z, 1.5f * seconds, 1e-3f);
    // Steps and frames need not end together, so the distance may be one step's walk off the full
    // 4.5 metres.
    EXPECT_NEAR(body.GetTransform().Position().z, 1.5f * 3, 1.5f * Time::PhysicsStep + 1e-3f);
    EXPECT_EQ(mover.CallsOutsideAStepEnd, 0);
}

INSTANTIATE_TEST_SUITE_P(Rates, RootMotion,
                         testing::Values(Pace{AnimatorClock::PhysicsStep, 20}, Pace{AnimatorClock::PhysicsStep, 60},
                                         Pace{AnimatorClock::PhysicsStep, 144}, Pace{AnimatorClock::Frame, 20},
                                         Pace{AnimatorClock::Frame, 60}, Pace{AnimatorClock::Frame, 144}));

class RootMotionHook : public Harness::WorldTest {
protected:
    SceneObject& body = MakeBody();
    Animator& animator = body.Add<Animator>();

    void SetUp() override {
        // A quarter turn to the right over the pass, while walking a metre.
        animator.SetGraph(Walk(Walking(1, 90)));
        animator.Clock = AnimatorClock::PhysicsStep;
    }
};

TEST_F(RootMotionHook, WithoutATakerTheEngineMovesTheObjectOnlyWhenAsked) {
    body.GetTransform().SetRotation(FromEuler(0, 90, 0));  // Facing +x.
    AdvanceSeconds(0.5);
    EXPECT_THAT(body.GetTransform().Position(), Harness::IsNear(Vec3(0), 1e-4f));

    animator.AppliesRootMotion = true;
    const float before = Time::StepCount();
    AdvanceSeconds(1);
    // A pass lasts one second, so the seconds stepped are also the passes made.
    const float passes = (Time::StepCount() - before) * Time::PhysicsStep;
    EXPECT_GT(body.GetTransform().Position().x, 0.5f * passes) << "Forward is where the object faces";
    EXPECT_NEAR(body.GetTransform().EulerAngles().y, 90 + 90 * passes, 0.5f) << "Each turn adds to the rotation";
}

TEST_F(RootMotionHook, ADynamicBodyIsGivenTheVelocityAndCollidesOnItsWay) {
    // Replaces the turning walk from SetUp with a straight one towards the wall.
    animator.SetGraph(Walk(Walking(1.5f)));
    animator.AppliesRootMotion = true;
    BoxCollider& shape = body.Add<BoxCollider>();
    shape.SetSize({0.5f, 1.8f, 0.5f});
    shape.SetCenter({0, 0.9f, 0});
    RigidBody& rigidBody = body.Add<RigidBody>();
    // No floor is built here, so gravity would pull the body down on its way.
    rigidBody.SetUsesGravity(false);
    rigidBody.SetFrozen(Freeze::Rotation);
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition({0, 1, 2});
    wall.Add<BoxCollider>().SetSize({4, 2, 0.2f});

    AdvanceSeconds(0.5);
    EXPECT_NEAR(rigidBody.Velocity().z, 1.5f, 0.01f);
    EXPECT_NEAR(body.GetTransform().Position().z, 0.75f, 0.05f);
    AdvanceSeconds(2);
    // The wall's near face is at 1.9 and the box reaches 0.25 ahead of the body, so it stops at
    // 1.65; unhindered it would be at 3.75.
    EXPECT_NEAR(body.GetTransform().Position().z, 2 - 0.1f - 0.25f, 0.05f) << "Stopped by the wall";
}

TEST_F(RootMotionHook, ATakerAlwaysGetsItAndTheEngineMovesNothing) {
    animator.AppliesRootMotion = true;
    SceneObject& other = SceneObject::Create("Bystander");
    auto& stray = other.Add<RootMover>();
    stray.Counter = other.Add<StepCounter>();

    auto& mover = body.Add<RootMover>();
    mover.Counter = body.Add<StepCounter>();
    AdvanceSeconds(1);
    EXPECT_GT(mover.Calls, 45);
    EXPECT_EQ(stray.Calls, 0) << "Only components of the animator's object take the hook";
    // One pass covers about a metre; a second move by the engine would roughly double that.
    EXPECT_NEAR(Length(body.GetTransform().Position()), 0.9f, 0.2f) << "Moved once a step, by the taker alone";

    // AppliesRootMotion is still set, so from here on the engine moves the object.
    mover.SetEnabled(false);
    const Vec3 before = body.GetTransform().Position();
    AdvanceSeconds(0.5);
    EXPECT_GT(Distance(body.GetTransform().Position(), before), 0.3f) << "A disabled taker takes nothing";
}

TEST_F(RootMotionHook, CanBeRoutedToAComponentOnAChild) {
    animator.AppliesRootMotion = true;
    SceneObject& controller = body.AddChild("Controller");
    // The receiver sits on the child but moves the animator's transform, so it is the body that
    // travels.
    auto& mover = controller.Add<RootMover>();
    mover.Counter = controller.Add<StepCounter>();
    animator.RouteHooksTo(mover);
    AdvanceSeconds(0.5);
    EXPECT_GT(mover.Calls, 20);
    const float moved = Length(body.GetTransform().Position());
    EXPECT_NEAR(moved, 0.5f, 0.05f) << "Moved by the routed taker and not by the engine as well";

    animator.RouteHooksTo(nullptr);
    const int calls = mover.Calls;
    AdvanceSeconds(0.2);
    EXPECT_EQ(mover.Calls, calls);
}

}  // namespace
