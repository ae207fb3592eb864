#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, QueuedForcesActInTheNextStepAndSurviveALaterVelocityWrite) {
    Physics::SetGravity({});
    RigidBody& body = Ball("Ball", {0, 10, 0}, 0.25f, 2);
    Steps(1);
    body.AddForce({100, 0, 0});  // 100 N on 2 kg for 0.02 s: 1 m/s.
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    body.SetVelocity({0, 5, 0});
    EXPECT_THAT(body.Velocity(), IsNear({0, 5, 0}));  // Nothing acts before the solver.
    Steps(1);
    EXPECT_THAT(body.Velocity(), IsNear({1, 5, 3}, 1e-3f));
    Steps(1);
    EXPECT_THAT(body.Velocity(), IsNear({1, 5, 3}, 1e-3f)) << "a force acts for one step only";
}

TEST_F(BodyTest, DragIsARatePerSecondAndSpinIsCapped) {
    Physics::SetGravity({});
    RigidBody& body = Ball("Ball", {0, 10, 0});
    body.SetDrag(10);
    body.SetAngularDrag(0);
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 50, 0});
    Steps(1);
    EXPECT_NEAR(body.Velocity().x, 10 * (1 - 10 * 0.02f), 1e-3f);
    EXPECT_NEAR(Length(body.AngularVelocity()), 7, 1e-3f);
    body.SetDrag(100);  // More than one step's worth stops the body, and never turns it round.
    Steps(1);
    EXPECT_THAT(body.Velocity(), IsNear({}, 1e-4f));
}

TEST_F(BodyTest, RotationLocksHoldAboutTheBodysOwnAxes) {
    Physics::SetGravity({});
    RigidBody& body = Crate("Crate", {0, 10, 0});
    body.GetTransform().SetRotation(AngleAxis(90, Axis::Forward));  // Its local y lies along world x.
    body.SetFrozen(Freeze::RotationX | Freeze::RotationZ);
    body.SetAngularDrag(0);
    body.AddTorque({5, 5, 5}, ForceMode::VelocityChange);
    Steps(5);
    // Only the part about local y survives, and that lies along world x.
    EXPECT_THAT(body.AngularVelocity(), IsNear({5, 0, 0}, 1e-3f));
}

TEST_F(BodyTest, WritingTheTransformTeleportsAndKeepsVelocity) {
    Physics::SetGravity({});
    RigidBody& body = Ball("Ball", {0, 10, 0});
    body.SetVelocity({1, 0, 0});
    Steps(1);
    body.GetTransform().SetPosition({50, 3, 0});
    Steps(1);
    EXPECT_THAT(body.Position(), IsNear({50.02f, 3, 0}, 1e-3f));
    EXPECT_THAT(body.Velocity(), IsNear({1, 0, 0}, 1e-4f));
}

TEST_F(BodyTest, VelocitySetWhileOffSurvivesSwitchingOn) {
    Physics::SetGravity({});
    RigidBody& body = Ball("Ball", {0, 10, 0});
    body.GetObject().SetActive(false);
    body.SetVelocity({0, 0, 4});
    body.GetObject().SetActive(true);
    Steps(5);
    EXPECT_THAT(body.Velocity(), IsNear({0, 0, 4}, 1e-4f));
    EXPECT_NEAR(body.Position().z, 0.4f, 1e-3f);
}

TEST_F(BodyTest, ChildCollidersJoinTheNearestBodyAndFollowReparenting) {
    SceneObject& car = SceneObject::Create("Car");
    RigidBody& carBody = car.Add<RigidBody>();
    SceneObject& bumper = car.AddChild("Bumper", {0, 0, 2});
    auto& collider = bumper.Add<BoxCollider>();
    SceneObject& trailer = SceneObject::Create("Trailer");
    RigidBody& trailerBody = trailer.Add<RigidBody>();
    EXPECT_TRUE(collider.AttachedBody() == &carBody);
    EXPECT_THAT(carBody.CenterOfMass(), IsNear({0, 0, 2}));  // The only collider decides it.
    bumper.GetTransform().SetParent(trailer.GetTransform());
    EXPECT_TRUE(collider.AttachedBody() == &trailerBody);
    bumper.GetTransform().SetParent(nullptr);
    EXPECT_FALSE(collider.AttachedBody());
}

