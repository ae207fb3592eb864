/*
 * Checks which animator parameters the motor sets from the record it is given. The tests change
 * the driver's record, let physics steps pass so that the motor takes it in, and read the
 * parameters back. The record stays in force until it is changed, so an attack has to be ended by
 * sending another state. The smash tests also need a pool manager and a prefab, because a blow
 * without a target ahead turns into a shockwave.
 */
#include "game/core/pools/PoolManager.h"
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

class Parameters : public OnFoot {
protected:
    /// Holds the stick so that the forward amount is `forward` exactly: without sprint it is 80 % of the stick.
    void HoldForward(float forward) {
        // Turned back to face +z, so that the whole stick counts as forward and none of it as a
        // turn left over from the step before.
        hero->GetTransform().SetRotation(NoRotation);
        // Dividing by 0.8 undoes the motor's scaling: for 0.1 the stick is held at 0.125, and
        // 0.125 * 0.8 = 0.1.
        Steer(Axis::Forward * (forward / 0.8f));
        AdvanceSteps(1);
    }

    void Attack(AttackState attack) {
        driver->Record.AttackState = attack;
        AdvanceSteps(1);
    }
};

TEST_F(Parameters, MovingMeansMoreThanATenthForwardOrAnyStrafe) {
    // The limit itself still counts as standing; 0.11 is the first value tried beyond it.
    HoldForward(0.1f);
    ASSERT_FLOAT_EQ(motor->GetForwardAmount(), 0.1f);
    EXPECT_FALSE(Animation().Bool("IsMoving"));
    HoldForward(0.11f);
    EXPECT_TRUE(Animation().Bool("IsMoving"));
}

TEST_F(Parameters, ADeathAndAResetInOneStepLeaveOnlyTheDeathPending) {
    // Both flags reach the motor in the same record, and the death must win; a reset left pending
    // could take the animator out of it.
    driver->Record.reset = driver->Record.die = true;
    AdvanceSteps(1);
    EXPECT_TRUE(Animation().IsTriggerSet("Die"));
    EXPECT_FALSE(Animation().IsTriggerSet("Reset"));
}

TEST_F(Parameters, AimingKeepsTheLastTurnAndCrouch) {
    driver->Record.crouch = true;
    Steer(Axis::Right);
    AdvanceSteps(10);
    const float turn = Animation().Float("Turn");
    ASSERT_GT(turn, 0.1f);
    ASSERT_TRUE(Animation().Bool("Crouch"));
    // Crouch and stick are reversed before aiming starts, so values that were still being written
    // would show up as a change.
    driver->Record.crouch = false;
    Steer(Axis::Left);
    Attack({.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::Idle, .Aim = true});
    AdvanceSteps(10);
    EXPECT_FLOAT_EQ(Animation().Float("Turn"), turn);
    EXPECT_TRUE(Animation().Bool("Crouch"));
    EXPECT_TRUE(Animation().Bool("Strafe"));
}

TEST_F(Parameters, AShotLeavesTheIdleGunAsItWasAndAReloadStopsTheShot) {
    Attack({.MeleeAttackState = MeleeAttackState::None,
            .RangedAttackState = RangedAttackState::Idle,
            .RangedWeaponType = Weapons::RangedWeaponType::Shotgun});
    EXPECT_TRUE(Animation().Bool("RangedWeaponIdle"));
    EXPECT_EQ(Animation().Int("RangedWeaponType"), 2);
    // The idle flag survives a shot, whereas a reload clears the shot flag and a shot in friendly
    // company clears both idle and reload.
    Attack({.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::Shoot});
    EXPECT_TRUE(Animation().Bool("RangedWeaponIdle"));
    EXPECT_TRUE(Animation().Bool("RangedWeaponShoot"));
    Attack({.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::Recharge});
    EXPECT_FALSE(Animation().Bool("RangedWeaponShoot"));
    EXPECT_TRUE(Animation().Bool("RangedWeaponRecharge"));
    Attack({.MeleeAttackState = MeleeAttackState::None, .RangedAttackState = RangedAttackState::ShootInFriendly});
    EXPECT_FALSE(Animation().Bool("RangedWeaponIdle"));
    EXPECT_FALSE(Animation().Bool("RangedWeaponRecharge"));
}

class Smashing : public Parameters {
protected:
    Smashing() {
        SceneObject::Create("Pools").Add<PoolManager>();
        motor->SmashPrefab = Template("Shockwave", [](SceneObject&) {});
    }

    const AttackState punch{.MeleeAttackState = MeleeAttackState::PunchRight2,
                            .RangedAttackState = RangedAttackState::None,
                            .MeleeWeaponType = Weapons::MeleeWeaponType::Knife};
};

TEST_F(Smashing, ABlowWithNobodyToHitAheadBecomesASmash) {
    Attack(punch);
    EXPECT_TRUE(Animation().Bool("DoSmash"));
    EXPECT_FALSE(Animation().Bool("DoMelee"));
    // Ending the blow takes a new record, since the driver would otherwise repeat the punch on the
    // next step.
    Attack({.MeleeAttackState = MeleeAttackState::None});
    EXPECT_FALSE(Animation().Bool("DoSmash")) << "cleared again in the next step";
}

TEST_F(Smashing, ARobotWithinFourMetresAheadTakesAnOrdinaryBlow) {
    // The block is one metre deep, so its near face is 3 m ahead and its centre 3.5 m, both inside
    // the reach of four metres.
    SceneObject& robot = AddBlock("Robot", Position() + Vec3(0, 1, 3.5f), {1, 2, 1}, Layer::Character);
    robot.SetTag(Tags::Robot);
    Attack(punch);
    EXPECT_FALSE(Animation().Bool("DoSmash"));
    EXPECT_TRUE(Animation().Bool("DoMelee"));
    // The animator gets plain numbers: PunchRight2 arrives as 4 and Knife as 1. Reordering either
    // enum could silently select other animations.
    EXPECT_EQ(Animation().Int("Melee"), 4);
    EXPECT_EQ(Animation().Int("MeleeWeaponType"), 1);
    Attack({.MeleeAttackState = MeleeAttackState::None});
    EXPECT_FALSE(Animation().Bool("DoMelee"));
}

TEST_F(Smashing, TheSmashLandsAMetreAheadOfTheBody) {
    motor->Smash();
    const Ref<SceneObject> blast = FindObject("Shockwave(Clone)");
    ASSERT_TRUE(blast);
    // Forward has length one, so adding it to the position gives the point a metre ahead.
    EXPECT_THAT(blast->GetTransform().Position(), Harness::IsNear(Position() + hero->GetTransform().Forward()));
}

}  // namespace
}  // namespace Game::Testing
