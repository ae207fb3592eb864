/*
 * Walks the hero with the keyboard up to cash, ammunition and a machete lying ahead of the start,
 * and takes each with the on-screen button. Every test waits for the button to show, taps it, and
 * checks the feed together with the money, the ammunition text or the weapon in hand. A restart
 * then follows, after which the same gain must still be there, which proves it was stored and not
 * merely displayed.
 */
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "tests/scenarios/fights/FightsScene.h"

namespace Game::Scenarios {
namespace {

using Character::PlayerInfoManager;
using testing::Contains;
using testing::EndsWith;

// An offset from the bottom right corner, where the negative x leads left; FromBottomRight turns
// it into the point to tap.
constexpr Vec2 PickUpButton{-760, 420};
constexpr const char* PickUpButtonPath = "Controls/Character/OnGroundControls/PickUp";

class PickUps : public GamePlayScene {
protected:
    /// Walks ahead on the keyboard until he is that many metres along the way he faced.
    void WalkAlong(float metres) {
        // Start and heading are fixed before the key goes down, so only progress along the
        // original direction counts and sideways drift adds nothing.
        const Vec3 start = HeroAt();
        const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
        fingers.PressKey(Key::W);
        ASSERT_TRUE(AdvanceUntil([&] { return Dot(HeroAt() - start, ahead) > metres; }, 8));
        fingers.ReleaseKey(Key::W);
    }
};

TEST_F(PickUps, CashAheadOfTheStartIsTakenWithTheButtonShownInTheFeedAndOnTheBadgeAndKeptByARestart) {
    EXPECT_FALSE(ScreenShows(PickUpButtonPath)) << "no pick-up in reach at the start";
    // The amount of cash is not fixed, so later checks use the difference from this reading and
    // accept 80 to 120.
    const int before = PlayerInfoManager::Money();

    fingers.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return ScreenShows(PickUpButtonPath); }, 4)) << "walked into the first cash";
    fingers.ReleaseKey(Key::W);
    // The hero may still be moving when the key is released; the button is checked again after
    // this pause, as he could have left the reach of the cash.
    AdvanceSeconds(0.3);
    ASSERT_TRUE(ScreenShows(PickUpButtonPath));
    fingers.Tap(FromBottomRight(PickUpButton));
    AdvanceFrames(2);

    const int gained = PlayerInfoManager::Money() - before;
    EXPECT_GE(gained, 80);
    EXPECT_LE(gained, 120);
    EXPECT_FALSE(ScreenShows(PickUpButtonPath)) << "the cash is gone, and the button with it";
    EXPECT_THAT(FeedLines(), Contains(std::to_string(gained) + "$"));
    // The badge gets a little longer than the two frames after which the money and the feed are
    // already checked.
    AdvanceSeconds(0.2);
    EXPECT_EQ(ScreenText("HUD/Money/Value/Text"), std::to_string(before + gained));

    RestartGame();
    EXPECT_EQ(PlayerInfoManager::Money(), before + gained);
    EXPECT_EQ(ScreenText("HUD/Money/Value/Text"), std::to_string(before + gained));
}

TEST_F(PickUps, ABoxOfRoundsAddsAStackToTheReserveThatARestartKeeps) {
    const Weapons::WeaponController& weapons = *player->Find<Weapons::WeaponController>();
    ASSERT_EQ(weapons.AmmoText->Text(), "12 / 36") << "he starts with the pistol";
    WalkAlong(16.4f);
    ASSERT_TRUE(AdvanceUntil([&] { return ScreenShows(PickUpButtonPath); }, 2)) << "the box is in reach";
    fingers.Tap(FromBottomRight(PickUpButton));
    AdvanceSeconds(0.3);
    // The box adds 24 rounds to the reserve only: 36 + 24 = 60, while the 12 in the cartridge stay
    // as they were.
    EXPECT_EQ(weapons.AmmoText->Text(), "12 / 60");
    EXPECT_THAT(FeedLines(), Contains("mm9 ammo"));

    RestartGame();
    // The controller is looked up anew, because the reference taken above belongs to the game
    // before the restart.
    EXPECT_EQ(player->Find<Weapons::WeaponController>()->AmmoText->Text(), "12 / 60")
        << "the stack was stored as it was picked up";
}

TEST_F(PickUps, AMacheteOnTheSidewalkIsTakenIntoTheMeleeSlotAndKeptByARestart) {
    WalkAlong(19.2f);
    ASSERT_TRUE(AdvanceUntil([&] { return ScreenShows(PickUpButtonPath); }, 2)) << "the machete is in reach";
    fingers.Tap(FromBottomRight(PickUpButton));
    AdvanceSeconds(0.5);

    EXPECT_THAT(FeedLines(), Contains("Machete"));
    const Weapons::WeaponController& weapons = *player->Find<Weapons::WeaponController>();
    ASSERT_TRUE(weapons.CurrentWeapon());
    // A substring is enough here, since the held object is an instance whose name may carry more
    // than the prefab's; the slots below hold the prefab itself, so there the name must match
    // exactly.
    EXPECT_THAT(weapons.CurrentWeapon()->GetObject().Name(), testing::HasSubstr("Machete")) << "he holds it now";

    RestartGame();
    const Weapons::WeaponController& again = *player->Find<Weapons::WeaponController>();
    const bool carried = std::ranges::any_of(again.WeaponSet.Slots, [](const Weapons::WeaponSlot& slot) {
        // A slot may hold no prefab, so the pointer is tested before its name is read.
        return slot.WeaponPrefab && slot.WeaponPrefab->Name() == "Machete";
    });
    EXPECT_TRUE(carried) << "the loadout brought it back";
}

}  // namespace
}  // namespace Game::Scenarios
