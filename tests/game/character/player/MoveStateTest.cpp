/*
 * Checks how the player's inputs, with the motor's ground and flight flags, become a move state,
 * and also the look vector and the harm of flying too high. The player is marked remote, so a test
 * sets the inputs, calls Decide and reads the outcome without the step loop interfering. Toggling
 * flight depends on the time between calls, so the waits are part of what is tested.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "game/ui/hud/DangerIndicator.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

using State = Player::MoveState;

class MoveStates : public PlayerBench {
protected:
    MoveStates() {
        motor.AnimOnGround = true;
        motor.UseSuperFly = true;
        player.SetRemote(true);  // the step loop reads no input and leaves the state to the test
    }

    // A call is more than a query: with fly held it can switch super flight on or off, so an extra
    // call may change the result of the next.
    State Decide() {
        player.UpdateMoveState();
        return player.state;
    }
};

TEST_F(MoveStates, SprintWinsOverCrouchOnTheGroundAndIsNothingInTheAir) {
    player.inputs.sprint = player.inputs.crouch = true;
    EXPECT_EQ(Decide(), State::Sprint);
    motor.AnimOnGround = false;
    EXPECT_EQ(Decide(), State::Default);
    player.inputs.sprint = false;
    EXPECT_EQ(Decide(), State::Crouch);
    // With Fly as the default state, sprint in the air counts after all.
    player.defMoveState = State::Fly;
    player.inputs.sprint = true;
    EXPECT_EQ(Decide(), State::FlySprint);
}

TEST_F(MoveStates, HoldingFlyTogglesSuperFlightAtMostOncePerThreeTenthsOfASecond) {
    // Lets more than the 0.3 s interval pass, so that the first call is free to toggle.
    AdvanceSeconds(1);
    player.inputs.fly = true;
    Decide();
    EXPECT_TRUE(player.IsFlying());
    AdvanceSeconds(0.2);
    Decide();
    EXPECT_TRUE(player.IsFlying());
    // This makes 0.4 s since the toggle, so the key, still held, now switches flight off again.
    AdvanceSeconds(0.2);
    Decide();
    EXPECT_FALSE(player.IsFlying());
}

TEST_F(MoveStates, APendingToggleHoldsOffSprintUntilFlyIsReleased) {
    AdvanceSeconds(1);
    player.inputs.fly = true;
    EXPECT_EQ(Decide(), State::Default);
    player.inputs.sprint = true;
    AdvanceSeconds(0.1);
    EXPECT_EQ(Decide(), State::Default);  // the toggle still applies, within its 0.3 s
    player.inputs.fly = false;
    // Only 0.1 s has passed, yet the release ends the hold on sprint. This call still gives Fly;
    // sprint is taken up by the next one.
    EXPECT_EQ(Decide(), State::Fly);
    EXPECT_EQ(Decide(), State::FlySprint);
}

TEST_F(MoveStates, TheLookVectorIsTheViewTurnedToPointAheadOfTheBody) {
    Transform& view = SceneObject::Create("Camera").Add<Camera>().GetTransform();
    player.Initialization();
    TakeErrors();
    view.SetForward(Normalized(Vec3(1, 0, 1)));
    EXPECT_THAT(player.LookVector(), Harness::IsNear(Normalized(Vec3(1, 0, 1))));
    // This view looks behind a body that faces +z, so z turns from -1 to 1 while x and y stay. The
    // view before it already points ahead and comes back unchanged.
    view.SetForward(Normalized(Vec3(1, -1, -1)));
    EXPECT_THAT(player.LookVector(), Harness::IsNear(Normalized(Vec3(1, -1, 1))));
}

TEST_F(MoveStates, FlyingTooHighHurtsAndWarnsUntilTheFlyerComesDown) {
    SceneObject& holder = SceneObject::Create("Danger");
    holder.SetActive(false);
    UI::DangerIndicator& danger = holder.Add<UI::DangerIndicator>();
    danger.Panel = holder.AddChild("Panel");
    danger.Panel->Add<CanvasRect>();
    danger.Panel->Add<Image>();
    // Switched on only now, with the panel and its parts in place.
    holder.SetActive(true);
    player.defMoveState = State::Fly;
    body.GetTransform().SetPosition(Vec3(0, motor.MaxHigh + 5, 0));
    AdvanceSeconds(1);
    EXPECT_NEAR(100 - player.Health.Current, motor.OverHighDamagePerTic, 1);
    EXPECT_TRUE(danger.IsShown());
    EXPECT_EQ(danger.Message(), "You are too hight. Сome down!");
    body.GetTransform().SetPosition(Vec3(0, motor.MaxHigh - 5, 0));
    AdvanceFrames(3);
    EXPECT_FALSE(danger.IsShown());
}

}  // namespace
}  // namespace Game
