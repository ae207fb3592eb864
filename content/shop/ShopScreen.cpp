#include "content/shop/ShopScreen.h"

#include "content/panels/PausePanel.h"
#include "content/shop/ItemPictures.h"
#include "content/shop/ShopInfo.h"
#include "content/shop/ShopLook.h"
#include "content/shop/SlotDialogs.h"
#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "game/core/garage/GarageManager.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/info/ShopInfoPanelManager.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "game/economy/shop/screen/BuyButtonAnimation.h"
#include "game/economy/shop/screen/ShopViews.h"
#include "game/economy/shop/screen/UIHighlightsManager.h"
#include "game/ui/hud/PlayerInfoDisplay.h"
#include "game/ui/hud/UIGame.h"
#include "game/ui/panels/UniversalYesNoPanel.h"

namespace Content::Shop {
namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;
using Game::Shop::ShopManager;

constexpr Interface::Panels::Column Columns[] = {
    {"Categories", 300, false},  // a strip of tabs, each a tile of its own
    {"Items", 0},
    {"Info", 560},
};
constexpr Vec2 TabSize{300, 78};  ///< Ten of them fit the strip, so every category is a tap away.
constexpr Vec2 CardSize{196, 240};
constexpr float ShopButtonSize = 132;
constexpr int VipItem = 801;  ///< The first VIP level, where a VIP requirement leads.

// ---- Templates

/// A category tab: its kind's glyph and its name on a tile that lights when it is the category shown.
const SceneObject& CategoryTemplate() {
    return Template("ShopCategoryTab", [](SceneObject& root) {
        root.Add<CanvasRect>().PinTo({0, 1}, {}, TabSize);
        Image& back = root.Add<Image>();
        back.Sprite = Look::Tile(false);
        back.Kind = ImageKind::Sliced;
        CanvasButton& button = root.Add<CanvasButton>();
        button.TargetGraphic = back;
        button.PressedTint = {1.25f, 1.25f, 1.25f, 1};
        Element(root, "Glyph", {0, 0.5f}, {14, 0}, {60, 60});
        Label& name = Widgets::Text(root, "Name", "", {0, 0.5f}, {84, 0}, {TabSize.x - 92, TabSize.y}, Skin::Size::Text,
                                    TextAlign::MiddleLeft, true);
        Game::Shop::ShopCategory& category = root.Add<Game::Shop::ShopCategory>();
        category.Back = back;
        category.Caption = name;
        button.Clicked.Add(Ref(category), &Game::Shop::ShopCategory::OnClick);
    });
}

/// A category's list: a window that scrolls up and down over a grid of item cards.
const SceneObject& ListTemplate() {
    return Template("ShopCategoryList", [](SceneObject& root) {
        root.Add<CanvasRect>().Stretch();
        CanvasRect& viewport = Widgets::Cover(root, "Viewport");
        viewport.Stretch({12, 12}, {12, 12});
        viewport.GetObject().Add<Image>().SetColor(Colors::Clear);  // takes the drags between the cards
        viewport.GetObject().Add<RectMask>();
        CanvasRect& content = Widgets::Cover(viewport.GetObject(), "Content");
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 0});
        GridLayout& grid = content.GetObject().Add<GridLayout>();
        grid.CellSize = CardSize;
        grid.Spacing = {16, 16};
        grid.Padding = Insets::All(8);
        grid.ChildAlignment = TextAlign::UpperCenter;
        grid.FitToChildren = true;
        ScrollView& scroll = viewport.GetObject().Add<ScrollView>();
        scroll.Content = content;
        scroll.Horizontal = false;
    });
}

