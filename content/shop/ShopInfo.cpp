/*
 * Builds the shop's column for the selected item from top to bottom: preview, information panels,
 * buy zone. BuildInfoColumn adds the ShopInfoPanelManager first, since the panel makers and the
 * locked cover store their objects in it, while the previews, the price and the buttons go into
 * the ShopManager's fields. Each panel stacks the common rows and then its kind's rows, and its
 * maker picks the widgets out by row number, so a row table and the numbers that read it must
 * change together. Previews, panels, the owned item's buttons and the cover start switched off.
 */
#include "content/shop/ShopInfo.h"

#include "content/shop/ShopLook.h"
#include "content/shop/ShopScreen.h"
#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Slider.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/info/ShopInfoPanel.h"
#include "game/economy/shop/info/ShopInfoPanelManager.h"
#include "game/weapons/visuals/SpriteShine.h"

namespace Content::Shop {
namespace {

using namespace Interface;
using Interface::Panels::Row;
using Interface::Panels::RowKind;
using Widgets::Element;
namespace Palette = Skin::Palette;
using namespace Game::Shop;

// Used twice: as the picture's height in Previews and, with the 16 units above the picture, as the
// top inset of the panels, 150 + 16 = 166.
constexpr float PreviewHeight = 150;
// The panels stop this far above the column's bottom. The buy zone is 100 tall and stands 14 up,
// so it ends at 114 and 14 units stay free below the panels.
constexpr float BuyZoneHeight = 128;

/// Rows every information panel begins with.
constexpr Row CommonRows[] = {
    {"Name", RowKind::Heading},
    {"Requirements", RowKind::Space, "", 40},
    {"Description", RowKind::Paragraph, "", 84},
};
// After the three common rows these are rows 3 to 7: Damage 3, Speed 4, Pierce 5, DamageType 6,
// Ammo 7. A row put in anywhere but at the end shifts the numbers that WeaponsPanel uses.
constexpr Row WeaponRows[] = {
    {"Damage", RowKind::Bar, "Damage"}, {"Speed", RowKind::Bar, "Rate of fire"}, {"Pierce", RowKind::Caption},
    {"DamageType", RowKind::Caption},   {"Ammo", RowKind::Space, "", 72},
};
constexpr Row AmmoRows[] = {
    {"AmmoType", RowKind::Text},
    {"Amount", RowKind::Text},
};
constexpr Row PowerUpRows[] = {
    {"Time", RowKind::Bar, "Time left"},
    {"Cooldown", RowKind::Bar, "Cooldown"},
};
// 150 units hold three stat lines of 44 with 6 between them, 3 * 44 + 2 * 6 = 144; a fourth would
// need 194.
constexpr Row SkinRows[] = {
    {"Stats", RowKind::Space, "", 150},
};

// For rows that carry a label. at() throws on a number past the rows made, so a table cut too
// short shows up as soon as the column is built.
Label& LabelOf(const std::vector<Ref<SceneObject>>& rows, std::size_t index) {
    return Interface::Panels::RowLabel(*rows.at(index));
}

/// "LEVEL 3" and "VIP 0" side by side; answers the two numbers.
std::pair<Ref<Label>, Ref<Label>> Requirements(SceneObject& row) {
    Ref<Label> values[2];
    const char* captions[] = {"LEVEL", "VIP"};
    for (int i = 0; i < 2; ++i) {
        CanvasRect& half = Widgets::Cover(row, captions[i]);
        // The first half covers 0 to 0.5 of the row's width and the second 0.5 to 1, so both
        // follow the row when its width changes.
        half.SetAnchors({0.5f * float(i), 0}, {0.5f * float(i + 1), 1});
        Label& caption = Widgets::Text(half.GetObject(), "Caption", captions[i], {0, 0.5f}, {}, {90, 40},
                                       Skin::Size::SmallText, TextAlign::MiddleLeft);
        caption.SetColor(Palette::QuietInk);
        values[i] = Widgets::Text(half.GetObject(), "Value", "", {0, 0.5f}, {96, 0}, {120, 40}, Skin::Size::Text,
                                  TextAlign::MiddleLeft, true);
    }
    // Level first, VIP second: Panel ties the pair to LvlRequirement and VipRequirement in this
    // order.
    return {values[0], values[1]};
}

/// A panel for one kind of item, over the whole panel area; the caller adds the kind's rows' wiring.
template <class Kind>
std::pair<Kind*, std::vector<Ref<SceneObject>>> Panel(SceneObject& area, const char* name, Items::ItemsTypes type,
                                                      std::span<const Row> kindRows) {
    SceneObject& object = Widgets::Cover(area, name).GetObject();
    std::vector<Row> rows(std::begin(CommonRows), std::end(CommonRows));
    rows.insert(rows.end(), kindRows.begin(), kindRows.end());
    const std::vector<Ref<SceneObject>> made = Interface::Panels::StackRows(object, rows);
    // Kind must have the fields Type, ItemName, LvlRequirement, VipRequirement and Description,
    // which are filled here alike for every kind from the common rows 0, 1 and 2.
    Kind& panel = object.Add<Kind>();
    panel.Type = type;
    panel.ItemName = LabelOf(made, 0);
    std::tie(panel.LvlRequirement, panel.VipRequirement) = Requirements(*made[1]);
    panel.Description = LabelOf(made, 2);
    object.SetActive(false);
    // The rows go back with the panel so that its maker can wire the kind's own, from number 3 on.
    return {&panel, made};
}

// The row must be of kind Bar: its "Track" child and the slider on it are used without a check for
// null.
Slider& BarOf(SceneObject& row) {
    return *row.GetTransform().FindChild("Track")->GetObject().Find<Slider>();
}

void WeaponsPanel(SceneObject& area, ShopInfoPanelManager& manager) {
    auto [panel, rows] = Panel<ShopInfoPanelWeapons>(area, "WeaponInfo", Items::ItemsTypes::Weapon, WeaponRows);
    panel->DamageSlider = BarOf(*rows[3]);
    panel->AttackSpeedSlider = BarOf(*rows[4]);
    panel->DefenceIgnorenceText = LabelOf(rows, 5);
    panel->DamageTypeText = LabelOf(rows, 6);
    SceneObject& ammo = *rows[7];
    // The whole row is the container, so the icon, the ammunition's name and the button added
    // below all hang under this one object.
    panel->AmmoTypeContainer = ammo;
    Image& icon = Element(ammo, "AmmoIcon", {0, 0.5f}, {}, {64, 64}).GetObject().Add<Image>();
    icon.PreserveAspect = true;
    icon.AcceptsPointers = false;
    panel->AmmoTypeImage = icon;
    panel->AmmoTypeText = Widgets::Text(ammo, "AmmoType", "", {0, 0.5f}, {76, 0}, {180, 64}, Skin::Size::SmallText,
                                        TextAlign::MiddleLeft, true);
    CanvasButton& jump = Widgets::TextButton(ammo, "BuyAmmo", "Ammo", {1, 0.5f}, {-120, 0}, {230, 72});
    // The click comes long after this function has returned, so the handler keeps a Ref to the
    // panel and not the local variable.
    jump.Clicked.Add([shown = Ref(*panel)] { shown->JumpToAmmoBuying(); });
    // In spite of the field's name, the list gets the finished panel that stands in the column,
    // not a template.
    manager.InfoPanelsPrefabs.emplace_back(*panel);
}

void AmmoPanel(SceneObject& area, ShopInfoPanelManager& manager) {
    auto [panel, rows] = Panel<ShopInfoPanelAmmo>(area, "AmmoInfo", Items::ItemsTypes::PatronContainer, AmmoRows);
    panel->AmmoTypeText = LabelOf(rows, 3);
    panel->CurrAmmoAmountText = LabelOf(rows, 4);
    manager.InfoPanelsPrefabs.emplace_back(*panel);
}

void PowerUpPanel(SceneObject& area, ShopInfoPanelManager& manager) {
    auto [panel, rows] = Panel<ShopInfoPanelPowerUp>(area, "PowerUpInfo", Items::ItemsTypes::PowerUp, PowerUpRows);
    panel->RemainingTimeSlider = BarOf(*rows[3]);
    panel->RemainingCooldownSlider = BarOf(*rows[4]);
    manager.InfoPanelsPrefabs.emplace_back(*panel);
}

/// A stat line: the stat's glyph, its name and what the skin adds.
const SceneObject& StatLineTemplate() {
    return Template("ShopStatLine", [](SceneObject& root) {
        root.Add<CanvasRect>().PinTo({0, 1}, {}, {480, 44});
        StatView& view = root.Add<StatView>();
        Image& icon = Element(root, "Icon", {0, 0.5f}, {}, {40, 40}).GetObject().Add<Image>();
        icon.AcceptsPointers = false;
        view.m_Icon = icon;
        view.m_NameStat = Widgets::Text(root, "Name", "", {0, 0.5f}, {52, 0}, {300, 44}, Skin::Size::SmallText,
                                        TextAlign::MiddleLeft, true);
        view.m_Value =
            Widgets::Text(root, "Value", "", {1, 0.5f}, {}, {130, 44}, Skin::Size::Text, TextAlign::MiddleRight, true);
        view.m_Value->SetColor(Palette::Money);
    });
}

// Clothes and accessories share this maker: the same rows and component, told apart by the item
// type and the object's name.
void SkinPanel(SceneObject& area, ShopInfoPanelManager& manager, Items::ItemsTypes type, const char* name) {
    auto [panel, rows] = Panel<ShopInfoPanelSkin>(area, name, type, SkinRows);
    CanvasRect& holder = *CanvasRect::Of(*rows[3]);
    VerticalLayout& lines = holder.GetObject().Add<VerticalLayout>();
    lines.Spacing = 6;
    lines.StretchAcross = true;
    panel->m_StatViewHolder = holder;
    panel->m_StatViewPrefab = StatLineTemplate();
    manager.InfoPanelsPrefabs.emplace_back(*panel);
}

/// Both preview pictures share the top of the column; the shop shows one at a time.
void Previews(ShopManager& shop, SceneObject& column) {
    CanvasRect& area = Widgets::Cover(column, "Preview");
    // Hung from the column's top edge at full width. The size delta then takes the padding off
    // both sides, and the offset of -16 puts the picture between 16 and 166 units below the top,
    // where the panels begin.
    area.SetAnchors({0, 1}, {1, 1});
    area.SetPivot({0.5f, 1});
    area.SetSizeDelta({-2 * Interface::Panels::Size::Padding, PreviewHeight});
    area.SetAnchoredPosition({0, -16});
    // The first letter of the name decides which of the shop's two fields gets the picture, so a
    // name with W must stay the weapon's alone.
    for (const char* name : {"WeaponPreview", "CarPreview"}) {
        Image& picture = Widgets::Cover(area.GetObject(), name).GetObject().Add<Image>();
        picture.PreserveAspect = true;
        picture.AcceptsPointers = false;
        picture.GetObject().SetActive(false);
        (name[0] == 'W' ? shop.WeaponsPreviewImage : shop.CarsPreviewImage) = picture;
    }
}

/// The price with its currency, and the buy button.
/// A band of light that sweeps across the button every few seconds, also over the stopped game behind the shop.
void Shine(SceneObject& button) {
    Game::UIColorShine& shine = button.Add<Game::UIColorShine>();
    shine.m_Shader = CanvasShader::Shine();
    shine.shineWidth = 0.14f;
    shine.shineEmission = 0.35f;
    Game::ShineAnimation& sweep = button.Add<Game::ShineAnimation>();
    // The value runs from -0.3 to 1.3 in the first 0.7 of the loop and then holds until 3, so a
    // quick sweep is followed by a rest of 2.3. Both ends lie outside 0 to 1, which keeps the band
    // off the button while it rests and when the loop jumps back.
    sweep.animCurve = {{0, -0.3f}, {0.7f, 1.3f}, {3, 1.3f}};
    sweep.animCurve.Loops = true;
}

// Puts the currency's icon, the price and the buy button under one panel, and answers the button's
// object, which BuildInfoColumn hands to its caller.
SceneObject& BuyPanel(ShopManager& shop, SceneObject& zone) {
    SceneObject& panel = Widgets::Cover(zone, "BuyPanel").GetObject();
    Image& currency = Element(panel, "Currency", {0, 0.5f}, {8, 0}, {64, 64}).GetObject().Add<Image>();
    currency.AcceptsPointers = false;
    shop.Links.PriceIcon = currency;
    shop.Links.Price =
        Widgets::Text(panel, PriceName, "", {0, 0.5f}, {86, 0}, {200, 90}, 50, TextAlign::MiddleLeft, true);
    CanvasButton& buy = Widgets::TextButton(panel, BuyButtonName, "Buy", {1, 0.5f}, {-130, 0}, {260, 100});
    buy.GetObject().Find<Image>()->SetColor(Palette::Accent.WithAlpha(0.9f));
    buy.Clicked.Add([rules = Ref(shop)] { rules->Buy(); });
    Shine(buy.GetObject());
    // The panel and the button are linked separately, so the price can go away together with the
    // button or the button can be handled alone.
    shop.Links.BuyPanel = panel;
    shop.Links.BuyButton = buy.GetObject();
    return buy.GetObject();
}

/// What stands in the buy panel's place once the item is owned: equip, the worn mark, the garage's reset.
void OwnedButtons(ShopManager& shop, SceneObject& zone) {
    // The zone is as wide as the column less its padding, so this matches it only while the column
    // is 560 wide. Equip takes that whole width and would overlap the mark and the reset button if
    // shown with them.
    const float width = 560 - 2 * Interface::Panels::Size::Padding;
    CanvasButton& equip = Widgets::TextButton(zone, EquipButtonName, "Equip", {0.5f, 0.5f}, {}, {width, 100});
    equip.Clicked.Add([rules = Ref(shop)] { rules->Equip(); });
    shop.Links.EquipButton = equip.GetObject();

    // Held to the right edge and 130 narrower than the zone, which leaves room on the left for the
    // reset button, 96 across.
    Image& worn = Element(zone, EquippedName, {1, 0.5f}, {}, {width - 130, 96}).GetObject().Add<Image>();
    worn.Sprite = Skin::Card();
    worn.Kind = ImageKind::Sliced;
    worn.SetColor(Palette::Track);
    worn.AcceptsPointers = false;
    CanvasRect& mark = Element(worn.GetObject(), "Mark", {0, 0.5f}, {20, 0}, {56, 56});
    Widgets::Icon(mark.GetObject(), Look::CheckIcon, 48, Palette::Choice);
    // Begins at 90, past the check mark that ends at 20 + 56 = 76, and stops 20 short of the
    // card's right edge: 90 + width - 240 = width - 150, on a card of width - 130.
    Widgets::Text(worn.GetObject(), "Text", "Equipped", {0, 0.5f}, {90, 0}, {width - 240, 96}, Skin::Size::Text,
                  TextAlign::MiddleLeft, true);
    shop.Links.EquippedButton = worn.GetObject();

    CanvasButton& reset = Widgets::RoundButton(zone, "ResetVehicle", Look::ResetIcon, {0, 0.5f}, {52, 0}, 96);
    shop.Links.ResetVehicleButton = reset.GetObject();
    for (SceneObject* object : {&equip.GetObject(), &worn.GetObject(), &reset.GetObject()}) object->SetActive(false);
}

/// Covers the buy zone of an item whose level or VIP requirement is not met.
void Blocked(ShopInfoPanelManager& manager, SceneObject& zone) {
    // Covers the whole zone and is made after the buy panel and the owned item's buttons, so that
    // it lies over them. Unlike the plain pictures, it does not turn AcceptsPointers off.
    Image& cover = Widgets::Cover(zone, BlockedName).GetObject().Add<Image>();
    cover.Sprite = Skin::Card();
    cover.Kind = ImageKind::Sliced;
    cover.SetColor(Color(0.3f, 0.05f, 0.08f, 0.85f));
    SceneObject& object = cover.GetObject();
    CanvasRect& lock = Element(object, "Lock", {0, 0.5f}, {20, 0}, {64, 64});
    Widgets::Icon(lock.GetObject(), Look::LockIcon, 56, Look::Missing);
    Widgets::Text(object, "Needs", "Unlocks at level", {0, 0.5f}, {100, 0}, {270, 96}, Skin::Size::SmallText,
                  TextAlign::MiddleLeft);
    // The number has a label apart from the words before it, so the manager can change the level
    // without rewriting the sentence.
    manager.LvlText =
        Widgets::Text(object, "Level", "", {0, 0.5f}, {368, 0}, {70, 96}, 46, TextAlign::MiddleLeft, true);
    // The VIP mark takes the player to the VIP levels on sale.
    Image& vip = Element(object, "Vip", {1, 0.5f}, {-16, 0}, {80, 48}).GetObject().Add<Image>();
    // The pill is asked for at the mark's own height of 48; change the two together.
    vip.Sprite = Skin::Pill(48);
    vip.Kind = ImageKind::Sliced;
    vip.SetColor(Palette::Choice);
    vip.GetObject().Add<CanvasButton>().Clicked.Add([jump = Ref(manager)] { jump->JumpToVIP(); });
    Widgets::Text(vip.GetObject(), "Text", "VIP", {0.5f, 0.5f}, {}, {80, 48}, Skin::Size::SmallText,
                  TextAlign::MiddleCenter, true);
    manager.VIPImage = vip;
    manager.BlockedItemPanel = object;
    object.SetActive(false);
}

}  // namespace

InfoColumn BuildInfoColumn(ShopManager& shop, SceneObject& column) {
    ShopInfoPanelManager& manager = column.Add<ShopInfoPanelManager>();
    manager.ReqSatisfiedColor = Palette::Ink;
    manager.ReqNotSatisfiedColor = Look::Missing;
    shop.Links.InfoPanelManager = manager;
    Previews(shop, column);

    CanvasRect& area = Widgets::Cover(column, "Panels");
    area.Stretch({0, BuyZoneHeight}, {0, PreviewHeight + 16});
    // The fallback has the common rows alone and the type None. It goes into a field of its own,
    // not into the list that the other makers fill.
    auto [fallback, rows] = Panel<ShopInfoPanelDefault>(area.GetObject(), "ItemInfo", Items::ItemsTypes::None, {});
    manager.DefaultInfoPanelPrefab = *fallback;
    WeaponsPanel(area.GetObject(), manager);
    AmmoPanel(area.GetObject(), manager);
    PowerUpPanel(area.GetObject(), manager);
    SkinPanel(area.GetObject(), manager, Items::ItemsTypes::Clothes, "ClothesInfo");
    SkinPanel(area.GetObject(), manager, Items::ItemsTypes::Accessory, "AccessoryInfo");

    CanvasRect& zone = Widgets::Cover(column, "BuyZone");
    zone.SetAnchors({0, 0}, {1, 0});
    zone.SetPivot({0.5f, 0});
    zone.SetSizeDelta({-2 * Interface::Panels::Size::Padding, 100});
    zone.SetAnchoredPosition({0, 14});
    InfoColumn made;
    // The order matters for what lies on top: buy panel, then the owned item's buttons, then the
    // cover of a locked item over both. Only the buy button is answered; the rest is reached
    // through the shop's links and the manager.
    made.BuyButton = BuyPanel(shop, zone.GetObject());
    OwnedButtons(shop, zone.GetObject());
    Blocked(manager, zone.GetObject());
    return made;
}

}  // namespace Content::Shop
