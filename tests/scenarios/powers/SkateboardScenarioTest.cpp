#include "content/scenes/GamePlay.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/props/CharacterPropsController.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

using Skateboard = PowersScene;

TEST_F(Skateboard, HePicksUpTheBoardRidesItAndStepsOffLeavingItInTheStreet) {
    const SceneObject& board = *FindObject("Skateboard");
    const Ref<SceneObject> getOn = PlayerInteractionsManager::Instance()->GetInPropsButton;
    const CharacterPropsController& props = *CharacterPropsController::instance;
    // He turns round and walks back to where it lies.
    player->GetTransform().SetRotation(LookRotation(Normalized(Flat(board.GetTransform().Position() - Position()))));
    AdvanceSeconds(1.5);
    fingers.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return getOn->IsActive(); }, 6)) << "the board's button shows beside it";
    fingers.ReleaseKey(Key::W);
    Tap(Key::T);
    EXPECT_FALSE(props.isSkating) << "first it comes up into his hands";
    ASSERT_TRUE(AdvanceUntil([&] { return props.isSkating; }, 3)) << "then he rides";
    EXPECT_FALSE(board.IsActive()) << "the board in the street went with him";
    Snap("skateboard");

    const Vec3 from = Position();
    fingers.PressKey(Key::W);
    AdvanceSeconds(2);
    fingers.ReleaseKey(Key::W);
    EXPECT_GT(Length(Flat(Position() - from)), 7) << "the board carries him faster than he walks";

    Tap(Key::T);
    EXPECT_FALSE(props.isSkating);
    EXPECT_TRUE(board.IsActive()) << "the board is back in the street";
    EXPECT_LT(Length(Flat(board.GetTransform().Position() - Position())), 2) << "where he stepped off";
    EXPECT_TRUE(AnswersTheStick());
}

}  // namespace
}  // namespace Game::Scenarios
