/*
 * Checks what equipping an item does to the player's current loadout and to his levels. Clothes
 * write their id into each skin slot they occupy, push out what was there, and are saved to and
 * read back from the profile; bonus items change the player's VIP level or experience instead. The
 * loadout is static state shared by the manager, the profile and the tests, which read it after
 * each equip call. Items are created before the shop is opened.
 */
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "game/character/stats/LevelManager.h"
#include "game/economy/loadout/PlayerStoreProfile.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/dialogs/SkinDialogPanel.h"
#include "game/weapons/slots/DialogSlotHelper.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using Items::GameItemAccessory;
using Items::GameItemClothes;
using Items::SkinSlot;
using Items::StuffManager;

class Wardrobe : public EconomyBench {
protected:
    GameItemClothes& Clothes(int id, std::vector<SkinSlot> slots) {
        return Item<GameItemClothes>(id, 100, [&](GameItemClothes& item) { item.OccupiedSlots = std::move(slots); });
    }
    static const Shop::Loadout& Worn() { return PlayerStoreProfile::CurrentLoadout; }
    // The result of the lookup is dereferenced unchecked, so the key has to be one of the
    // loadout's skin slots.
    static int In(const char* key) { return *Worn().Skin.Find(key); }
};

TEST_F(Wardrobe, AFreshProfileStartsANewLoadoutWithEverySkinSlotEmpty) {
    Open();
    EXPECT_THAT(TakeWarnings(), testing::Contains("Cant find saved loadout. Creating new one."));
    EXPECT_EQ(Worn().Skin.size(), 23u);
    // Zero stands for an empty slot, which is why the items worn in these tests have ids from 1
    // up.
    EXPECT_THAT(Worn().AllValues(), testing::Each(0));
    // The slots keep an order of their own: sorted by name, ArmsID and BodyID would come before
    // HeadID.
    EXPECT_EQ(Worn().Skin.begin()->first, "HeadID");
}

TEST_F(Wardrobe, NewClothesTakeOffWhateverHeldTheirSlotsWithItsAccessories) {
    GameItemAccessory& cap =
        Item<GameItemAccessory>(3, 100, [](GameItemAccessory& item) { item.OccupiedSlots = {SkinSlot::Hat}; });
    GameItemClothes& jacket = Clothes(1, {SkinSlot::Body});
    // The link is what brings the cap along: the cap itself is never equipped by the test.
    jacket.RelatedAccesories = {cap};
    GameItemClothes& gloves = Clothes(2, {SkinSlot::Hands});
    GameItemClothes& suit = Clothes(4, {SkinSlot::Body, SkinSlot::Arms});
    Open();
    StuffManager& stuff = StuffManager::Instance();
    stuff.EquipItem(&jacket, false);
    stuff.EquipItem(&gloves, false);
    EXPECT_EQ(In("BodyID"), 1);
    EXPECT_EQ(In("HatID"), 3) << "the jacket's cap comes with it";

    // The suit claims Body, so jacket 1 goes, and its cap 3 leaves Hat although the suit does not
    // claim that slot. Gloves 2 share no slot with the suit and stay.
    stuff.EquipItem(&suit, false);
    EXPECT_EQ(In("BodyID"), 4);
    EXPECT_EQ(In("ArmsID"), 4);
    EXPECT_EQ(In("HatID"), 0) << "the cap went with the jacket";
    EXPECT_EQ(In("HandsID"), 2) << "the gloves hold no slot of the suit";
}

TEST_F(Wardrobe, TheEquipButtonTogglesAWornSkinButLoadingKeepsIt) {
    GameItemClothes& jacket = Clothes(1, {SkinSlot::Body});
    Open();
    StuffManager& stuff = StuffManager::Instance();
    stuff.EquipItem(&jacket, false);
    // For clothes the second argument decides what happens to an item already worn: true keeps it
    // on, as loading needs, and false takes it off.
    stuff.EquipItem(&jacket, true);
    EXPECT_EQ(In("BodyID"), 1);
    stuff.EquipItem(&jacket, false);
    EXPECT_EQ(In("BodyID"), 0);
}

