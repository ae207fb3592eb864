/*
 * Builds a car from one box, one rigid body and four WheelColliders, and checks how it rests,
 * drives, steers, brakes and rolls. The fixture's constructor lays the floor and lets the car
 * settle, so a test starts with it standing on its wheels. The tests then write torques, steering
 * angles or a velocity, run steps, and read speed, pose and ground hits back. The last test does
 * without that fixture and builds its own ground and car.
 */
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

class CarTest : public PhysicsTest {
protected:
    CarTest() {
        Floor();
        SceneObject& car = SceneObject::Create("Car");
        car.SetLayer(14);
        auto& shell = car.Add<BoxCollider>();
        shell.SetSize({1.8f, 0.6f, 4.2f});
        shell.SetCenter({0, 0.6f, 0});
        body = &car.Add<RigidBody>();
        body->SetMass(1500);
        body->SetCenterOfMass({0, 0.35f, 0});
        // Goes left side first and rear before front, so wheels holds left rear, left front, right
        // rear, right front. wheels[0], whose Rpm the tests read, is therefore a rear wheel that
        // is never steered.
        for (float side : {-0.8f, 0.8f}) {
            for (float end : {-1.35f, 1.35f}) {
                // The node is the top of the wheel's travel, inside the shell.
                WheelCollider& wheel = car.AddChild("Wheel", {side, 0.55f, end}).Add<WheelCollider>();
                wheels.push_back(&wheel);
                if (end > 0) front.push_back(&wheel);
            }
        }
        // One second at 50 steps a second, in which the car settles before the test's own body
        // runs.
        Steps(50);
    }

    // Signed speed along the car's own nose: negative in reverse, and blind to sideways sliding.
    float ForwardSpeed() const { return Dot(body->Velocity(), body->GetTransform().Forward()); }
    void Each(const std::function<void(WheelCollider&)>& set) {
        for (WheelCollider* wheel : wheels) set(*wheel);
    }

    RigidBody* body = nullptr;
    std::vector<WheelCollider*> wheels, front;
};

TEST_F(CarTest, RestsOnItsWheelsWhoseRaysSkipItsOwnBodyAndTriggers) {
    // The puddle's top is at 0.2, above the floor under all four wheels, so a ray that counted
    // triggers would report "Puddle" as the ground.
    SceneObject& puddle = StaticBox("Puddle", {0, 0.1f, 0}, {6, 0.2f, 6});
    puddle.Find<Collider>()->SetTrigger(true);
    Steps(50);
    for (WheelCollider* wheel : wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.Ground->Name(), "Floor");
        // Each wheel carries about a quarter of the weight: 1500 * 9.81 / 4 is roughly 3679, give
        // or take 400.
        EXPECT_NEAR(hit.Force, 1500 * 9.81f / 4, 400);
        EXPECT_NEAR(wheel->WorldPosition().y, wheel->Radius, 0.02f) << "the wheel's centre sits a radius up";
    }
    EXPECT_NEAR(body->Position().y, 0, 0.05f);
    EXPECT_NEAR(body->GetTransform().Up().y, 1, 1e-3f);
}

TEST_F(CarTest, StartsOnMotorTorqueAloneAndReportsSignedRpm) {
    // The body has to be asleep first; otherwise the test would not show that motor torque alone
    // can wake it.
    ASSERT_TRUE(AdvanceUntil([&] { return body->IsSleeping(); }, 5));
    Each([](WheelCollider& wheel) { wheel.MotorTorque = 150; });
    Steps(3 * 50);
    EXPECT_GT(ForwardSpeed(), 1.5f);
    EXPECT_GT(body->Position().z, 2);
    // Speed over radius is radians a second, and 60 / (2 * Pi) turns that into turns a minute. At
    // 2 m/s a radius of 0.5 would give 4 rad/s, or about 38 rpm.
    const float rolling = ForwardSpeed() / wheels[0]->Radius * 60 / (2 * Pi);
    EXPECT_NEAR(wheels[0]->Rpm(), rolling, rolling * 0.1f);
    Each([](WheelCollider& wheel) { wheel.MotorTorque = -300; });
    // Longer than the forward run, because the reversed torque must first use up the forward speed
    // before the car can back away.
    Steps(5 * 50);
    EXPECT_LT(ForwardSpeed(), -0.5f);
    EXPECT_LT(wheels[0]->Rpm(), 0);
}

