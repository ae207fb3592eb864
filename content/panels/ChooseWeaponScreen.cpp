/*
 * Builds a dialog with a button for each weapon slot and a round HUD button that opens it. `Panel`
 * reads the slot count once, sizes the card from it and lets `SlotButton` fill the row; a click on
 * a slot goes to the `UIWeaponHelper` on that button. The rings are listed in slot order, and
 * `CurrentSlotRing` matches them against the weapon controller when the panel is enabled. The
 * player must already have a `WeaponController` when the screen is built.
 */
#include "content/panels/ChooseWeaponScreen.h"

#include "content/panels/PanelIcons.h"
#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/slots/ChooseWeaponPanel.h"
#include "game/weapons/slots/UIWeaponHelper.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Widgets::Element;
namespace Palette = Skin::Palette;

constexpr char32_t ChooseIcon = 0xe5c3;  // a grid of squares
constexpr char32_t CloseIcon = 0xe5cd;   // a cross

constexpr float SlotSize = 150;  ///< A thumb's width.
constexpr float SlotGap = 22;

/// A rounded plate with the slot's weapon, a ring while it is the one in hand, and a caption for a locked slot.
void SlotButton(SceneObject& row, int index, float x) {
    // `Panel` looks the button up again by this same prefix and index, so the two places must
    // build the name alike.
    CanvasButton& button = Widgets::TextButton(row, WeaponSlotButtonPrefix + std::to_string(index), "", {0.5f, 0.5f},
                                               {x, 0}, Vec2(SlotSize));
    SceneObject& object = button.GetObject();
    // At 116 units the icon leaves 17 free on each side of the 150-unit plate.
    Image& picture = Element(object, "WeaponIcon", {0.5f, 0.5f}, {}, Vec2(SlotSize - 34)).GetObject().Add<Image>();
    CanvasRect::Of(picture.GetObject())->SetPivot(Vec2(0.5f));
    CanvasRect::Of(picture.GetObject())->SetAnchoredPosition({});
    picture.PreserveAspect = true;
    picture.AcceptsPointers = false;
    Image& mark = Widgets::Cover(object, "WaterMark").GetObject().Add<Image>();
    mark.Sprite = Skin::Card();
    mark.Kind = ImageKind::Sliced;
    mark.SetColor(Palette::Dim.WithAlpha(0.3f));
    // Like the icon, the mark lies over the plate and lets pointers through, so a press on it
    // still reaches the button.
    mark.AcceptsPointers = false;
    Label& video = Widgets::Text(object, "AdTxt", "Video", {0.5f, 0}, {0, 8}, {SlotSize - 16, 34},
                                 Skin::Size::SmallText - 4, TextAlign::MiddleCenter);
    video.SetColor(Palette::Choice);

    auto& helper = object.Add<Game::Weapons::UIWeaponHelper>();
    // The click handler below passes no index, so this is where the helper gets its slot.
    helper.RelatedSlotIndex = index;
    helper.Button = button;
    helper.WeaponIcon = picture;
    helper.EmptySlotIcon = Icons::Plus();
    helper.WaterMark = mark.GetObject();
    helper.AdTxt = video;
    button.Clicked.Add([slot = Ref(helper)] { slot->OnClick(); });
}

/// Rings the slot in hand each time the panel opens.
class CurrentSlotRing final : public Component {
public:
    std::vector<Ref<SceneObject>> Rings;  ///< By slot index.

private:
    // Without a player manager or a weapon controller `holder` is null and every ring goes dark.
    // The rings are set on enabling only, so this class does not follow a change of slot while the
    // panel stays open.
    void OnEnable() override {
        const Ref<Game::PlayerManager> players = Game::PlayerManager::Instance();
        const Ref<Game::Weapons::WeaponController> holder = players ? players->WeaponController : nullptr;
        for (int slot = 0; slot < static_cast<int>(Rings.size()); ++slot) {
            if (Rings[slot]) Rings[slot]->SetActive(holder && holder->currentSlotIndex == slot);
        }
    }
};

