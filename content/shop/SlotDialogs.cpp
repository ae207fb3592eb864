#include "content/shop/SlotDialogs.h"

#include "content/shop/ShopLook.h"
#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/dialogs/WeaponDialogPanel.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Content::Shop {
namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;

constexpr char32_t CloseIcon = 0xe5cd;
/// The slots of the player's weapon set after the fists', with what each takes.
constexpr const char* SlotNames[] = {"Melee", "Sidearm", "Main", "Main", "Heavy", "Any"};
constexpr float TileSize = 150, TileGap = 20;
constexpr Vec2 CardSize{6 * TileSize + 5 * TileGap + 80, 420};

DialogWeaponSlotHelper& SlotTile(SceneObject& card, Game::Shop::WeaponDialogPanel& panel, int index) {
    const float x = -CardSize.x / 2 + 40 + TileSize / 2 + float(index) * (TileSize + TileGap);
    CanvasButton& button = Widgets::TextButton(card, std::string("Slot") + std::to_string(index + 1), "", {0.5f, 0.5f},
                                               {x, -10}, Vec2(TileSize));
    SceneObject& tile = button.GetObject();
    Image& picture =
        Element(tile, "Weapon", {0.5f, 1}, {0, -12}, {TileSize - 24, TileSize - 60}).GetObject().Add<Image>();
    picture.PreserveAspect = true;
    picture.AcceptsPointers = false;
    Label& name = Widgets::Text(tile, "Kind", SlotNames[index], {0.5f, 0}, {0, 8}, {TileSize - 12, 40},
                                Skin::Size::SmallText - 2, TextAlign::MiddleCenter, true);
    name.SetColor(Palette::QuietInk);
    DialogWeaponSlotHelper& slot = tile.Add<DialogWeaponSlotHelper>();
    slot.DialogPanel = panel;
    slot.SlotIndex = index + 1;
    slot.isWeapons = true;
    slot.ItemIcon = picture;
    slot.ButtonIcon = tile.Find<Image>();
    slot.AvailavleColor = Palette::Choice.WithAlpha(0.45f);
    slot.NotAvailavleColor = Palette::ButtonFill.WithAlpha(0.2f);
    slot.HighlightedColor = Palette::Choice.WithAlpha(0.8f);
    return slot;
}

}  // namespace

void AddSlotDialogs(Game::Shop::ShopManager& shop, SceneObject& canvas) {
    SceneObject& card = Interface::Panels::BuildDialog(canvas, "SlotDialog", CardSize);
    SceneObject& veil = card.GetTransform().Parent()->GetObject();
    Widgets::Text(card, "Title", "Choose a slot", {0.5f, 1}, {0, -36}, {CardSize.x - 240, 80}, 46,
                  TextAlign::MiddleCenter, true);
    Game::Shop::WeaponDialogPanel& panel = card.Add<Game::Shop::WeaponDialogPanel>();
    panel.DialogPanelTypes = {Items::ItemsTypes::Weapon};
    for (int index = 0; index < 6; ++index) panel.DialogHelpers.emplace_back(SlotTile(card, panel, index));
    CanvasButton& close = Widgets::RoundButton(card, "Close", CloseIcon, {1, 1}, {-70, -70}, 96);
    close.Clicked.Add([dialog = Ref(panel)] { dialog->Deinit(); });
    Label& hint = Widgets::Text(card, "Hint", "A lit slot takes the weapon.", {0.5f, 0}, {0, 28}, {CardSize.x - 80, 44},
                                Skin::Size::SmallText, TextAlign::MiddleCenter);
    hint.SetColor(Palette::QuietInk);
    shop.Links.DialogPanelPlaceholder = veil.GetTransform();
    shop.Links.DialogPanelPrefabs.emplace_back(panel);
    shop.ShopIcons.LockedSlotSprite = Look::Padlock();
    veil.SetActive(false);
}

}  // namespace Content::Shop