TEST_F(CarTest, StaysUprightAtFullLockAtSixtyKilometresAnHour) {
    body->SetVelocity({0, 0, 60 / 3.6f});
    for (WheelCollider* wheel : front) wheel->SteerAngle = 60;
    // Up().y is the cosine of the car's tilt, 1 when upright. The lowest value over the run is
    // kept, so a car that tips and falls back still fails; 0.85 allows about 32 degrees.
    float lowestUp = 1;
    for (int i = 0; i < 3 * 50; ++i) {
        Steps(1);
        lowestUp = std::min(lowestUp, body->GetTransform().Up().y);
    }
    EXPECT_GT(lowestUp, 0.85f);
    EXPECT_GT(body->GetTransform().Position().x, 3) << "it turned right";
    EXPECT_GT(AngleBetween(body->GetTransform().Forward(), Axis::Forward), 45);
}

TEST_F(CarTest, AHugeBrakeStopsTheCarWithoutReversingAndHoldsIt) {
    body->SetVelocity({0, 0, 10});
    Steps(10);
    Each([](WheelCollider& wheel) { wheel.BrakeTorque = 800000; });
    // Keeps the most negative speed seen at any check. A brake that overshot zero and pushed the
    // car backwards would show here, even if the car came to rest afterwards.
    float lowest = Infinity;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            lowest = std::min(lowest, ForwardSpeed());
            return std::abs(ForwardSpeed()) < 0.01f;
        },
        5));
    EXPECT_GT(lowest, -0.05f);
    const Vec3 stopped = body->Position();
    Steps(2 * 50);
    EXPECT_THAT(body->Position(), IsNear(stopped, 0.01f));
    EXPECT_NEAR(wheels[0]->Rpm(), 0, 0.01f);
}

TEST_F(CarTest, ASmallBrakeHoldsANearlyStoppedCar) {
    Each([](WheelCollider& wheel) { wheel.BrakeTorque = 10; });
    body->SetVelocity({0, 0, 0.5f});
    Steps(3 * 50);
    // Taken once the car should be still. The two seconds that follow catch a slow creep: even
    // 0.005 m/s would carry it 1 cm, twice what is allowed.
    const Vec3 held = body->Position();
    EXPECT_LT(std::abs(ForwardSpeed()), 0.01f);
    Steps(2 * 50);
    EXPECT_THAT(body->Position(), IsNear(held, 0.005f));
}

TEST_F(CarTest, AFreeWheelRollsWithLightResistance) {
    body->SetVelocity({0, 0, 10});
    Steps(5 * 50);
    // The two bounds together ask for some loss of speed, but less than 2 m/s over five seconds.
    EXPECT_GT(ForwardSpeed(), 8);
    EXPECT_LT(ForwardSpeed(), 10);
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

// The four wheels share one search of the broad phase: each still meets the ground under itself, the nearest of
// what lies there, and not what lies under the others.
TEST_F(CarTest, EachWheelMeetsTheNearestGroundUnderItselfAmongWhatLiesUnderTheOthers) {
    // One height for each entry of wheels, in the same order. Zero means no block, so that wheel
    // must find the floor.
    const float heights[] = {0.02f, 0.04f, 0.06f, 0};
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const Vec3 below = wheels[i]->GetTransform().Position();
        // The box is centred on y = 0 and twice as tall as its height, which puts its top at that
        // height: 0.06 gives a box from -0.06 to 0.06. The floor's top at 0 lies inside it, so
        // both are under the wheel and the block is the nearer.
        if (heights[i] > 0) StaticBox("Block" + std::to_string(i), {below.x, 0, below.z}, {0.5f, 2 * heights[i], 0.5f});
    }
    Steps(5);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelHit hit;
        ASSERT_TRUE(wheels[i]->GetGroundHit(hit)) << "wheel " << i;
        EXPECT_EQ(hit.Ground->Name(), heights[i] > 0 ? "Block" + std::to_string(i) : "Floor") << "wheel " << i;
        EXPECT_NEAR(hit.Point.y, heights[i], 0.002f) << "wheel " << i;
    }
}

