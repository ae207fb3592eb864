/*
 * Runs small physics scenes and checks which touch events the colliders hear, with what normals
 * and velocities, and how layers and materials change the outcome. A scene is built from boxes,
 * balls and floors, a TouchLog is added to the objects of interest, the simulation is stepped, and
 * the log is compared with the expected events. Kinds() gives enters and exits in order and leaves
 * stays out unless passed true; stays are otherwise counted with Count. The expected distances
 * rest on 50 steps to the second.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

using TouchTest = PhysicsTest;

TEST_F(TouchTest, BothPartiesOfAClosingHitSeeNormalsTowardsThemAndTheOthersApproach) {
    Physics::SetGravity({});
    RigidBody& left = Ball("Left", {-1, 0, 0});
    RigidBody& right = Ball("Right", {1, 0, 0});
    auto& leftLog = left.GetObject().Add<TouchLog>();
    auto& rightLog = right.GetObject().Add<TouchLog>();
    left.SetVelocity({3, 0, 0});
    right.SetVelocity({-2, 0, 0});
    // The wait watches the left log alone, and the right log's first entry is then read as well,
    // so both sides must be told of the hit in the same step.
    ASSERT_TRUE(AdvanceUntil([&] { return !leftLog.Entries.empty(); }, 2));
    const auto& seenByLeft = leftLog.Entries.front();
    const auto& seenByRight = rightLog.Entries.front();
    EXPECT_EQ(seenByLeft.What, "contact enter");
    EXPECT_THAT(seenByLeft.FirstNormal, IsNear({-1, 0, 0}, 0.01f));
    EXPECT_THAT(seenByRight.FirstNormal, IsNear({1, 0, 0}, 0.01f));
    EXPECT_THAT(seenByLeft.Seen.RelativeVelocity, IsNear({-5, 0, 0}, 0.01f)) << "other minus self, before the solve";
    EXPECT_THAT(seenByRight.Seen.RelativeVelocity, IsNear({5, 0, 0}, 0.01f));
    // The other's velocity minus one's own is -2 - 3 = -5 for the left ball, and its normal is -1,
    // so the product is +5. A positive product means closing, seen from either side.
    EXPECT_GT(Dot(seenByLeft.Seen.RelativeVelocity, seenByLeft.FirstNormal), 0);
    EXPECT_GT(Dot(seenByRight.Seen.RelativeVelocity, seenByRight.FirstNormal), 0);
    EXPECT_LT(seenByLeft.Seen.Impulse.x, 0) << "the impulse pushes the receiver back";
    EXPECT_TRUE(seenByLeft.Seen.Other == right.Find<Collider>());
}

TEST_F(TouchTest, AStaticColliderGetsContactHooksAndTheBodysObjectHearsOfItsChildCollider) {
    SceneObject& floor = Floor();
    auto& floorLog = floor.Add<TouchLog>();
    SceneObject& car = SceneObject::Create("Car");
    car.GetTransform().SetPosition({0, 1, 0});
    car.Add<RigidBody>();
    // The arch's underside starts at 1 - 0.5 - 0.1 = 0.4 m, so the car drops onto the floor and
    // rests there. The car's object has no collider of its own, yet its log must name the floor,
    // while the floor's log names the arch.
    SceneObject& wheelArch = car.AddChild("Arch", {0, -0.5f, 0});
    wheelArch.Add<BoxCollider>().SetSize({1, 0.2f, 1});
    auto& carLog = car.Add<TouchLog>();
    auto& archLog = wheelArch.Add<TouchLog>();
    Steps(60);
    EXPECT_THAT(floorLog.Kinds(), testing::ElementsAre("contact enter Arch"));
    EXPECT_THAT(carLog.Kinds(), testing::ElementsAre("contact enter Floor"));
    EXPECT_THAT(archLog.Kinds(), testing::ElementsAre("contact enter Floor"));
    EXPECT_GT(floorLog.Count("contact stay"), 10);
    car.GetTransform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_THAT(floorLog.Kinds(), testing::ElementsAre("contact enter Arch", "contact exit Arch"));
}

TEST_F(TouchTest, TriggersReportEnterStayAndExitToBothSides) {
    Physics::SetGravity({});
    SceneObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone.Find<Collider>()->SetTrigger(true);
    auto& zoneLog = zone.Add<TouchLog>();
    RigidBody& ball = Ball("Ball", {-3, 0, 0});
    auto& ballLog = ball.GetObject().Add<TouchLog>();
    ball.SetVelocity({5, 0, 0});
    // 60 steps carry the ball 6 m, from -3 to 3, so it is clear of the box, which ends at 1, and
    // the exit has been logged.
    Steps(60);
    EXPECT_THAT(zoneLog.Kinds(), testing::ElementsAre("trigger enter Ball", "trigger exit Ball"));
    EXPECT_THAT(ballLog.Kinds(), testing::ElementsAre("trigger enter Zone", "trigger exit Zone"));
    EXPECT_GE(zoneLog.Count("trigger stay"), 10) << "2.5 m inside at 5 m/s is 25 steps";
    EXPECT_THAT(ball.Velocity(), IsNear({5, 0, 0}, 1e-4f)) << "a trigger does not push";
}

TEST_F(TouchTest, TwoTriggersAndASleepingBodyStillMeet) {
    SceneObject& zone = StaticBox("Zone", {0, 0, 0}, {4, 4, 4});
    zone.Find<Collider>()->SetTrigger(true);
    auto& zoneLog = zone.Add<TouchLog>();
    SceneObject& sensor = StaticBox("Sensor", {10, 0, 0}, {1, 1, 1});
    sensor.Find<Collider>()->SetTrigger(true);
    // The floor's top at -1.5 lies inside the zone, which reaches down to -2, but a standing solid
    // collider makes no event with a standing trigger, so the floor is absent from the lists
    // below.
    Floor(-1.5f);
    RigidBody& crate = Crate("Crate", {0, -1, 0});
    Steps(200);
    ASSERT_TRUE(crate.IsSleeping());
    sensor.GetTransform().SetPosition({1, 0, 0});
    Steps(3);
    EXPECT_THAT(zoneLog.Kinds(), testing::ElementsAre("trigger enter Crate", "trigger enter Sensor"));
    zoneLog.Entries.clear();
    Steps(1);
    EXPECT_THAT(zoneLog.Kinds(true), testing::UnorderedElementsAre("trigger stay Crate", "trigger stay Sensor"));
}

// A trigger's bounds move only as its collider is placed again, in the step that follows the body's move: nothing
// else refreshes them. It still meets a sleeping body and a standing trigger on its way, and leaves both.
TEST_F(TouchTest, ATriggerRidingOnAMovingBodyMeetsAndLeavesWhatItPasses) {
    Floor(-1.5f);
    RigidBody& crate = Crate("Crate", {0, -1, 0});
    SceneObject& zone = StaticBox("Zone", {3, 1, 0}, {1, 1, 1});
    zone.Find<Collider>()->SetTrigger(true);
    RigidBody& carrier = Ball("Carrier", {-4, 1, 0});
    carrier.SetUsesGravity(false);
    // The sensor's box spans y -1 to 1: low enough for the crate, whose top is at -0.5, high
    // enough for the zone, which starts at 0.5, and clear of the floor at -1.5.
    SceneObject& sensor = carrier.GetObject().AddChild("Sensor", {0, -1, 0});
    BoxCollider& reach = sensor.Add<BoxCollider>();
    reach.SetSize({1, 2, 1});
    reach.SetTrigger(true);
    auto& sensorLog = sensor.Add<TouchLog>();
    Steps(200);
    ASSERT_TRUE(crate.IsSleeping());
    ASSERT_TRUE(sensorLog.Entries.empty());
    carrier.SetVelocity({4, 0, 0});
    // 140 steps at 4 m/s are 11.2 m. The sensor overlaps the crate while the carrier's x is
    // between -1 and 1, and the zone between 2 and 4, so the first exit comes before the second
    // enter.
    Steps(140);
    EXPECT_GT(carrier.GetTransform().Position().x, 6);
    EXPECT_THAT(sensorLog.Kinds(), testing::ElementsAre("trigger enter Crate", "trigger exit Crate",
                                                        "trigger enter Zone", "trigger exit Zone"));
    EXPECT_TRUE(crate.IsSleeping()) << "a trigger wakes nothing";
}

TEST_F(TouchTest, SwitchingATriggerOnReportsWhatItOverlapsAndOffReportsNoExit) {
    Physics::SetGravity({});
    RigidBody& ball = Ball("Ball", {0, 0, 0});
    auto& ballLog = ball.GetObject().Add<TouchLog>();
    SceneObject& zone = StaticBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone.Find<Collider>()->SetTrigger(true);
    auto& zoneLog = zone.Add<TouchLog>();
    // Switched off before the first step, so that the first enter comes from switching on and not
    // from the zone's creation.
    zone.SetActive(false);
    Steps(2);
    zone.SetActive(true);
    Steps(2);
    EXPECT_THAT(zoneLog.Kinds(), testing::ElementsAre("trigger enter Ball"));
    zone.SetActive(false);
    Steps(2);
    EXPECT_THAT(ballLog.Kinds(), testing::ElementsAre("trigger enter Zone")) << "no exit when switched off";
    zone.SetActive(true);
    Steps(1);
    // A second enter with no exit between shows that switching off drops the pair without a word.
    EXPECT_THAT(ballLog.Kinds(), testing::ElementsAre("trigger enter Zone", "trigger enter Zone"));
    // Off and on again between two steps, as an object carried elsewhere at once is: an enter, not a stay.
    zone.SetActive(false);
    zone.SetActive(true);
    Steps(1);
    EXPECT_THAT(ballLog.Kinds(),
                testing::ElementsAre("trigger enter Zone", "trigger enter Zone", "trigger enter Zone"));
}

TEST_F(TouchTest, TheLayerMatrixGovernsContactsAndTriggers) {
    constexpr int Ghosts = 9, Walls = 10;
    Physics::SetLayersCollide(Ghosts, Walls, false);
    EXPECT_FALSE(Physics::LayersCollide(Walls, Ghosts));
    EXPECT_FALSE(Physics::CollisionMask(Ghosts).Contains(Walls));
    Physics::SetGravity({});
    SceneObject& wall = StaticBox("Wall", {0, 0, 0}, {0.2f, 4, 4}, Walls);
    auto& wallLog = wall.Add<TouchLog>();
    SceneObject& gate = StaticBox("Gate", {1, 0, 0}, {0.5f, 4, 4}, Walls);
    gate.Find<Collider>()->SetTrigger(true);
    auto& gateLog = gate.Add<TouchLog>();
    RigidBody& ghost = Ball("Ghost", {-2, 0, 0}, 0.25f, 1, Ghosts);
    RigidBody& ball = Ball("Ball", {-2, 0, 1}, 0.25f, 1, 0);
    ghost.SetVelocity({5, 0, 0});
    ball.SetVelocity({5, 0, 0});
    Steps(50);
    EXPECT_GT(ghost.Position().x, 2) << "passed through";
    EXPECT_LT(ball.Position().x, 0) << "stopped";
    EXPECT_THAT(wallLog.Kinds(), testing::Not(testing::Contains(testing::HasSubstr("Ghost"))));
    EXPECT_THAT(wallLog.Kinds(), testing::Contains("contact enter Ball"));
    EXPECT_THAT(gateLog.Entries, testing::IsEmpty());
    ghost.GetObject().SetLayer(Walls);  // A layer change sorts its pairs again.
    ghost.SetVelocity({-5, 0, 0});
    Steps(50);
    // Now on the walls' own layer, which still collides with itself, the ghost is stopped by the
    // wall's face at 0.1; unhindered it would fly 5 m back.
    EXPECT_GT(ghost.Position().x, 0.1f);
}

TEST_F(TouchTest, ZeroFrictionWinsAndBouncinessKeepsSpeed) {
    Floor();
    RigidBody& slider = Crate("Slider", {0, 0.5f, 0});
    // The first number is friction, the second bounciness. The floor keeps its own material, so
    // the zero on one side alone must take the friction away.
    slider.Find<Collider>()->SetMaterial({0, 0});
    RigidBody& brake = Crate("Brake", {0, 0.5f, 5});
    Steps(20);
    slider.SetVelocity({3, 0, 0});
    brake.SetVelocity({3, 0, 0});
    Steps(25);
    EXPECT_NEAR(slider.Velocity().x, 3, 0.05f);
    EXPECT_LT(brake.Velocity().x, 0.5f);
    slider.Find<Collider>()->SetMaterial({0.6f, 0});  // Changed while in touch.
    Steps(50);
    EXPECT_LT(slider.Velocity().x, 0.5f);

    RigidBody& bouncer = Ball("Bouncer", {20, 3, 0});
    bouncer.Find<Collider>()->SetMaterial({0.6f, 1});
    Floor().Find<Collider>()->SetMaterial({0.6f, 1});
    float highest = 0;
    // The ball has to be on its way up first: while it still falls from 3 m, the next wait would
    // end at once and leave no peak.
    ASSERT_TRUE(AdvanceUntil([&] { return bouncer.Velocity().y > 1; }, 3));
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            highest = std::max(highest, bouncer.Position().y);
            return bouncer.Velocity().y < 0;
        },
        3));
    EXPECT_GT(highest, 2);
}

}  // namespace
}  // namespace Harness
