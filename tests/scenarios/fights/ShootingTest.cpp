/*
 * Plays the shooting controls as a finger on the screen would: single taps, a held touch, a
 * reload, auto-aim and a change of weapon. Results are read from the gun's cartridge, the
 * ammunition text, the target's health and the crosshair. Time has to be advanced between input
 * and check, because aiming, firing and reloading each take several frames. The reload test also
 * restarts the game to see what is left of the ammunition.
 */
#include "content/npc/NpcTemplates.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "tests/scenarios/fights/FightScene.h"

namespace Game::Scenarios {
namespace {

using Shooting = FightScene;

TEST_F(Shooting, OneTapOfTheFireZoneIsExactlyOneShotThatHitsWhatTheCrosshairIsOn) {
    Dummy& target = PlaceDummy(9);
    AdvanceSeconds(0.6);  // the crosshair finds him
    // Two boxes make 48 rounds; 12 of them are in the cartridge, which leaves 36 in reserve.
    ASSERT_EQ(AmmoText(), "12 / 36") << "a new player starts with two boxes of 24 rounds, one cartridge loaded";

    TapFire();
    EXPECT_EQ(Gun().AmmoInCartridgeCount(), 11);
    EXPECT_EQ(AmmoText(), "11 / 36");
    EXPECT_FLOAT_EQ(target.Health.Current, 100 - Gun().Damage) << "one bullet landed";
    EXPECT_EQ(target.LastHitOwner, Ref<HitEntity>(player));

    AdvanceSeconds(1.5);
    EXPECT_EQ(Gun().AmmoInCartridgeCount(), 11) << "no stray shot after the finger lifted";
}

TEST_F(Shooting, HoldingTheFireZoneFiresAtTheGunsRateAndStopsWithTheFinger) {
    const float delay = Gun().AttackDelay;
    // The zone's centre is given relative to the bottom right corner of a screen 1920 wide. Finger
    // 0 stays down until it is released below.
    fingers.Touch(0, Vec2(1920, 0) + Content::Interface::FireZoneCentre);
    AdvanceSeconds(1);
    fingers.Release(0);
    AdvanceSeconds(0.1);
    const int fired = 12 - Gun().AmmoInCartridgeCount();
    // One round either way is allowed, as the first shot and the last frame may fall on either
    // side of the second. With a delay of 0.25, for example, 1 / 0.25 = 4, so 3 to 5 shots pass.
    EXPECT_GE(fired, static_cast<int>(1 / delay) - 1);
    EXPECT_LE(fired, static_cast<int>(1 / delay) + 1);
    AdvanceSeconds(1);
    EXPECT_EQ(12 - Gun().AmmoInCartridgeCount(), fired);
}

TEST_F(Shooting, AnEmptyCartridgeReloadsFromTheReserveAndTheTextFollows) {
    // Twelve single shots use up the cartridge and leave the reserve alone; the reload waits for
    // the next tap.
    for (int shot = 0; shot < 12; ++shot) TapFire();
    EXPECT_EQ(AmmoText(), "0 / 36");

    // The short settling time matters: a longer one could outlast the reload, and IsRecharging
    // would already be false again.
    TapFire(0.1);
    EXPECT_TRUE(Gun().IsRecharging) << "a tap on an empty gun starts the reload";
    EXPECT_EQ(AmmoText(), "0 / 36");
    // A tenth of a second has already gone by, so waiting the full delay reaches past the end of
    // the reload. The 12 rounds now come out of the reserve: 36 - 12 = 24.
    AdvanceSeconds(Gun().RechargeDelay);
    EXPECT_FALSE(Gun().IsRecharging);
    EXPECT_EQ(AmmoText(), "12 / 24");

    Restart();
    // The screen size and the scenes are set up again after the restart, before the scene can be
    // entered.
    World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
    Content::RegisterScenes();
    EnterScene("GamePlay");
    AdvanceSeconds(1);
    const Ref<Player> again = FindInScene<Player>();
    // On quitting, 12 + 24 = 36 rounds are stored, and loading 12 of them again leaves 24. Had the
    // cartridge been lost, the text would read 12 / 12.
    EXPECT_EQ(again->WeaponHolder()->AmmoText->Text(), "12 / 24")
        << "quitting put the cartridge back into the stored reserve";
}

}  // namespace
}  // namespace Game::Scenarios