TEST_F(CarTest, ItsWheelsFindTheTopOfLargeGroundBoxesWhereverItStands) {
    // A raised street over a road, and a sea bed 6 km across and 1 m thick, as the city lays its ground.
    StaticBox("Road", {800, -2, 0}, {300, 4.04f, 900});
    // Its top is at -1.94 + 2.06 = 0.12, only 10 cm above the road's at 0.02, so a wheel that
    // picks the wrong box is off by little in height and the name has to be checked too.
    StaticBox("Street", {800, -1.94f, 0}, {300, 4.12f, 900});
    StaticBox("Bed", {0, -8.5f, 0}, {6000, 1, 6000});
    int wrong = 0;
    for (int i = 0; i < 20; ++i) {
        // Odd rounds stand on the bed, even ones on the street. The bed positions end near x =
        // -229, clear of the fixture's floor, which reaches only to x = -100.
        const bool onBed = i % 2;
        const Vec3 at = onBed ? Vec3(-2900.0f + i * 140.6f, -8, 1400.0f - i * 71.4f)
                              : Vec3(660.0f + (i % 10) * 28.1f, 0.12f, -440.0f + (i / 2) * 88.3f);
        body->GetTransform().SetPosition(at);
        // Clears the speed left from the previous place, so that it does not carry the car off the
        // new one.
        body->SetVelocity({});
        Steps(50);
        for (WheelCollider* wheel : wheels) {
            WheelHit hit;
            // The hit is read only after GetGroundHit has returned true, as && stops at the first
            // false.
            const bool right = wheel->GetGroundHit(hit) && hit.Ground->Name() == (onBed ? "Bed" : "Street") &&
                               std::abs(hit.Point.y - at.y) < 0.005f;
            wrong += !right;
        }
    }
    EXPECT_EQ(wrong, 0) << "of 80 wheels";
}

}  // namespace
}  // namespace Harness

namespace Harness {
namespace {

// The sweep that keeps fast bodies from tunnelling uses a ball in the middle of the body's shapes; centred on a low
// centre of mass instead, it dipped into the ground and caught on the step between two ground boxes.
using FastCarTest = PhysicsTest;

TEST_F(FastCarTest, ALowCentreOfMassRollsOverTheSeamBetweenTwoGroundBoxes) {
    // Reaches from z = -40.01 to 0.01, so it overlaps the far box by 1 cm, with both tops at y =
    // 0.
    StaticBox("Near", {0, -0.5f, -20}, {20, 1, 40.02f});
    StaticBox("Far", {0, -0.5f, 20}, {20, 1, 40});
    SceneObject& car = SceneObject::Create("Car");
    car.GetTransform().SetPosition({0, 0.02f, -10});
    auto& shell = car.Add<BoxCollider>();
    shell.SetSize({1.8f, 0.6f, 4.2f});
    shell.SetCenter({0, 0.6f, 0});
    RigidBody& body = car.Add<RigidBody>();
    body.SetMass(1500);
    body.SetCenterOfMass({0, 0.1f, 0});
    for (float side : {-0.8f, 0.8f}) {
        for (float end : {-1.35f, 1.35f}) car.AddChild("Wheel", {side, 0.55f, end}).Add<WheelCollider>();
    }
    Steps(30);
    // At 25 m/s the car covers half a metre a step, and from z = -10 it should be near z = 15
    // after one second.
    body.SetVelocity({0, 0, 25});
    AdvanceSeconds(1);
    EXPECT_GT(body.Position().z, 10) << "past the seam at z = 0";
    EXPECT_GT(body.Velocity().z, 20);
}

}  // namespace
}  // namespace Harness
