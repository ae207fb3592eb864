/*
 * Drives the shop screen through ShopManager and looks at what its tabs, cards, buy panel and
 * dialogs then show. The fixture's constructor builds the catalogue; OpenScreen() then wires a
 * bare screen, generates the views and switches everything on. Tests find those views again by
 * item ID through Category() and View(), and act on them by selecting, tapping or opening a
 * dialog. Settings that are read as the shop starts, such as stored sales, have to be in place
 * before OpenScreen().
 */
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/items/GameItemHeading.h"
#include "game/economy/shop/dialogs/ShopDialogPanel.h"
#include "game/economy/shop/dialogs/WeaponDialogPanel.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "game/economy/shop/screen/ShopViews.h"
#include "game/ui/panels/UniversalYesNoPanel.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Items::GameItemClothes;
using Items::GameItemHeading;
using Items::GameItemWeapon;
using Items::ItemsTypes;
using Shop::ShopCategory;
using Shop::ShopItem;
using Shop::ShopManager;

/// A shop screen laid out from plain templates over three categories: weapons (a free one and a dear one), clothes,
/// and power-ups with nothing in them.
class ShopScreen : public EconomyBench {
protected:
    ShopScreen() {
        SceneObject& weapons = Heading(10, ItemsTypes::Weapon);
        Under<GameItemWeapon>(weapons, 11, 0);
        Under<GameItemWeapon>(weapons, 12, 1000);
        Under<GameItemClothes>(Heading(20, ItemsTypes::Clothes), 21, 200);
        Heading(30, ItemsTypes::PowerUp);
    }

    // Returns the category's object rather than its heading, because Under() hangs the items below
    // that object as children.
    SceneObject& Heading(int id, ItemsTypes type) {
        SceneObject& category = catalogue.AddChild("Heading" + std::to_string(id));
        GameItemHeading& heading = category.Add<GameItemHeading>(type);
        heading.ID = id;
        heading.ShopVariables.Name = "Category " + std::to_string(id);
        return category;
    }

    // Kind is the item component to add, so one helper serves weapons and clothes alike. The item
    // belongs to a category only by being a child of its object.
    template <class Kind>
    void Under(SceneObject& category, int id, int price) {
        Kind& item = category.AddChild("Item" + std::to_string(id)).Add<Kind>();
        item.ID = id;
        item.ShopVariables.price = price;
        item.ShopVariables.Name = "Item " + std::to_string(id);
    }

    /// Wires the screen and starts the shop over it, as the gameplay scene does.
    ShopManager& OpenScreen() {
        SceneObject& screen = SceneObject::Create("Screen");
        // The screen stays inactive until the end of this function, so that the shop does not
        // start before its links, icons and templates are set.
        screen.SetActive(false);
        screen.Add<CanvasRect>();
        ShopManager& shop = screen.Add<ShopManager>();
        shop.Links.Categories = screen.AddChild("Categories");
        shop.Links.Elements = screen.AddChild("Elements");
        shop.Links.BuyPanel = screen.AddChild("BuyPanel");
        shop.Links.Price = shop.Links.BuyPanel->AddChild("Price").Add<Label>();
        shop.Links.PriceIcon = shop.Links.BuyPanel->AddChild("Icon").Add<Image>();
        shop.Links.DialogPanelPlaceholder = screen.AddChild("Placeholder").GetTransform();
        // The placeholder starts switched off, which lets the dialog test tell whether opening a
        // dialog touched it.
        shop.Links.DialogPanelPlaceholder->GetObject().SetActive(false);
        for (Ref<SceneObject> part : {shop.Links.Categories, shop.Links.Elements, shop.Links.BuyPanel}) {
            part->Add<CanvasRect>();
        }
        shop.Links.Price->GetObject().Add<CanvasRect>();
        shop.Links.PriceIcon->GetObject().Add<CanvasRect>();
        // Each icon is a separate empty sprite. The tests compare pointers, so sharing one object
        // between two icons would make the checks pass whichever was shown.
        shop.ShopIcons.Money = std::make_shared<Sprite>();
        shop.ShopIcons.Gems = std::make_shared<Sprite>();
        shop.ShopIcons.ShopItemOn = std::make_shared<Sprite>();
        shop.ShopIcons.ShopButtonOff = std::make_shared<Sprite>();
        shop.GameItemsHierarhy = catalogue;
        // The three templates carry only the components the screen needs. Tab and card set their
        // Back image themselves, since no authored prefab does it here.
        shop.BlankCategory = Template("TestTab", [](SceneObject& root) {
            root.Add<CanvasRect>();
            root.Add<ShopCategory>().Back = root.Add<Image>();
        });
        shop.BlankContainer = Template("TestList", [](SceneObject& root) {
            root.Add<CanvasRect>();
            root.AddChild("Viewport").Add<CanvasRect>().GetObject().AddChild("Content").Add<CanvasRect>();
        });
        shop.BlankElement = Template("TestCard", [](SceneObject& root) {
            root.Add<CanvasRect>();
            root.Add<ShopItem>().Back = root.Add<Image>();
        });
        // Comes after the catalogue and the three blanks are assigned, as the tabs and cards are
        // made from them.
        shop.GenerateUI();
        catalogue.SetActive(true);
        screen.SetActive(true);
        return shop;
    }

