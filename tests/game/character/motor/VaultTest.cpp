/*
 * Sends the hero over a wall and checks the vault from its start to the walk beyond, along with a
 * reset halfway and a wall that is too high. A jump is requested for one step, and the obstacle
 * ahead decides whether it becomes a vault or a jump. The capsule is off for part of a vault, so
 * tests wait for that condition instead of a fixed time.
 */
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

/// The hero walking at a 1.2 m wall, 0.3 m thick, whose face is 1.2 m ahead.
class Vault : public OnFoot {
protected:
    Vault() {
        // Centred at 1.35 and 0.3 thick, the wall has its near face at 1.35 - 0.15 = 1.2.
        AddBlock("Wall", {0, 0.6f, 1.35f}, {3, 1.2f, 0.3f}, Layer::SimpleStaticObject);
        Steer(Axis::Forward * 0.5f);
    }

    void JumpOnce() {
        driver->Record.jump = true;
        AdvanceSteps(1);
        driver->Record.jump = false;
    }
};

TEST_F(Vault, HeVaultsAOnePointTwoMetreWallAndWalksOnFromTheFarSide) {
    JumpOnce();
    EXPECT_EQ(motor->CurAnimState(), AnimState::Obstacle);
    EXPECT_EQ(driver->Jumps, 0) << "a vault is no jump";
    float highest = 0;
    bool collisionsWereOff = false;
    // The condition also takes notes, because the greatest height and the disabled capsule are
    // both past by the time the state is Move again.
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            highest = std::max(highest, Position().y);
            collisionsWereOff |= !Capsule().IsEnabled();
            return motor->CurAnimState() == AnimState::Move;
        },
        3));
    EXPECT_TRUE(collisionsWereOff);
    EXPECT_NEAR(highest, 1.3f, 0.1f) << "on top of the wall";
    EXPECT_TRUE(Capsule().IsEnabled());
    EXPECT_TRUE(AdvanceUntil([&] { return Animation().CurrentState(0).Is("Grounded"); }, 2));
    AdvanceSeconds(1.5);
    EXPECT_GT(Position().z, 2.5f) << "past the wall";
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_TRUE(motor->AnimOnGround);
}

TEST_F(Vault, AResetInTheMiddleOfAVaultGivesTheBodyBackItsCollider) {
    JumpOnce();
    ASSERT_TRUE(AdvanceUntil([&] { return !Capsule().IsEnabled(); }, 1));
    motor->Reset();
    EXPECT_TRUE(Capsule().IsEnabled());
    EXPECT_EQ(motor->CurAnimState(), AnimState::Move);
    Steer(Vec3(0));
    AdvanceSeconds(2);
    EXPECT_GT(Position().y, -0.05f) << "standing, not falling through the ground";
}

TEST_F(Vault, HeTurnsSquareToTheWallAsTheVaultBegins) {
    // With the stick released, only the vault itself can turn him from 25 degrees to 0.
    Steer(Vec3(0));
    hero->GetTransform().SetEulerAngles({0, 25, 0});
    JumpOnce();
    ASSERT_EQ(motor->CurAnimState(), AnimState::Obstacle);
    AdvanceSeconds(0.35);
    EXPECT_NEAR(DeltaAngle(hero->GetTransform().EulerAngles().y, 0), 0, 1);
}

TEST_F(Vault, AWallTooHighIsJumpedAtInstead) {
    // The tower's near face is at 0.9 m, in front of the wall's at 1.2 m, so it is met first.
    AddBlock("Tower", {0, 1.5f, 1.0f}, {3, 3.0f, 0.2f}, Layer::SimpleStaticObject);
    JumpOnce();
    EXPECT_EQ(motor->CurAnimState(), AnimState::Jump);
    EXPECT_EQ(driver->Jumps, 1);
}

}  // namespace
}  // namespace Game::Testing
