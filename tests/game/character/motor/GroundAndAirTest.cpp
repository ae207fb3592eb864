/*
 * Exercises the passage between ground and air: jumping, falling, landing, the gentle pull to the
 * ground and super flight. Most tests use Hoist to place the body at a height with a chosen
 * velocity, then let physics steps run and watch the motor's ground flag. Hoist leaves that flag
 * set, so a test that wants a real fall clears it afterwards.
 */
#include "game/character/sensors/SurfaceSensor.h"
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

/// Lifts the hero into the air with the flag that he stands, as after a reset.
void Hoist(SceneObject& hero, AnimationController& motor, float height, Vec3 velocity) {
    RigidBody& body = *hero.Find<RigidBody>();
    body.SetPosition(Vec3(0, height, 0));
    body.SetVelocity(velocity);
    motor.AnimOnGround = true;
}

TEST_F(OnFoot, AJumpRisesAboutTwoMetresAndIsBackInGroundedWithinAQuarterSecondOfLanding) {
    driver->Record.jump = true;
    AdvanceSteps(1);
    driver->Record.jump = false;
    EXPECT_EQ(driver->Jumps, 1);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Jump);
    float peak = 0;
    ASSERT_TRUE(AdvanceUntil([&] {
        // Requiring half a metre of height first keeps a ground flag seen around take-off from
        // passing for the landing.
        peak = std::max(peak, Position().y);
        return peak > 0.5f && motor->AnimOnGround;
    }));
    // The height of a throw, v² / 2g: 42.25 / 19.62 is about 2.15 m.
    EXPECT_NEAR(peak, Square(6.5f) / (2 * 9.81f), 0.15f);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    const float landed = Time::Now();
    ASSERT_TRUE(AdvanceUntil([&] { return Animation().CurrentState(0).Is("Grounded"); }, 1));
    EXPECT_LE(Time::Now() - landed, 0.25f);
    EXPECT_EQ(driver->Jumps, 1);
}

TEST_F(OnFoot, NoJumpStartsSoonAfterLandingOrUnderALowCeiling) {
    Hoist(*hero, *motor, 1, Vec3(0));
    motor->AnimOnGround = false;
    ASSERT_TRUE(AdvanceUntil([&] { return motor->AnimOnGround; }));
    driver->Record.jump = true;
    AdvanceSteps(1);
    EXPECT_EQ(driver->Jumps, 0) << "within a quarter second of the last airborne step";
    // The jump is still held, so it starts by itself once the quarter second has passed.
    AdvanceSeconds(0.3);
    EXPECT_EQ(driver->Jumps, 1);
    driver->Record.jump = false;
    ASSERT_TRUE(AdvanceUntil([&] { return motor->AnimOnGround; }));
    AdvanceSeconds(1);

    // The underside is 2.4 m above his feet. The jump is held for half a second, longer than the
    // delay, so only the ceiling can be what stops it.
    AddBlock("Ceiling", Position() + Vec3(0, 2.5f, 0), {4, 0.2f, 4}, Layer::SimpleStaticObject);
    driver->Record.jump = true;
    AdvanceSeconds(0.5);
    EXPECT_EQ(driver->Jumps, 1);
}

TEST_F(OnFoot, ABodyStillRisingFastKeepsItsGroundFlag) {
    // Half the jump power of 6.5 is the line.
    Hoist(*hero, *motor, 10, {0, 3.5f, 0});
    AdvanceSteps(1);
    EXPECT_TRUE(motor->AnimOnGround);
    Hoist(*hero, *motor, 10, {0, 3.0f, 0});
    AdvanceSteps(1);
    EXPECT_FALSE(motor->AnimOnGround);
}

TEST_F(OnFoot, LandingReportsTheFallExceptInSuperFlight) {
    std::vector<Vec3> landings;
    motor->OnFallImpactCallback = [&](Vec3 velocity) { landings.push_back(velocity); };
    Hoist(*hero, *motor, 5, Vec3(0));
    motor->AnimOnGround = false;
    ASSERT_TRUE(AdvanceUntil([&] { return motor->AnimOnGround; }));
    ASSERT_EQ(landings.size(), 1u);
    // Sampled up to five steps before touchdown, in the body's own space.
    EXPECT_LT(landings[0].y, -8);
    // A free fall of 5 m ends at about 9.9 m/s, which no earlier sample can exceed.
    EXPECT_GT(landings[0].y, -std::sqrt(2 * 9.81f * 5) - 0.1f);

    motor->IsSuperFlying = true;
    Hoist(*hero, *motor, 0.2f, Vec3(0));
    motor->AnimOnGround = false;
    AdvanceSteps(3);
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(OnFoot, TheGroundPullWaitsForAnythingAheadAndForTheRiseToEnd) {
    Hoist(*hero, *motor, 0.15f, Vec3(0));
    // Half a second at 0.1 m/s takes off 0.05 m, from 0.15 to 0.10.
    AdvanceSeconds(0.5);
    EXPECT_NEAR(Position().y, 0.1f, 0.01f) << "pulled down at a tenth of a metre a second";

    // The near face is at z 0.55, inside the 0.7 m that are searched.
    AddBlock("Kerb", {0, 0.5f, 0.65f}, {2, 1, 0.2f}, Layer::SimpleStaticObject);
    Hoist(*hero, *motor, 0.15f, Vec3(0));
    AdvanceSeconds(0.5);
    EXPECT_NEAR(Position().y, 0.15f, 0.01f) << "something lies within 0.7 m ahead";
}

TEST_F(OnFoot, SuperFlightKeepsGravityOffBetweenItsSteps) {
    driver->Driving = false;  // Flight moves the body itself; only the motor's own step runs here.
    motor->IsSuperFlying = true;
    Hoist(*hero, *motor, 30, Vec3(0));
    motor->AnimOnGround = false;
    AdvanceSeconds(1);
    EXPECT_FALSE(Body().UsesGravity());
    // With gravity on he would have dropped almost 5 m in this second.
    EXPECT_NEAR(Position().y, 30, 0.05f);
}

}  // namespace
}  // namespace Game::Testing