    // Finds a tab by the ID of its heading item; null when no tab has that ID.
    static Ref<ShopCategory> Category(const ShopManager& shop, int id) {
        for (const Ref<ShopCategory>& category : shop.GetShopCategores()) {
            if (category->GameItem->ID == id) return category;
        }
        return nullptr;
    }

    // GetShopItem() fills both references, and the category is dropped here. The view is null when
    // the ID is not on the screen.
    static Ref<ShopItem> View(const ShopManager& shop, int id) {
        Ref<ShopItem> view;
        Ref<ShopCategory> category;
        shop.GetShopItem(id, view, category);
        return view;
    }
};

TEST_F(ShopScreen, AnEmptyCategoryOrAFailedLookUpSelectsNothing) {
    ShopManager& shop = OpenScreen();
    shop.ChangeCategory(Category(shop, 10));
    ASSERT_TRUE(shop.CurrentItem());
    EXPECT_EQ(shop.CurrentItem()->GameItem->ID, 11) << "a category opens on its first item";

    // Category 30 has a heading but no items. Coming from category 10, where item 11 was selected,
    // shows that the old selection is cleared and not merely never made.
    shop.ChangeCategory(Category(shop, 30));
    EXPECT_EQ(shop.ActiveCategory(), Category(shop, 30));
    EXPECT_FALSE(shop.CurrentItem()) << "an empty category leaves nothing selected";
    EXPECT_FALSE(shop.Links.BuyPanel->IsSwitchedOn());

    // Both references start out valid, so the failed look-up for 999 has something to clear.
    Ref<ShopItem> view = View(shop, 12);
    Ref<ShopCategory> category = Category(shop, 10);
    EXPECT_FALSE(shop.GetShopItem(999, view, category));
    EXPECT_FALSE(view);
    EXPECT_FALSE(category) << "a failed look-up leaves no stale answer behind";
}

TEST_F(ShopScreen, AFreeItemThatCanStillBeHadIsGivenAsItIsSelected) {
    ShopManager& shop = OpenScreen();
    // Item 11 costs 0 and is owned after a mere selection; item 12 costs 1000 and must not be.
    shop.SelectItem(View(shop, 11));
    EXPECT_TRUE(ShopManager::BoughtAlredy(11));
    shop.SelectItem(View(shop, 12));
    EXPECT_FALSE(ShopManager::BoughtAlredy(12));
}

TEST_F(ShopScreen, TappingTheSelectedSkinAgainKeepsItsPreviewAndAThirdTapChangesItAgain) {
    ShopManager& shop = OpenScreen();
    const Ref<ShopItem> skin = View(shop, 21);
    // The expected back after each tap: the first previews the skin, the second keeps that preview
    // and shows the card as selected, the third previews anew.
    const std::vector<std::shared_ptr<const Sprite>> backs = {shop.ShopIcons.ShopButtonOff, shop.ShopIcons.ShopItemOn,
                                                              shop.ShopIcons.ShopButtonOff};
    for (std::size_t tap = 0; tap < backs.size(); ++tap) {
        skin->OnClick();
        // A clothes preview puts the card's back out, so a kept preview shows as the selected back.
        EXPECT_EQ(skin->Back->Sprite, backs[tap]) << "tap " << tap + 1;
    }
}

