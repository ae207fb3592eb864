/*
 * Takes the hero to the skateboard lying in the street and checks getting on, riding, stepping off
 * and calling the ride off half-way. The same key, T, gets on and off, so what a tap does depends
 * on how far the mounting has come. The props controller tells whether he is riding, while the
 * interactions manager and the controller each own one of the two buttons.
 */
#include "content/scenes/GamePlay.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/props/CharacterPropsController.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

class Skateboard : public PowersScene {
protected:
    /// He turns round and walks back to where the board lies, until its button shows.
    bool WalkToTheBoard() {
        const Vec3 at = FindObject("Skateboard")->GetTransform().Position();
        // He is turned before the stick is pushed, and the 1.5 s give the view time to come round,
        // as the walk relies on forward leading to the board.
        player->GetTransform().SetRotation(LookRotation(Normalized(Flat(at - Position()))));
        AdvanceSeconds(1.5);
        fingers.PressKey(Key::W);
        const bool shown =
            AdvanceUntil([&] { return PlayerInteractionsManager::Instance()->GetInPropsButton->IsActive(); }, 6);
        fingers.ReleaseKey(Key::W);
        return shown;
    }
};

TEST_F(Skateboard, HePicksUpTheBoardRidesItAndStepsOffLeavingItInTheStreet) {
    const SceneObject& board = *FindObject("Skateboard");
    const Ref<SceneObject> getOn = PlayerInteractionsManager::Instance()->GetInPropsButton;
    const CharacterPropsController& props = *CharacterPropsController::instance;
    ASSERT_TRUE(WalkToTheBoard()) << "the board's button shows beside it";
    EXPECT_TRUE(getOn->IsActive());
    Tap(Key::T);
    // The tap only starts the pick-up; riding begins later, which is why it is waited for below.
    EXPECT_FALSE(props.isSkating) << "first it comes up into his hands";
    EXPECT_FALSE(getOn->IsActive()) << "the get-off button takes the get-on's place";
    ASSERT_TRUE(AdvanceUntil([&] { return props.isSkating; }, 3)) << "then he rides";
    EXPECT_FALSE(board.IsActive()) << "the board in the street went with him";
    Snap("skateboard");

    const Vec3 from = Position();
    fingers.PressKey(Key::W);
    AdvanceSeconds(2);
    fingers.ReleaseKey(Key::W);
    // More than 7 m in 2 s means an average above 3.5 m/s.
    EXPECT_GT(Length(Flat(Position() - from)), 7) << "the board carries him faster than he walks";

    Tap(Key::T);
    EXPECT_FALSE(props.isSkating);
    EXPECT_TRUE(board.IsActive()) << "the board is back in the street";
    // A pause long enough for a mistaken second mounting to show, as getting on takes less than 3
    // s.
    AdvanceSeconds(2.5);
    EXPECT_FALSE(props.isSkating) << "and stays there";
    EXPECT_LT(Length(Flat(board.GetTransform().Position() - Position())), 2) << "where he stepped off";
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(Skateboard, SteppingOffWhileStillPickingItUpCallsTheRideOff) {
    const SceneObject& board = *FindObject("Skateboard");
    const CharacterPropsController& props = *CharacterPropsController::instance;
    ASSERT_TRUE(WalkToTheBoard());
    Tap(Key::T);
    AdvanceSeconds(0.5);
    // Half a second after the first tap he is still mounting, so this one cancels. The 3 s that
    // follow cover the whole time a ride would have needed to start.
    Tap(Key::T);
    AdvanceSeconds(3);
    EXPECT_FALSE(props.isSkating) << "the ride never starts";
    EXPECT_FALSE(props.IsMounting());
    EXPECT_TRUE(board.IsActive()) << "the board still lies in the street";
    EXPECT_FALSE(props.GetOffBtn->IsActive());
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(Skateboard, TheBoardsButtonsAndTheCarsShareAPlaceOneAtATime) {
    ASSERT_TRUE(WalkToTheBoard());
    const Ref<SceneObject> getOnBoard = PlayerInteractionsManager::Instance()->GetInPropsButton;
    const Ref<SceneObject> getIn = FindObject("UI/Canvas/Game/Controls/VehicleButtons/GetIn", Inactive::Include);
    ASSERT_TRUE(getIn);
    const auto shown = [](const Ref<SceneObject>& button) { return button->IsActive(); };

    // The buttons share a place: whichever shows, the other does not.
    getIn->SetActive(true);
    // The button is switched by hand, without a car; one frame lets the other button answer to it.
    AdvanceFrames(1);
    EXPECT_FALSE(shown(getOnBoard)) << "the car's button is on top, alone";
    getIn->SetActive(false);
    AdvanceFrames(1);
    EXPECT_TRUE(shown(getOnBoard)) << "the board's comes back while it is still in reach";
    Tap(Key::T);
    // Asked for while he is mounting, the car's button must give way again, so the get-off button
    // comes before both of the others.
    getIn->SetActive(true);
    AdvanceFrames(1);
    EXPECT_TRUE(shown(CharacterPropsController::instance->GetOffBtn));
    EXPECT_FALSE(shown(getIn)) << "on the board, the get-off button has the place";
    ASSERT_TRUE(AdvanceUntil([&] { return CharacterPropsController::instance->isSkating; }, 3));
    EXPECT_FALSE(shown(getOnBoard));
}

}  // namespace
}  // namespace Game::Scenarios