TEST_F(BodyTest, AnExplicitCentreOfMassSurvivesColliderChanges) {
    RigidBody& body = Crate("Crate", {0, 10, 0});
    body.SetCenterOfMass({0, -0.4f, 0});
    body.GetObject().AddChild("Roof", {0, 1, 0}).Add<BoxCollider>();
    EXPECT_THAT(body.CenterOfMass(), IsNear({0, -0.4f, 0}));
    body.ResetCenterOfMass();
    EXPECT_THAT(body.CenterOfMass(), IsNear({0, 0.5f, 0}));
}

TEST_F(BodyTest, AKinematicBodyFollowsItsParentAndPushesDynamicOnes) {
    Physics::SetGravity({});
    SceneObject& crane = SceneObject::Create("Crane");
    SceneObject& hook = crane.AddChild("Hook");
    hook.Add<BoxCollider>();
    hook.Add<RigidBody>().SetKinematic(true);
    RigidBody& load = Ball("Load", {1.5f, 0, 0});
    Steps(1);
    for (int i = 0; i < 25; ++i) {
        crane.GetTransform().Move({0.04f, 0, 0});
        Steps(1);
    }
    EXPECT_THAT(hook.GetTransform().Position(), IsNear({1, 0, 0}));
    EXPECT_GT(load.Velocity().x, 0.5f);
    EXPECT_GT(load.Position().x, 1.74f);
}

TEST_F(BodyTest, AFastBodyDoesNotPassAThinWall) {
    Physics::SetGravity({});
    StaticBox("Wall", {0, 0, 10}, {4, 4, 0.05f});
    RigidBody& shot = Ball("Shot", {0, 0, 0}, 0.05f, 0.1f);
    shot.SetVelocity({0, 0, 100});
    Steps(25);
    EXPECT_LT(shot.Position().z, 10);
}

TEST_F(BodyTest, AFastBodyStoppedShortOfTheFloorLandsOnItAndSleeps) {
    // Fast enough at the floor for the sweep to stop them short of it.
    Floor();
    RigidBody& forearm = Crate("Forearm", {0, 1, 0}, {0.26f, 0.08f, 0.08f}, 1.5f);
    forearm.GetTransform().SetRotation(AngleAxis(10, Axis::Right));
    RigidBody& pebble = Ball("Pebble", {2, 3, 0}, 0.05f, 0.1f);
    Steps(2 * 50);
    for (RigidBody* body : {&forearm, &pebble}) {
        EXPECT_NEAR(body->Position().y, body == &forearm ? 0.04f : 0.05f, 0.003f) << body->Name();
        EXPECT_LT(Length(body->Velocity()), 0.01f) << body->Name() << " is not hovering, ever faster";
    }
    Steps(2 * 50);
    EXPECT_TRUE(forearm.IsSleeping());
    EXPECT_TRUE(pebble.IsSleeping());
}

TEST_F(BodyTest, AFastBodySlidingOverTheFloorIsNotHeldWhereItLies) {
    // A limb of a ragdoll that the rest of the body drags along the road.
    Floor();
    RigidBody& shin = Crate("Shin", {0, 0.06f, 0}, {0.44f, 0.12f, 0.12f}, 5);
    RigidBody& pebble = Ball("Pebble", {0, 0.05f, 2}, 0.05f, 0.1f);
    Steps(25);
    for (RigidBody* body : {&shin, &pebble}) body->SetVelocity({10, 0, 0});
    Steps(10);
    for (RigidBody* body : {&shin, &pebble}) {
        EXPECT_GT(body->Position().x, 1) << body->Name() << " slides on";
        EXPECT_LT(body->Position().y, 0.1f) << body->Name() << " along the floor";
    }
}