TEST_F(ShopScreen, ASaleShowsOnTheBuyPanelTruncatedWithItsCurrency) {
    // A sale of 30 % on item 12, priced 1000, leaves 700, shown without decimals.
    OrderedMap<int, int> sales;
    sales[12] = 30;
    BaseProfile::StoreValue(sales, Shop::SalesManager::currentSalesKey);
    // With today stored as the last update the manager keeps the stored sale; otherwise it would
    // draw its own. Both values must be stored before the manager is added.
    BaseProfile::StoreValue(TimeManager::Today(), Shop::SalesManager::lastSalesUpdateKey);
    SceneObject::Create("Sales").Add<Shop::SalesManager>();
    ShopManager& shop = OpenScreen();
    shop.SelectItem(View(shop, 12));
    EXPECT_EQ(shop.Links.Price->Text(), "700");
    EXPECT_EQ(shop.Links.PriceIcon->Sprite, shop.ShopIcons.Money);
}

TEST_F(ShopScreen, ADialogForAKindNoDialogServesLeavesTheScreenAsItWas) {
    ShopManager& shop = OpenScreen();
    SceneObject& dialog = SceneObject::Create("WeaponDialog");
    dialog.SetActive(false);
    Shop::ShopDialogPanel& panel = dialog.Add<Shop::ShopDialogPanel>();
    // The only dialog on offer serves weapons. Item 21 is clothing and finds none, so neither the
    // dialog nor the placeholder may change; item 12 is a weapon and opens it.
    panel.DialogPanelTypes = {ItemsTypes::Weapon};
    shop.Links.DialogPanelPrefabs.emplace_back(panel);
    shop.OpenDialogPanel(*Catalogue().GetItem(21));
    EXPECT_FALSE(shop.CurrentDialog());
    EXPECT_FALSE(shop.Links.DialogPanelPlaceholder->GetObject().IsSwitchedOn());
    shop.OpenDialogPanel(*Catalogue().GetItem(12));
    // The registered panel itself becomes the current dialog, not a copy of it.
    EXPECT_EQ(shop.CurrentDialog(), Ref(panel));
    EXPECT_TRUE(dialog.IsActive());
}

TEST_F(ShopScreen, YesOnBuyingASlotClosesTheQuestionSoThatASecondTapCannotPayAgain) {
    // The slot costs 50 gems, so a single payment takes 120 down to 70 and a second would show as
    // 20.
    Items::GameItemBonus& slot = Item<Items::GameItemBonus>(40, 50, [](Items::GameItemBonus& item) {
        item.ShopVariables.gemPrice = true;
        item.BonusType = Items::BonusTypes::WeaponSlot;
    });
    SceneObject& holder = SceneObject::Create("Question");
    // Inactive until its content and Yes button are linked, so that the panel does not wake half
    // wired.
    holder.SetActive(false);
    UI::UniversalYesNoPanel& question = holder.Add<UI::UniversalYesNoPanel>();
    question.Content = holder.AddChild("Content");
    question.YesButton = question.Content->AddChild("Yes").Add<CanvasButton>();
    holder.SetActive(true);
    OpenScreen();
    Character::PlayerInfoManager::SetGems(120);

    Shop::WeaponDialogPanel::BuyWeaponSlot(slot, nullptr);
    ASSERT_TRUE(question.IsOpen());
    // The open question holds the game paused, and answering it has to release the pause again.
    EXPECT_EQ(GameplayUtils::OnPause(), true);
    question.YesClick();
    EXPECT_FALSE(question.IsOpen());
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_EQ(Character::PlayerInfoManager::Gems(), 70);
    EXPECT_TRUE(ShopManager::BoughtAlredy(slot));

    // Both reasons to refuse hold here: the slot is already owned, and 30 gems are fewer than 50.
    Character::PlayerInfoManager::SetGems(30);
    Shop::WeaponDialogPanel::BuyWeaponSlot(slot, nullptr);
    EXPECT_FALSE(question.YesButton->Interactable()) << "an owned slot, or too few gems, leaves Yes off";
}

}  // namespace
}  // namespace Game