namespace Game::Scenarios {
namespace {

using AutoAim = FightScene;

TEST_F(AutoAim, TheCrosshairTurnsRedAndGlidesOntoAPedestrianUnderItAndTheShotFindsHim) {
    const Transform& view = camera->GetTransform();
    const Vec3 ahead = Normalized(Flat(view.Forward()));
    // A quarter of a metre to the side of the view's centre line, so that the crosshair has to
    // move to reach him. The height comes from the hero, since the camera's own would leave him in
    // the air.
    Vec3 at = view.Position() + ahead * 9.0f + Cross(Axis::Up, ahead) * 0.25f;
    at.y = player->GetTransform().Position().y;
    SceneObject& npc = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at, LookRotation(-ahead));
    const Ref<Enemy::BaseNPC> pedestrian = npc.Find<Enemy::BaseNPC>();
    const Ref<HitEntity> status = pedestrian->StatusNpc.As<HitEntity>();
    Weapons::TargetManager& aiming = *Weapons::TargetManager::Instance();
    // The resting place is read from CrosshairStart, which gives a fixed point to measure the
    // crosshair's movement against.
    const Vec2 rest = Vec2(aiming.CrosshairStart->GetTransform().Position());
    ASSERT_TRUE(AdvanceUntil([&] { return bool(aiming.AutoAimTarget); }, 1)) << "found within the search period";
    AdvanceSeconds(1.5);

    EXPECT_EQ(aiming.CrosshairImage->Color(), Colors::Red);
    // The aim goes to an offset point on the body, not to its origin, so the same offset is added
    // before projecting it onto the screen.
    const Vec3 aimed = status->GetTransform().Position() + status->NPCShootVectorOffset();
    const Vec2 onScreen = Vec2(camera->WorldToScreenPoint(aimed));
    const Vec2 crosshair = Vec2(aiming.CrosshairImage->GetTransform().Position());
    EXPECT_GT(Distance(crosshair, rest), 3) << "it left its rest for him";
    EXPECT_LT(Distance(crosshair, onScreen), 30) << "and lies on him, a walker it follows a little behind";

    const float health = status->Health.Current;
    TapFire();
    EXPECT_LT(status->Health.Current, health) << "the bullet went where the crosshair was";
}

}  // namespace
}  // namespace Game::Scenarios

namespace Game::Scenarios {
namespace {

using Switching = FightScene;

TEST_F(Switching, ATapOnTheWeaponPanelDrawsTheNextWeaponAndItsAmmunitionShows) {
    const CanvasRect& panel = *CanvasRect::Of(*FindObject("UI/Canvas/Game/HUD/WeaponPanel"));
    const Rect area = panel.ScreenRect();
    // The middle of the panel's rectangle on screen, so the tap still hits if the panel is moved
    // or resized.
    fingers.Tap((area.Min + area.Max) / 2.0f);
    AdvanceSeconds(0.2);
    // The cast gives null if the next weapon isn't a ranged one, which the assertion catches
    // before its type and icon are read.
    const Ref<Weapons::RangedWeapon> rifle = weapons->CurrentWeapon().As<Weapons::RangedWeapon>();
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->RangedWeaponType, Weapons::RangedWeaponType::AssaultRifle);
    EXPECT_EQ(AmmoText(), "30 / 90");
    EXPECT_EQ(weapons->WeaponImage->Sprite, rifle->image) << "its icon";
}

}  // namespace
}  // namespace Game::Scenarios