SceneObject& Panel(SceneObject& canvas, Game::Player& player) {
    const int slots = player.Find<Game::Weapons::WeaponController>()->WeaponSet.SlotCount();
    // There is one gap fewer than slots: four slots give 4 * 150 + 3 * 22 = 666, and a card 786
    // wide.
    const float rowWidth = static_cast<float>(slots) * SlotSize + static_cast<float>(slots - 1) * SlotGap;
    SceneObject& card = Interface::Panels::BuildDialog(canvas, ChooseWeaponPanelName, {rowWidth + 120, SlotSize + 260});
    // The veil is the card's parent. The panel and ring components sit on it, so it is the object
    // to return and to switch on and off.
    SceneObject& veil = card.GetTransform().Parent()->GetObject();
    auto& panel = veil.Add<Game::Weapons::ChooseWeaponPanel>();
    Widgets::Text(card, "Title", "Weapons", {0.5f, 1}, {0, -36}, {rowWidth, 80}, Skin::Size::Title,
                  TextAlign::MiddleCenter, true);
    SceneObject& row = Element(card, "Slots", {0.5f, 0}, {0, 60}, {rowWidth, SlotSize}).GetObject();
    CurrentSlotRing& rings = veil.Add<CurrentSlotRing>();
    for (int index = 0; index < slots; ++index) {
        // Measured from the row's centre to the button's: four slots start at -333 + 75 = -258 and
        // step by 172 to -86, 86 and 258.
        const float x = -rowWidth / 2 + SlotSize / 2 + (SlotSize + SlotGap) * static_cast<float>(index);
        SlotButton(row, index, x);
        rings.Rings.emplace_back(
            row.GetTransform().FindChild(WeaponSlotButtonPrefix + std::to_string(index) + "/Current")->GetObject());
    }
    constexpr float closeSize = 104;
    CanvasButton& close =
        Widgets::RoundButton(card, "Close", CloseIcon, {1, 1}, {-30 - closeSize / 2, -30 - closeSize / 2}, closeSize);
    close.Shortcut = Key::Escape;  // as the shop's and the upgrades' crosses close theirs
    close.Clicked.Add([shown = Ref(panel)] { shown->ClosePanel(); });
    return veil;
}

}  // namespace

void AddChooseWeaponScreen(SceneObject& canvas, SceneObject& hud, Game::Player& player) {
    SceneObject& panelObject = Panel(canvas, player);
    const Ref<Game::Weapons::ChooseWeaponPanel> panel = panelObject.Find<Game::Weapons::ChooseWeaponPanel>();
    // A scene without a weapon manager is allowed; the open button keeps its own reference to the
    // panel.
    if (const Ref<Game::Weapons::WeaponManager> weapons = FindInScene<Game::Weapons::WeaponManager>()) {
        weapons->chooseWeaponPanel = panelObject;
    }
    // Left of the weapon plate, which stands under the standing gauge at the top right.
    constexpr float diameter = 110;
    // Adds up to 535 units left of the top right corner and 215 below it, each plus the margin.
    const Vec2 centre{-Skin::Size::Margin - 156 - 300 - 24 - diameter / 2, -Skin::Size::Margin - 160 - 55};
    CanvasButton& open = Widgets::RoundButton(hud, ChooseWeaponButtonName, ChooseIcon, {1, 1}, centre, diameter);
    open.Shortcut = Key::I;
    // Not over a panel that already holds the game, which its key could otherwise reach.
    open.Clicked.Add([panel] {
        if (!Game::GameplayUtils::OnPause()) panel->OpenPanel();
    });
    // Hidden once the ring list is full, so the next enabling sets the rings from the slot then in
    // hand.
    panelObject.SetActive(false);
}

}  // namespace Content::Panels
