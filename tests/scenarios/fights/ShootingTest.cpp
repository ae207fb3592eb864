#include "tests/scenarios/fights/FightScene.h"

namespace Game::Scenarios {
namespace {

using Shooting = FightScene;

TEST_F(Shooting, OneTapOfTheFireZoneIsExactlyOneShotThatHitsWhatTheCrosshairIsOn) {
    Dummy& target = PlaceDummy(9);
    AdvanceSeconds(0.6);  // the crosshair finds him
    ASSERT_EQ(AmmoText(), "12 / 36") << "a new player starts with two boxes of 24 rounds, one cartridge loaded";

    TapFire();
    EXPECT_EQ(Gun().AmmoInCartridgeCount(), 11);
    EXPECT_EQ(AmmoText(), "11 / 36");
    EXPECT_FLOAT_EQ(target.Health.Current, 100 - Gun().Damage) << "one bullet landed";
    EXPECT_EQ(target.LastHitOwner, Ref<HitEntity>(player));

    AdvanceSeconds(1.5);
    EXPECT_EQ(Gun().AmmoInCartridgeCount(), 11) << "no stray shot after the finger lifted";
}

TEST_F(Shooting, AnEmptyCartridgeReloadsFromTheReserveAndTheTextFollows) {
    for (int shot = 0; shot < 12; ++shot) TapFire();
    EXPECT_EQ(AmmoText(), "0 / 36");

    TapFire(0.1);
    EXPECT_TRUE(Gun().IsRecharging) << "a tap on an empty gun starts the reload";
    EXPECT_EQ(AmmoText(), "0 / 36");
    AdvanceSeconds(Gun().RechargeDelay);
    EXPECT_FALSE(Gun().IsRecharging);
    EXPECT_EQ(AmmoText(), "12 / 24");

    Restart();
    World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
    Content::RegisterScenes();
    EnterScene("GamePlay");
    AdvanceSeconds(1);
    const Ref<Player> again = FindInScene<Player>();
    EXPECT_EQ(again->WeaponHolder()->AmmoText->Text(), "12 / 24")
        << "quitting put the cartridge back into the stored reserve";
}

}  // namespace
}  // namespace Game::Scenarios