/// An item card: its picture (or its kind's glyph until one is drawn), its name, a sale badge and a worn mark.
const SceneObject& CardTemplate() {
    return Template("ShopItemCard", [](SceneObject& root) {
        root.Add<CanvasRect>().PinTo({0, 1}, {}, CardSize);
        Image& back = root.Add<Image>();
        back.Sprite = Look::Tile(false);
        back.Kind = ImageKind::Sliced;
        CanvasButton& button = root.Add<CanvasButton>();
        button.TargetGraphic = back;
        button.PressedTint = {1.25f, 1.25f, 1.25f, 1};
        // A soft light behind the picture, so that a dark gun stands out from the tile.
        Widgets::Round(root, "Halo", Skin::Disc(), {0.5f, 1}, {0, -92}, 150, Colors::White.WithAlpha(0.07f))
            .AcceptsPointers = false;
        Element(root, "Glyph", {0.5f, 1}, {0, -32}, {120, 120});
        Image& picture = Element(root, "Picture", {0.5f, 1}, {0, -20}, {CardSize.x - 24, 144}).GetObject().Add<Image>();
        picture.PreserveAspect = true;
        picture.AcceptsPointers = false;
        picture.SetColor(Colors::Clear);  // until a picture is drawn
        Label& name = Widgets::Text(root, "Name", "", {0.5f, 0}, {0, 10}, {CardSize.x - 16, 70}, 25,
                                    TextAlign::MiddleCenter, true);
        name.Wrap = true;
        name.LineSpacing = 0.9f;

        Image& badge = Element(root, "Sale", {1, 1}, {-8, -8}, {92, 40}).GetObject().Add<Image>();
        badge.Sprite = Skin::Pill(40);
        badge.Kind = ImageKind::Sliced;
        badge.SetColor(Look::Sale);
        badge.AcceptsPointers = false;
        Label& discount = Widgets::Text(badge.GetObject(), "Discount", "", {0.5f, 0.5f}, {}, {92, 40},
                                        Skin::Size::SmallText - 2, TextAlign::MiddleCenter, true);
        badge.GetObject().SetActive(false);

        CanvasRect& worn = Element(root, "Worn", {0, 1}, {8, -8}, {44, 44});
        Widgets::Icon(worn.GetObject(), Look::CheckIcon, 40, Palette::Choice);
        worn.GetObject().SetActive(false);

        Game::Shop::ShopItem& item = root.Add<Game::Shop::ShopItem>();
        item.Back = back;
        item.Icon = picture;
        item.Caption = name;
        item.SaleImage = badge;
        item.SaleText = discount;
        item.EquipButton = worn.GetObject();
    });
}

/// A card shows its item's picture, or its kind's glyph for an item without a model; a tab shows its kind's glyph.
void AddGlyphs(SceneObject& screen) {
    for (const Ref<Game::Shop::ShopElement>& view :
         screen.FindAllInChildren<Game::Shop::ShopElement>(Inactive::Include)) {
        const Ref<Transform> box = view->GetTransform().FindChild("Glyph");
        if (!box || !view->GameItem) continue;
        if (view->Icon && view->Icon->Sprite) {
            view->Icon->SetColor(Colors::White);
            continue;
        }
        const bool card = dynamic_cast<const Game::Shop::ShopItem*>(&*view) != nullptr;
        const char32_t glyph =
            card ? Look::GlyphOf(view->GameItem->ID, view->GameItem->Type) : Look::IconOf(view->GameItem->Type);
        Widgets::Icon(box->GetObject(), glyph, card ? 96 : 50, card ? Palette::QuietInk.WithAlpha(0.8f) : Palette::Ink);
    }
}

// ---- Panel parts

/// A pill in the title bar with a currency's glyph and the player's amount of it.
SceneObject& Wallet(SceneObject& extras, const char* name, char32_t icon, Color tint, Character::PlayerInfoType info) {
    constexpr Vec2 size{250, 72};
    Image& back = Element(extras, name, {1, 0.5f}, {}, size).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(size.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::Track);
    back.AcceptsPointers = false;
    CanvasRect& iconBox = Element(back.GetObject(), "IconBox", {0, 0.5f}, {12, 0}, Vec2(size.y - 16));
    Widgets::Icon(iconBox.GetObject(), icon, size.y * 0.6f, tint);
    Label& value = Widgets::Text(back.GetObject(), "Value", "0", {1, 0.5f}, {-22, 0}, {size.x - size.y - 26, size.y},
                                 Skin::Size::Text, TextAlign::MiddleRight, true);
    UI::PlayerIntInfoDisplay& display = back.GetObject().Add<UI::PlayerIntInfoDisplay>();
    display.InfoType = info;
    display.TextLink = value;
    return back.GetObject();
}

/// A tap on the money goes to the cash on sale; a VIP requirement's mark goes to the VIP levels.
void Jumps(ShopManager& shop, SceneObject& money) {
    CanvasButton& toCash = money.Add<CanvasButton>();
    money.Find<Image>()->AcceptsPointers = true;
    toCash.Clicked.Add([rules = Ref(shop)] { rules->JumpToMoneyCategory(); });
    shop.Links.GoToMoneyButton = money;
    Ref<Game::Shop::ShopItem> vip;
    Ref<Game::Shop::ShopCategory> bonuses;
    for (const Ref<Game::Shop::ShopItem>& view :
         shop.Links.Elements->FindAllInChildren<Game::Shop::ShopItem>(Inactive::Include)) {
        if (view->GameItem && view->GameItem->ID == VipItem) vip = view;
    }
    if (!vip) return;
    for (const Ref<Game::Shop::ShopCategory>& tab :
         shop.Links.Categories->FindAllInChildren<Game::Shop::ShopCategory>(Inactive::Include)) {
        if (vip->GetTransform().IsWithin(tab->Container->GetTransform())) bonuses = tab;
    }
    shop.Links.InfoPanelManager->currentItemCategory = bonuses;
    shop.Links.InfoPanelManager->currentShopItem = vip;
}