TEST_F(Wardrobe, TheSkinDialogShowsWhatEachSlotWearsAndTakesNoTap) {
    GameItemClothes& jacket = Clothes(1, {SkinSlot::Body});
    jacket.ShopVariables.ItemIcon.Picture = Texture::FromPixels(1, 1, {200, 40, 40, 255});
    Open();
    StuffManager::Instance().EquipItem(&jacket, false);
    SceneObject& root = SceneObject::Create("Skins");
    root.Add<CanvasRect>();
    Shop::SkinDialogPanel& dialog = root.Add<Shop::SkinDialogPanel>();
    // Builds one slot button and enters it in the dialog's list. The picture sits on a child
    // object, so it can be switched off for an empty slot while the button itself stays visible.
    const auto slot = [&](SkinSlot type) -> DialogSkinSlotHelper& {
        SceneObject& object = root.AddChild("Slot");
        object.Add<CanvasRect>();
        object.Add<Image>();
        object.Add<CanvasButton>();
        DialogSkinSlotHelper& button = object.Add<DialogSkinSlotHelper>();
        button.SlotType = type;
        button.DialogPanel = dialog;
        button.isWeapons = true;
        SceneObject& icon = object.AddChild("Icon");
        icon.Add<CanvasRect>();
        button.ItemIcon = icon.Add<Image>();
        dialog.DialogHelpers.emplace_back(&button);
        return button;
    };
    DialogSkinSlotHelper& body = slot(SkinSlot::Body);
    DialogSkinSlotHelper& hat = slot(SkinSlot::Hat);
    dialog.UpdatePanel(&jacket);
    // Asserted rather than expected, because the next line reads through the sprite.
    ASSERT_TRUE(body.ItemIcon->Sprite);
    EXPECT_EQ(body.ItemIcon->Sprite->Picture, jacket.ShopVariables.ItemIcon.Picture);
    EXPECT_FALSE(hat.ItemIcon->GetObject().IsSwitchedOn()) << "an empty slot shows no picture";
    EXPECT_FALSE(body.Button->Interactable());
    EXPECT_FALSE(hat.Button->Interactable());
}

TEST_F(Wardrobe, TheLoadoutIsSavedWithEachChangeAndWornAgainAfterARestart) {
    Clothes(1, {SkinSlot::Body});
    Open();
    StuffManager::Instance().EquipItem(Catalogue().GetItem(1).Get(), false);
    // This writes straight into the loadout, past the manager that equips items, so the explicit
    // save below is needed to store it.
    PlayerStoreProfile::CurrentLoadout.Weapons["WeaponSlot2"] = 17;
    PlayerStoreProfile::SaveLoadout();

    // An empty loadout replaces the one in memory, so the values checked afterwards can only come
    // from the saved copy.
    PlayerStoreProfile::CurrentLoadout = Shop::Loadout();
    PlayerStoreProfile::LoadLoadout();
    EXPECT_EQ(In("BodyID"), 1);
    EXPECT_EQ(*Worn().Weapons.Find("WeaponSlot2"), 17);
    EXPECT_EQ(Shop::Loadout::WeaponSlotFromKey("WeaponSlot2"), 2);
    // A key without the full WeaponSlot prefix gives no slot at all, rather than a number read
    // from its end.
    EXPECT_EQ(Shop::Loadout::WeaponSlotFromKey("Weapon2"), std::nullopt);
}

TEST_F(Wardrobe, AVipBonusOnlyEverRaisesTheVipLevel) {
    Items::GameItemBonus& vip = Item<Items::GameItemBonus>(9, 100, [](Items::GameItemBonus& item) {
        item.BonusType = Items::BonusTypes::VIP;
        item.BonusValue = 2;
    });
    Open();
    StuffManager::Instance().EquipItem(&vip, true);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 2);
    // The level now stands above the bonus: equipping the value 2 again must leave 3, while the
    // first time it raised the level to 2.
    PlayerInfoManager::SetVipLevel(3);
    StuffManager::Instance().EquipItem(&vip, true);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 3);
}

// Experience from a bonus counts towards the level like any other.
TEST_F(Wardrobe, AnExperienceBonusCanRaiseTheLevel) {
    LevelManager& levels = SceneObject::Create("Levels").Add<LevelManager>();
    levels.ExpForNextLevel = 1000;
    Items::GameItemBonus& experience = Item<Items::GameItemBonus>(8, 100, [](Items::GameItemBonus& item) {
        item.BonusType = Items::BonusTypes::EXP;
        item.BonusValue = 1500;
    });
    Open();
    StuffManager::Instance().EquipItem(&experience, true);
    // The 1500 points pay the 1000 that level 2 costs, and the remaining 500 are kept towards the
    // next level.
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(PlayerInfoManager::Experience(), 500);
}

}  // namespace
}  // namespace Game
