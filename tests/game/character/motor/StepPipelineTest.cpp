/*
 * Checks how a physics step of the motor turns the recorded input into velocity, state, heading,
 * capsule size and friction. Tests write into the driver's record, directly or through Steer,
 * advance a counted number of steps or seconds, then read the motor, the body or the velocities
 * the driver noted before and after. An input stays in the record until it is changed, so a held
 * crouch or stick keeps acting in later steps.
 */
#include "game/character/props/CharacterPropsController.h"
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

TEST_F(OnFoot, SprintingOnTheGroundIsATenthFasterOnEveryAxisButNotInTheAir) {
    Steer(Axis::Forward, true);
    AdvanceSeconds(1);
    // The expected value drops the vertical part first, so it is the horizontal velocity times 1.1
    // with y at 0.
    EXPECT_THAT(driver->VelocityAfter, Harness::IsNear(WithY(driver->VelocityBefore, 0) * 1.1f, 1e-3f));

    // Sprint stays held here, so only the loss of ground can switch the factor off.
    Body().SetPosition(Position() + Axis::Up * 20.0f);
    AdvanceSteps(2);
    ASSERT_FALSE(motor->AnimOnGround);
    const Vec3 before = driver->VelocityBefore, after = driver->VelocityAfter;
    EXPECT_NEAR(after.y, before.y, 1e-3f) << "the fall is not sped up";
}

TEST_F(OnFoot, WithoutSprintTheStickGivesAtMostEightTenths) {
    Steer(Axis::Forward);
    AdvanceSteps(2);
    EXPECT_FLOAT_EQ(motor->GetForwardAmount(), 0.8f);
    Steer(Axis::Forward, true);
    AdvanceSteps(2);
    EXPECT_FLOAT_EQ(motor->GetForwardAmount(), 1);
}

// One row: the state to start in, the requests held for one step, and the state expected after it.
// Name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct StateCase {
    const char* Name;
    AnimState From;
    bool Die, Reset, Crouch, Aim;
    AnimState To;
};

class StateUpdate : public OnFoot, public testing::WithParamInterface<StateCase> {
protected:
    /// Brings the motor into `state` through the requests that lead there.
    void Enter(AnimState state) {
        // The record is emptied before and after, so the step that follows sees the requests of
        // the case alone. Fly is reached through a flag on the motor, not through the record, and
        // that flag stays set when this returns. Move needs no request at all.
        AnimationController::Input& record = driver->Record;
        record = {};
        if (state == AnimState::Fly) motor->IsSuperFlying = true;
        record.die = state == AnimState::Death;
        record.crouch = state == AnimState::Crouch;
        AdvanceSteps(2);
        record = {};
        ASSERT_EQ(motor->CurAnimState(), state);
    }
};

TEST_P(StateUpdate, FollowsTheRequestsInOrderOfPrecedence) {
    const StateCase& step = GetParam();
    Enter(step.From);
    AnimationController::Input& record = driver->Record;
    record.die = step.Die;
    record.reset = step.Reset;
    record.crouch = step.Crouch;
    if (step.Aim) record.AttackState = AttackState{.Aim = true};
    AdvanceSteps(1);
    EXPECT_EQ(motor->CurAnimState(), step.To);
}

// The values read From, Die, Reset, Crouch, Aim, To. The first row starts crouched, asks for
// death, crouch and aim together, and must end in Death. The last keeps crouch held, so that the
// reset is the one thing that could end it.
INSTANTIATE_TEST_SUITE_P(
    Requests, StateUpdate,
    testing::Values(StateCase{"DieWinsOverCrouchAndAim", AnimState::Crouch, true, false, true, true, AnimState::Death},
                    StateCase{"CrouchWinsOverAim", AnimState::Move, false, false, true, true, AnimState::Crouch},
                    StateCase{"AimWhileFlying", AnimState::Fly, false, false, false, true, AnimState::FlyAim},
                    StateCase{"NoCrouchInFlight", AnimState::Fly, false, false, true, false, AnimState::Fly},
                    StateCase{"ResetLeavesDeath", AnimState::Death, false, true, false, false, AnimState::Move},
                    StateCase{"DeathWaitsForReset", AnimState::Death, false, false, true, false, AnimState::Death},
                    StateCase{"ResetElsewhereDoesNothing", AnimState::Crouch, false, true, true, false,
                              AnimState::Crouch}),
    [](const auto& info) { return std::string(info.param.Name); });

// The parameter is a signed angle in degrees about the up axis, measured from straight ahead to
// the point looked at.
class StandingTurn : public OnFoot, public testing::WithParamInterface<float> {};