/// The strip of tabs, which scrolls when the categories do not fit its height.
SceneObject& TabStrip(ShopManager& shop, SceneObject& column) {
    CanvasRect& viewport = Widgets::Cover(column, "Viewport");
    viewport.GetObject().Add<Image>().SetColor(Colors::Clear);
    viewport.GetObject().Add<RectMask>();
    CanvasRect& tabs = Widgets::Cover(viewport.GetObject(), "Tabs");
    tabs.SetAnchors({0, 1}, {1, 1});
    tabs.SetPivot({0.5f, 1});
    tabs.SetSizeDelta({0, 0});
    VerticalLayout& stack = tabs.GetObject().Add<VerticalLayout>();
    stack.Spacing = 6;
    stack.StretchAcross = true;
    stack.FitToChildren = true;
    ScrollView& scroll = viewport.GetObject().Add<ScrollView>();
    scroll.Content = tabs;
    scroll.Horizontal = false;
    shop.categoryScollerScript = scroll;
    return tabs.GetObject();
}

void Icons(ShopManager& shop) {
    Game::Shop::ShopIcons& icons = shop.ShopIcons;
    icons.ShopButtonOff = Look::Tile(false);
    icons.ShopItemOn = Look::Tile(true);
    icons.ShopCategoryOn = Look::Tile(true);
    icons.Equip = icons.Unequip = Skin::Card();
    icons.Money = Look::Coin();
    icons.Gems = Look::Gem();
    icons.AvailablePriceColor = Palette::Ink;
    icons.NotAvailablePriceColor = Look::Missing;
}

/// The flash over the buy button after a purchase.
void BuyFlash(ShopManager& shop, SceneObject& buyButton) {
    SceneObject& flash = Widgets::Cover(buyButton, "Flash").GetObject();
    Game::Shop::BuyButtonAnimation& animation = flash.Add<Game::Shop::BuyButtonAnimation>();
    Image& glow = Widgets::Cover(flash, "Glow").GetObject().Add<Image>();
    glow.Sprite = Skin::Card();
    glow.Kind = ImageKind::Sliced;
    glow.SetColor(Palette::Choice.WithAlpha(0.8f));
    glow.AcceptsPointers = false;
    Image& spark = Widgets::Cover(flash, "Spark").GetObject().Add<Image>();
    spark.Sprite = Skin::Pill(40);
    spark.Kind = ImageKind::Sliced;
    spark.SetColor(Colors::White);
    spark.AcceptsPointers = false;
    animation.BackGLow = glow;
    animation.Spark = spark;
    flash.SetActive(false);
    shop.buyButtonAnimation = flash;
}

/// A ring in the choice colour around a control, for the tutorial to point with; hidden until it does.
SceneObject& Ring(SceneObject& around, const char* name) {
    CanvasRect& ring = Widgets::Cover(around, name);
    ring.Stretch({-10, -10}, {-10, -10});
    Image& image = ring.GetObject().Add<Image>();
    image.Sprite = Skin::CardRim();
    image.Kind = ImageKind::Sliced;
    image.SetColor(Palette::Choice);
    image.AcceptsPointers = false;
    ring.GetObject().SetActive(false);
    return ring.GetObject();
}

/// The tutorial's pointers: rings on the buy and close buttons, and a ring that moves to the tab or card to tap.
void Highlights(ShopManager& shop, const Interface::Panels::PanelFrame& frame, SceneObject& buyButton) {
    Game::Shop::UIHighlightsManager& highlights = frame.Root->Add<Game::Shop::UIHighlightsManager>();
    highlights.scrollSnap = shop.categoryScollerScript;
    highlights.m_BuyShopButton = Ring(buyButton, "BuyHighlight");
    highlights.m_ExitShopButton = Ring(frame.Close->GetObject(), "CloseHighlight");
    SceneObject& pointer = Element(*frame.Root, "Highlight", {0.5f, 0.5f}, {}, {220, 220}).GetObject();
    Image& ring = pointer.Add<Image>();
    ring.Sprite = Skin::Rim();
    ring.SetColor(Palette::Choice);
    ring.AcceptsPointers = false;
    pointer.SetActive(false);
    highlights.m_DinamicHighLights = pointer;
}