TEST_F(BodyTest, ChangesFromInsideAContactHookTakeEffect) {
    class Shrinker final : public Component {
        void OnContactEnter(const Contact&) override {
            Find<SphereCollider>()->SetRadius(0.1f);
            Find<RigidBody>()->SetMass(10);
            Find<RigidBody>()->SetUsesGravity(false);
        }
    };
    Floor();
    RigidBody& ball = Ball("Ball", {0, 0.6f, 0}, 0.5f);
    ball.GetObject().Add<Shrinker>();
    Steps(30);
    EXPECT_EQ(ball.Mass(), 10);
    // Resting on a smaller sphere it would sink to 0.1; without gravity it stays where it was.
    EXPECT_GT(ball.Position().y, 0.4f);
    EXPECT_NEAR(ball.Velocity().y, 0, 0.5f);
}

/// Notes what the renderer would draw, and what the body said beforehand that it would be drawn at.
class DrawnPoses final : public System {
public:
    Ref<Transform> Watched;
    std::vector<float> Xs, Foretold;

private:
    void AfterFrameHooks() override {
        if (const Ref<RigidBody> body = Watched->Find<RigidBody>()) Foretold.push_back(body->DrawnPose().first.x);
    }
    void Draw() override { Xs.push_back(Watched->Position().x); }
};

TEST_F(BodyTest, MovingBodiesAreDrawnBetweenSteps) {
    Physics::SetGravity({});
    FramesPerSecond = 100;
    RigidBody& body = Ball("Ball", {0, 10, 0});
    auto& drawn = World::Install<DrawnPoses>();
    drawn.Watched = body.GetTransform();
    body.SetVelocity({1, 0, 0});
    Steps(4);
    // Steps to x = 0.02 and 0.04 fall in every other frame. Drawing trails the simulation by a step, so that the
    // frames in between show the blend: an even 0.01 a frame rather than 0.02 every other one.
    EXPECT_THAT(drawn.Xs, testing::Pointwise(testing::FloatNear(1e-4f), std::vector<float>{0, 0, 0.01f, 0.02f}));
    EXPECT_NEAR(body.Position().x, 0.04f, 1e-4f) << "between frames the transform holds the simulated pose";
    EXPECT_THAT(drawn.Foretold, testing::Pointwise(testing::FloatNear(1e-4f), drawn.Xs))
        << "before the draw, the body knows where it will be drawn";

    // Put somewhere else, it is drawn right there, and says so.
    body.SetPosition({5, 10, 0});
    Steps(1);
    EXPECT_NEAR(drawn.Xs.back(), 5, 1e-4f);
    EXPECT_NEAR(drawn.Foretold.back(), 5, 1e-4f);
    Steps(3);
    EXPECT_THAT(drawn.Foretold, testing::Pointwise(testing::FloatNear(1e-4f), drawn.Xs));
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

TEST_F(BodyTest, JointsKeepTheirRestFramesWhenRePosedWhileOff) {
    Physics::SetGravity({});
    RigidBody& door = Crate("Door", {0, 0, 0}, {0.1f, 2, 1});
    RigidBody& frame = Crate("Frame", {0, 0, -1}, {0.1f, 2, 1});
    frame.SetKinematic(true);
    auto& hinge = door.GetObject().Add<HingeJoint>();
    hinge.ConnectedBody = &frame;
    hinge.Anchor = {0, 0, -0.5f};
    hinge.Axis = Axis::Up;
    Steps(2);
    door.GetObject().SetActive(false);
    door.GetTransform().SetPose({3, 0, 0}, AngleAxis(90, Axis::Up));
    door.GetObject().SetActive(true);
    Steps(100);
    // The anchor is drawn back to where the frame held it; the free turn about the hinge may stay.
    EXPECT_THAT(door.GetTransform().PointToWorld(hinge.Anchor), IsNear({0, 0, -0.5f}, 0.05f));
}

}  // namespace
}  // namespace Harness
