/*
 * Swaps the hero for another body through a power-up and back again, and checks that the displays,
 * the camera and the controls go with whichever body is in use. The player manager's current
 * player is what changes; the hero's object stays in the scene, switched off, so the fixture's
 * pointer to him can still be compared with it. The second test calls the control set-up directly.
 */
#include "game/camera/CameraManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/weapons/controller/WeaponController.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

using SecondBody = AbilitiesScene;

TEST_F(SecondBody, TheBigBodyTakesOverTheHerosPlaceCameraAndDisplaysAndWalksUntilHeIsHimselfAgain) {
    PlayerManager& players = *PlayerManager::Instance();
    Player& hero = *player;
    const Vec3 was = HeroAt();
    Grant("Flight");
    AdvanceFrames(2);
    ASSERT_TRUE(Shows("Fly"));
    // The item is looked up with inactive objects included, as it may be switched off until it is
    // used.
    auto& giant = *FindObject("Items/PowerUps/Giant", Inactive::Include)->Find<Items::GameItemPlayerChanger>();
    Shop::ShopManager::Instance()->Give(giant, true);
    giant.Activate();
    AdvanceSeconds(0.5);
    Player& big = *players.Player;
    // Compares addresses: the manager must now hold a different player object, or the checks below
    // would compare the hero with himself.
    ASSERT_NE(&big, &hero);
    EXPECT_FALSE(hero.GetObject().IsActive()) << "the hero waits, switched off";
    EXPECT_LT(Distance(big.GetTransform().Position(), was), 1) << "in his place";
    EXPECT_EQ(big.Health.StatDisplay, hero.Health.StatDisplay) << "the health bar shows the big body's health";
    EXPECT_EQ(big.stats.stamina.StatDisplay, hero.stats.stamina.StatDisplay);
    EXPECT_EQ(big.WeaponHolder()->AmmoText, hero.WeaponHolder()->AmmoText);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref<Transform>(big.GetTransform())) << "the camera follows";
    const AnimationController& bigMotor = *big.Find<AnimationController>();
    EXPECT_EQ(bigMotor.SprintButton, hero.Find<AnimationController>()->SprintButton) << "his sprint button is his";
    EXPECT_FALSE(Shows("Fly")) << "the big body cannot fly: no flight control";

    const Vec3 start = big.GetTransform().Position();
    // This drag of 120 pixels on the left of the screen works the stick, and the finger stays down
    // for another 1.5 s so that he keeps walking.
    fingers.Touch(0, {200, 200});
    fingers.Drag(0, {200, 320}, 0.2);
    AdvanceSeconds(1.5);
    fingers.Release(0);
    EXPECT_GT(Distance(Flat(big.GetTransform().Position()), Flat(start)), 1) << "the stick walks him";

    giant.Deactivate();
    AdvanceSeconds(1.5);
    EXPECT_EQ(players.Player.Get(), &hero);
    EXPECT_TRUE(Shows("Fly")) << "back in his own body, he flies again";
    EXPECT_TRUE(hero.GetObject().IsActive());
}

TEST_F(SecondBody, ATransformerBodyHasNoButtonsForGettingInAndOutOfVehicles) {
    PlayerSetuperHelper& helper = *player->FindInParents<PlayerSetuperHelper>();
    const Ref<SceneObject> buttons = FindObject("Controls/VehicleButtons", Inactive::Include);
    helper.TransformationControlsPanels = {ControlsType::Car};
    PlayerSetuper::SetUpUI(helper, helper);
    EXPECT_FALSE(buttons->IsSwitchedOn());
    // Emptying the list and running the set-up again must bring the buttons back, so the switch
    // works both ways.
    helper.TransformationControlsPanels.clear();
    PlayerSetuper::SetUpUI(helper, helper);
    EXPECT_TRUE(buttons->IsSwitchedOn());
}

}  // namespace
}  // namespace Game::Scenarios