// ---- Opening and closing

/// The trolley under the pause button opens the shop over the stopped game; the cross closes it and play goes on.
void Wire(ShopManager& shop, const Interface::Panels::PanelFrame& frame, SceneObject& hud) {
    constexpr float corner = Skin::Size::Margin + ShopButtonSize / 2;
    CanvasButton& open = Widgets::RoundButton(hud, ShopButtonName, Look::ShopIcon, {1, 1},
                                              {-corner, -corner - ShopButtonSize - 24}, ShopButtonSize);
    open.Shortcut = Key::O;
    const Ref<ShopManager> rules = shop;
    const Ref<SceneObject> panel = frame.Root;
    // Not over another panel that holds the game, such as the pause panel, which a key could otherwise reach past.
    open.Clicked.Add([rules, panel] {
        if (GameplayUtils::OnPause()) return;
        if (const Ref<UI::UIGame> game = UI::UIGame::Instance()) game->Pause(false);
        if (const Ref<SceneObject> pause = FindObject(Content::Panels::PauseButtonName)) pause->SetActive(false);
        panel->SetActive(true);
        rules->Enable();
    });
    // A question still open over the shop goes with it, so that the game never runs under a question.
    frame.Close->Clicked.Add([rules, panel] {
        if (const Ref<UI::UniversalYesNoPanel> question = UI::UniversalYesNoPanel::Instance()) question->HidePanel();
        rules->CloseDialogPanel();
        panel->SetActive(false);
        rules->Disable();
        if (const Ref<SceneObject> pause = FindObject(Content::Panels::PauseButtonName, Inactive::Include)) {
            pause->SetActive(true);
        }
        if (const Ref<UI::UIGame> game = UI::UIGame::Instance()) game->Resume();
    });
}

SceneObject& ShopCanvas() {
    SceneObject& root = SceneObject::Create("ShopCanvas");
    root.Add<CanvasRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.ReferenceResolution = {1920, 1080};
    canvas.MatchWidthOrHeight = 1;
    canvas.SortOrder = 20;  // over the game screen and its pause panel, under the question box
    return root;
}

}  // namespace

void AddShopScreen() {
    const Ref<ShopManager> found = FindInScene<ShopManager>();
    const Ref<SceneObject> hud = FindObject("UI/Canvas/Game/HUD");
    if (!found || !hud) return;
    ShopManager& shop = *found;
    SceneObject& canvas = ShopCanvas();
    const Interface::Panels::PanelFrame frame = Interface::Panels::BuildPanel(canvas, {ShopPanelName, "Shop", Columns});
    Wallet(*frame.Extras, "Gems", Look::GemsIcon, Look::Gems, Character::PlayerInfoType::Gems);
    SceneObject& money =
        Wallet(*frame.Extras, "Money", Look::MoneyIcon, Palette::Money, Character::PlayerInfoType::Money);

    shop.Links.Categories = TabStrip(shop, frame.ColumnNamed("Categories"));
    CanvasRect& lists = Widgets::Cover(frame.ColumnNamed("Items"), "Lists");
    shop.Links.Elements = lists.GetObject();
    shop.GameItemsHierarhy = FindObject("Items");
    shop.BlankCategory = CategoryTemplate();
    shop.BlankContainer = ListTemplate();
    shop.BlankElement = CardTemplate();
    shop.currentCategoryName = frame.Title;
    Icons(shop);
    AddItemPictures(shop);
    shop.GenerateUI();
    AddGlyphs(*frame.Root);

    const InfoColumn info = BuildInfoColumn(shop, frame.ColumnNamed("Info"));
    BuyFlash(shop, *info.BuyButton);
    AddSlotDialogs(shop, canvas);
    Highlights(shop, frame, *info.BuyButton);
    Jumps(shop, money);
    Wire(shop, frame, *hud);
    if (const Ref<GarageManager> garage = GarageManager::Instance(); garage && shop.Links.ResetVehicleButton) {
        shop.Links.ResetVehicleButton->Find<CanvasButton>()->Clicked.Add([garage, rules = Ref(shop)] {
            garage->ResetVehicle();
            rules->UpdateInfo();
        });
    }
    frame.Root->SetActive(false);
}

}  // namespace Content::Shop
