/*
 * Plays the loadout scene through its weapon-choice panel: taps and keys go in, time is advanced,
 * and then the panel's widgets and the `weapons` state behind them are checked. One slot index
 * picks both the button's name and the entry in `WeaponSet.Slots`, so the two can be compared.
 * Whether play is held is judged by reading the game clock before and after a wait.
 */
#include "content/panels/ChooseWeaponScreen.h"
#include "content/panels/PausePanel.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "game/weapons/slots/UIWeaponHelper.h"
#include "tests/scenarios/shop/LoadoutScene.h"

namespace Game::Scenarios {
namespace {

using namespace Content::Panels;

constexpr int RifleItem = 106;
constexpr int RifleSlot = 3, ChosenSlot = 4;  ///< The set's two slots for rifles and shotguns.

class WeaponSlots : public LoadoutScene {
protected:
    static std::string SlotButton(int slot) { return WeaponSlotButtonPrefix + std::to_string(slot); }

    // The prefab the item stands for, used as the identity to compare a slot's content with. A
    // cast to a reference throws `std::bad_cast` if the item is not a weapon, so a wrong item
    // number stops the test here.
    Ref<const SceneObject> RifleTemplate() { return dynamic_cast<Items::GameItemWeapon&>(Item(RifleItem)).Weapon; }
};

TEST_F(WeaponSlots, ARiflePutInAChosenSlotIsPickedInThePanelFiresAndIsThereAfterARestart) {
    Give(RifleItem);
    Items::StuffManager::Instance().EquipWeapon(dynamic_cast<Items::GameItemWeapon&>(Item(RifleItem)), ChosenSlot,
                                                false);
    // An assertion rather than an expectation, since the rest of the test presses this slot and
    // fires what is in it.
    ASSERT_EQ(weapons->WeaponSet.Slots[ChosenSlot].WeaponPrefab, RifleTemplate());
    EXPECT_TRUE(weapons->WeaponSet.SlotIsEmpty(RifleSlot)) << "the rifle moved out of the slot it first went to";

    TapOn(ChooseWeaponButtonName);
    ASSERT_TRUE(Shown(ChooseWeaponPanelName));
    // The wait that follows would move the clock if play were running, so equal readings show that
    // it is held.
    const float heldAt = Time::Now();
    AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(Time::Now(), heldAt) << "the game holds while the panel is open";
    const Ref<SceneObject> empty = FindObject(SlotButton(RifleSlot));
    EXPECT_FALSE(empty->Find<CanvasButton>()->Interactable()) << "an empty slot cannot be pressed";
    const auto& emptyHelper = *empty->Find<Weapons::UIWeaponHelper>();
    EXPECT_EQ(emptyHelper.WeaponIcon->Sprite, emptyHelper.EmptySlotIcon);
    EXPECT_TRUE(FindObject(SlotButton(0))->Find<CanvasButton>()->Interactable()) << "the fists can always be taken";
    // The expected icon is read from the prefab's own weapon, so the test names no particular
    // sprite.
    const Ref<Weapons::Weapon> rifle = RifleTemplate()->Find<Weapons::Weapon>();
    EXPECT_EQ(FindObject(SlotButton(ChosenSlot))->Find<Weapons::UIWeaponHelper>()->WeaponIcon->Sprite, rifle->image);

    TapOn(SlotButton(ChosenSlot));
    EXPECT_FALSE(Shown(ChooseWeaponPanelName));
    EXPECT_EQ(weapons->currentSlotIndex, ChosenSlot);
    AdvanceSeconds(0.5);
    EXPECT_GT(Time::Now(), heldAt) << "the game runs again";

    const auto& gun = *weapons->CurrentWeapon().As<Weapons::RangedWeapon>();
    // Copied before the shot, as the weapon is asked again after it. The count must be above zero
    // for a shot to be able to lower it.
    const int loaded = gun.AmmoInCartridgeCount();
    ASSERT_GT(loaded, 0);
    TapFire();
    EXPECT_LT(weapons->CurrentWeapon().As<Weapons::RangedWeapon>()->AmmoInCartridgeCount(), loaded) << "it fires";

    RestartAndPlay();
    // The slot and the template are both looked up again after the restart, not compared with
    // anything found before it.
    EXPECT_EQ(weapons->WeaponSet.Slots[ChosenSlot].WeaponPrefab, RifleTemplate());
    EXPECT_TRUE(weapons->WeaponSet.SlotIsEmpty(RifleSlot));
}

// A keyboard alone opens the panel and closes it again, as it does the shop and the upgrades, and is not left on the
// pause panel by the same press.
TEST_F(WeaponSlots, EscapeClosesThePanelOpenedByItsKeyAndPlayGoesOn) {
    fingers.TapKey(Key::I);
    ASSERT_TRUE(Shown(ChooseWeaponPanelName));
    EXPECT_TRUE(GameplayUtils::OnPause());
    fingers.TapKey(Key::Escape);
    EXPECT_FALSE(Shown(ChooseWeaponPanelName));
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_TRUE(Shown(PauseButtonName));
    EXPECT_FALSE(GameplayUtils::OnPause());
    // Read only once the panel has closed, so the wait measures play after it and not the time
    // before.
    const float gameTime = Time::Now();
    AdvanceSeconds(0.3);
    EXPECT_GT(Time::Now(), gameTime) << "the game runs again";
}

TEST_F(WeaponSlots, ThePanelStaysShutWhileTheHeroDrives) {
    // The flag alone is set, so no vehicle has to be entered.
    FindInScene<PlayerInteractionsManager>()->inVehicle = true;
    TapOn(ChooseWeaponButtonName);
    EXPECT_FALSE(Shown(ChooseWeaponPanelName));
    // A tap that opened nothing must not have stopped the clock either.
    const float before = Time::Now();
    AdvanceSeconds(0.2);
    EXPECT_GT(Time::Now(), before);
}

TEST_F(WeaponSlots, ALockedSlotOffersAVideoAndStaysLockedWithoutOne) {
    // A reference into the live set: the changes below are to the slot itself. They come before
    // the tap, so the panel opens on a slot that is already empty and locked.
    Weapons::WeaponSlot& slot = weapons->WeaponSet.Slots[RifleSlot];
    weapons->UnEquipWeapon(RifleSlot);
    slot.BuyToUnlock = 805;  // the shop's extra weapon slot
    TapOn(ChooseWeaponButtonName);
    const Ref<SceneObject> locked = FindObject(SlotButton(RifleSlot));
    const auto& helper = *locked->Find<Weapons::UIWeaponHelper>();
    EXPECT_TRUE(locked->Find<CanvasButton>()->Interactable()) << "a locked slot can be pressed, for its video";
    // Without this check two null sprites would pass as equal in the next comparison.
    ASSERT_TRUE(helper.WeaponIcon->Sprite);
    EXPECT_EQ(helper.WeaponIcon->Sprite, Shop::ShopManager::Instance()->ShopIcons.LockedSlotSprite);
    EXPECT_TRUE(helper.AdTxt->GetObject().IsActive());

    TapOn(SlotButton(RifleSlot));
    EXPECT_TRUE(Shown(ChooseWeaponPanelName)) << "the video was asked for; the panel waits";
    EXPECT_TRUE(helper.SlotIsLocked()) << "no video came, so nothing opened";
    EXPECT_FALSE(Shop::ShopManager::BoughtAlredy(805));
    // The failed unlock leaves the panel open, so it is shut by its own button, with no slot
    // chosen.
    TapOn("ChooseWeaponPanel/Card/Close");
    EXPECT_FALSE(Shown(ChooseWeaponPanelName));
}

}  // namespace
}  // namespace Game::Scenarios