TEST_P(StandingTurn, BeginsOnlyBeyondAHundredDegrees) {
    const float degrees = GetParam();
    Steer(Vec3(0));
    const Quat start = hero->GetTransform().Rotation();
    driver->Record.lookPos = Position() + AngleAxis(degrees, Axis::Up) * Axis::Forward * 50.0f;
    AdvanceSteps(1);
    const float turned = AngleBetween(start, hero->GetTransform().Rotation());
    // One step is enough to tell: a turn that has begun already shows, while inside the limit the
    // hero does not move at all beyond rounding.
    if (std::abs(degrees) > 100) {
        EXPECT_GT(turned, 0.3f);
    } else {
        EXPECT_LT(turned, 0.01f);
    }
}

// 99 lies just inside the limit; 101 and -101 lie just outside it, one to each side.
INSTANTIATE_TEST_SUITE_P(Angles, StandingTurn, testing::Values(99.0f, 101.0f, -101.0f));

TEST_F(OnFoot, TheCapsuleShrinksForACrouchAtItsOwnRatesButNotInTheAir) {
    driver->Record.crouch = true;
    AdvanceSteps(1);
    // Height shrinks by 4 m a second and the centre sinks by 2, so the foot of the capsule, centre
    // minus half the height, stays at 0 throughout. From 2 to 1.2 takes 0.2 s, and the full second
    // below shows that it stops there.
    EXPECT_NEAR(Capsule().Height(), 2 - 4 * Time::PhysicsStep, 1e-4f);
    EXPECT_NEAR(Capsule().Center().y, 1 - 2 * Time::PhysicsStep, 1e-4f);
    AdvanceSeconds(1);
    EXPECT_NEAR(Capsule().Height(), 1.2f, 1e-4f);
    EXPECT_NEAR(Capsule().Center().y, 0.6f, 1e-4f);

    driver->Record.crouch = false;
    AdvanceSeconds(1);
    // He has stood for a second by now, so the capsule is back at 2. Half a second is far too
    // short to fall 30 m, so he is still in the air when the state turns to Crouch without the
    // capsule following.
    Body().SetPosition(Position() + Axis::Up * 30.0f);
    driver->Record.crouch = true;
    AdvanceSeconds(0.5);
    EXPECT_EQ(motor->CurAnimState(), AnimState::Crouch);
    EXPECT_FLOAT_EQ(Capsule().Height(), 2);
}

TEST_F(OnFoot, StandingStillGripsTheGroundAndMovingSlidesUpright) {
    // The locks are cleared by hand so that leaving them alone while standing can be told from
    // setting them on the first moving step.
    Body().SetFrozen(Freeze::None);
    Steer(Vec3(0));
    AdvanceSteps(2);
    EXPECT_GT(Capsule().Material().Friction, 1);
    EXPECT_EQ(Body().Frozen(), Freeze::None) << "standing leaves the locks as they were";
    Steer(Axis::Forward);
    AdvanceSteps(1);
    EXPECT_EQ(Capsule().Material().Friction, 0);
    EXPECT_EQ(Body().Frozen(), Freeze::RotationX | Freeze::RotationZ);
}

TEST_F(OnFoot, ARiddenPropCarriesTheBodyAlongItsFacingWhileTheStickIsHeld) {
    // Nothing here hands the controller to the motor; its presence in the scene is enough.
    CharacterPropsController& props = SceneObject::Create("Props").Add<CharacterPropsController>();
    props.isSkating = true;
    props.speed = 9;
    Steer(Axis::Forward * 0.5f);
    AdvanceSteps(1);
    // Half a stick without sprint counts as 0.5 * 0.8 = 0.4, which gives 5 + 0.4 * 5 = 7 m/s. With
    // sprint the stick counts in full and the prop's own speed of 9 replaces the 5: (9 + 4.5) *
    // 1.1 = 14.85 m/s.
    EXPECT_THAT(driver->VelocityAfter, Harness::IsNear(Axis::Forward * (5 + 0.4f * 5), 1e-3f));
    Steer(Axis::Forward * 0.5f, true);
    AdvanceSteps(1);
    EXPECT_THAT(driver->VelocityAfter, Harness::IsNear(Axis::Forward * (9 + 0.5f * 9) * 1.1f, 1e-3f));
    Steer(Vec3(0));
    AdvanceSteps(1);
    EXPECT_THAT(driver->VelocityAfter, Harness::IsNear(Vec3(0), 1e-3f)) << "the ground rules stop it";
}

}  // namespace
}  // namespace Game::Testing
