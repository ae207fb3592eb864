#include "content/shop/SlotDialogs.h"

#include "content/shop/ShopLook.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/character/player/Player.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/dialogs/SuperPowerDialogPanel.h"
#include "game/economy/shop/dialogs/WeaponDialogPanel.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Content::Shop {
namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;

constexpr char32_t CloseIcon = 0xe5cd;
constexpr float TileSize = 150, TileGap = 20;

/// A slot's tile: a picture of what it holds over the name of what it takes, lit when it takes the item.
template <class Helper>
Helper& SlotTile(Game::Shop::ShopDialogPanel& panel, const std::string& name, Vec2 centre, const char* kind) {
    CanvasButton& button = Widgets::TextButton(panel.GetObject(), name, "", {0.5f, 0.5f}, centre, Vec2(TileSize));
    SceneObject& tile = button.GetObject();
    Image& picture =
        Element(tile, "Picture", {0.5f, 1}, {0, -12}, {TileSize - 24, TileSize - 60}).GetObject().Add<Image>();
    picture.PreserveAspect = true;
    picture.AcceptsPointers = false;
    Label& caption = Widgets::Text(tile, "Kind", kind, {0.5f, 0}, {0, 8}, {TileSize - 12, 40},
                                   Skin::Size::SmallText - 2, TextAlign::MiddleCenter, true);
    caption.SetColor(Palette::QuietInk);
    Helper& slot = tile.Add<Helper>();
    slot.DialogPanel = panel;
    slot.isWeapons = true;
    slot.ItemIcon = picture;
    slot.ButtonIcon = tile.Find<Image>();
    slot.AvailavleColor = Palette::Choice.WithAlpha(0.45f);
    slot.NotAvailavleColor = Palette::ButtonFill.WithAlpha(0.2f);
    slot.HighlightedColor = Palette::Choice.WithAlpha(0.8f);
    panel.DialogHelpers.emplace_back(slot);
    return slot;
}

/// The centre of the index-th of `count` tiles in a row centred on the card.
float TileX(int index, int count) {
    return (float(index) - float(count - 1) / 2) * (TileSize + TileGap);
}

/// A dialog card with a title, a close cross and a hint, serving one kind of item; hidden until the shop opens it.
template <class Panel>
Panel& DialogCard(Game::Shop::ShopManager& shop, SceneObject& veil, const char* name, Vec2 size,
                  Items::ItemsTypes type) {
    SceneObject& card = Widgets::Card(veil, name, {0.5f, 0.5f}, {}, size).GetObject();
    card.Find<Image>()->SetColor(Palette::PanelFill.WithAlpha(0.97f));  // hides the cards it stands over
    Widgets::Text(card, "Title", "Choose a slot", {0.5f, 1}, {0, -36}, {size.x - 240, 80}, 46, TextAlign::MiddleCenter,
                  true);
    Panel& panel = card.Add<Panel>();
    panel.DialogPanelTypes = {type};
    CanvasButton& close = Widgets::RoundButton(card, "Close", CloseIcon, {1, 1}, {-70, -70}, 96);
    close.Clicked.Add([dialog = Ref(panel)] { dialog->Deinit(); });
    Label& hint = Widgets::Text(card, "Hint", "A lit slot takes it.", {0.5f, 0}, {0, 28}, {size.x - 80, 44},
                                Skin::Size::SmallText, TextAlign::MiddleCenter);
    hint.SetColor(Palette::QuietInk);
    shop.Links.DialogPanelPrefabs.emplace_back(panel);
    card.SetActive(false);
    return panel;
}

/// What a slot of each kind takes, under its tile.
const char* KindName(Weapons::WeaponSlotTypes kind) {
    switch (kind) {
        case Weapons::WeaponSlotTypes::Melee: return "Melee";
        case Weapons::WeaponSlotTypes::Additional: return "Sidearm";
        case Weapons::WeaponSlotTypes::Main: return "Main";
        case Weapons::WeaponSlotTypes::Heavy: return "Heavy";
        case Weapons::WeaponSlotTypes::Universal: return "Any";
        case Weapons::WeaponSlotTypes::None: break;
    }
    return "";
}

/// A tile for each slot of the player's weapon set after the fists'.
void WeaponDialog(Game::Shop::ShopManager& shop, SceneObject& veil) {
    // The hero is armed before the shop is built.
    const Ref<Player> hero = FindInScene<Player>();
    const Ref<Weapons::WeaponController> holder = hero ? hero->Find<Weapons::WeaponController>() : nullptr;
    const int count = holder ? holder->WeaponSet.SlotCount() - 1 : 0;
    const Vec2 size{std::max(count, 3) * (TileSize + TileGap) - TileGap + 80, 420};
    auto& panel = DialogCard<Game::Shop::WeaponDialogPanel>(shop, veil, "WeaponSlots", size, Items::ItemsTypes::Weapon);
    for (int index = 0; index < count; ++index) {
        const Weapons::WeaponSlotTypes kind = holder->WeaponSet.Slots[index + 1].WeaponSlotType;
        SlotTile<DialogWeaponSlotHelper>(panel, "Slot" + std::to_string(index + 1), {TileX(index, count), -10},
                                         KindName(kind))
            .SlotIndex = index + 1;
    }
}

/// The three active powers on top, the five passive ones below.
void PowerDialog(Game::Shop::ShopManager& shop, SceneObject& veil) {
    constexpr Vec2 size{5 * TileSize + 4 * TileGap + 80, 600};
    auto& panel =
        DialogCard<Game::Shop::SuperPowerDialogPanel>(shop, veil, "PowerSlots", size, Items::ItemsTypes::Ability);
    for (const auto& [active, count, y] : {std::tuple{true, 3, 80.0f}, std::tuple{false, 5, -90.0f}}) {
        for (int index = 0; index < count; ++index) {
            const std::string kind = active ? "Active" : "Passive";
            auto& slot = SlotTile<DialogSuperpowerSlotHelper>(panel, kind + std::to_string(index + 1),
                                                              {TileX(index, count), y}, kind.c_str());
            slot.Active = active;
            slot.SlotIndex = index;
        }
    }
}

}  // namespace

void AddSlotDialogs(Game::Shop::ShopManager& shop, SceneObject& canvas) {
    // One veil for every slot dialog; the shop shows on it the one for the item's kind.
    CanvasRect& veil = Widgets::Cover(canvas, "SlotDialog");
    veil.GetObject().Add<Image>().SetColor(Color(0.02f, 0.03f, 0.05f, 0.7f));
    WeaponDialog(shop, veil.GetObject());
    PowerDialog(shop, veil.GetObject());
    shop.Links.DialogPanelPlaceholder = veil.GetTransform();
    shop.ShopIcons.LockedSlotSprite = Look::Padlock();
    veil.GetObject().SetActive(false);
}

}  // namespace Content::Shop
