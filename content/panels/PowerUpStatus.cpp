/*
 * Builds the row of power-up badges in the HUD's status column and the tooltip that explains them.
 * The badge is a template whose parts are wired to its own status item; the status panel receives
 * that template and the grid to hold the badges. A tap on a badge goes to its item's
 * ShowDescription, while the tooltip is set up separately, as a descriptor on the HUD.
 */
#include "content/panels/PowerUpStatus.h"

#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "game/ui/hud/UIDescriptor.h"
#include "game/ui/hud/powerups/PowerUpTimeStatusItem.h"
#include "game/ui/hud/powerups/PowerUpTimeStatusPanel.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Widgets::Element;
using Widgets::StatusColumn;
namespace Palette = Skin::Palette;

constexpr float Badge = 96;  ///< Canvas units across a badge.
constexpr float Padding = 8;
constexpr char32_t BoltIcon = 0xea0b;

const SceneObject& StatusBadge() {
    return Template("PowerUpStatus", [](SceneObject& root) {
        root.Add<CanvasRect>().PinTo({0, 1}, {}, Vec2(Badge));
        Image& back = Widgets::Round(root, "Back", Skin::Disc(), {0.5f, 0.5f}, {}, Badge, Palette::PanelFill);
        // The discs are 96, 88 and 72 units across, so 4 units of the back show around the dial,
        // and 8 units of the dial around the picture.
        Image& filler =
            Widgets::Round(root, "Filler", Skin::Disc(), {0.5f, 0.5f}, {}, Badge - 8, Palette::Choice.WithAlpha(0.45f));
        filler.Kind = ImageKind::Filled;
        filler.Fill = FillMethod::Radial;
        filler.Origin = FillOrigin::Top;
        // The dial and the picture let pointers through, so that they do not take the tap from the
        // back, which is the button's target graphic.
        filler.AcceptsPointers = false;
        Widgets::Icon(root, BoltIcon, Badge * 0.42f, Palette::Stamina).GetObject().SetName("Glyph");
        Image& icon = Widgets::Round(root, "Icon", Skin::Disc(), {0.5f, 0.5f}, {}, Badge - 24, Palette::Ink);
        icon.PreserveAspect = true;
        icon.AcceptsPointers = false;
        icon.SetEnabled(false);  // until the power-up has a picture
        Label& timer = Widgets::Text(root, "Timer", "", {0.5f, 0}, {0, -30}, {Badge, 34}, Skin::Size::SmallText,
                                     TextAlign::MiddleCenter, true);
        auto& item = root.Add<Game::UI::PowerUpTimeStatusItem>();
        item.ShowedImage = icon;
        item.Filler = filler;
        item.TimerText = timer;
        CanvasButton& tap = root.Add<CanvasButton>();
        tap.TargetGraphic = back;
        tap.Clicked.Add([shown = Ref(item)] { shown->ShowDescription(); });
    });
}

/// The tooltip that a tapped badge opens beside itself for a few seconds.
void AddDescriptor(SceneObject& hud) {
    constexpr Vec2 size{620, 96};
    CanvasRect& rect = Element(hud, "Descriptor", {0.5f, 0.5f}, {}, size);
    rect.SetPivot(Vec2(0.5f));
    auto& descriptor = rect.GetObject().Add<Game::UI::UIDescriptor>();
    CanvasRect& card = Widgets::Card(rect.GetObject(), "Card", {0.5f, 0.5f}, {}, size);
    Label& text = Widgets::Text(card.GetObject(), "Description", "", {0.5f, 0.5f}, {}, size - Vec2(40, 10),
                                Skin::Size::SmallText, TextAlign::MiddleCenter);
    CanvasRect::Of(text.GetObject().GetTransform().Parent()->GetObject())->SetPivot(Vec2(0.5f));
    CanvasRect::Of(text.GetObject().GetTransform().Parent()->GetObject())->SetAnchoredPosition({});
    text.Wrap = true;
    descriptor.Container = card;
    descriptor.DescriptionText = text;
    // Just the card is hidden. The outer object, which carries the descriptor, stays active.
    card.GetObject().SetActive(false);
}

}  // namespace

void AddPowerUpStatus(SceneObject& hud) {
    AddDescriptor(hud);
    // One badge and its padding: 96 + 2 * 8 = 112 units each way. The content is inset by 8 on
    // each side, which leaves exactly one grid cell.
    CanvasRect& panelRect = Element(StatusColumn(hud).GetObject(), PowerUpStatusName, {0, 1}, {},
                                    {Badge + 2 * Padding, Badge + 2 * Padding});
    Image& back = panelRect.GetObject().Add<Image>();
    back.Sprite = Skin::Pill(Badge + 2 * Padding);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill.WithAlpha(0.3f));
    back.AcceptsPointers = false;
    SceneObject& content = Widgets::Cover(panelRect.GetObject(), "Content").GetObject();
    CanvasRect::Of(content)->Stretch({Padding, Padding}, {Padding, Padding});
    GridLayout& grid = content.Add<GridLayout>();
    grid.CellSize = Vec2(Badge);
    // The gap equals the padding of both sides together, so n badges in a row need n * 112 units:
    // two take 96 + 16 + 96 + 16 = 224. A change to Badge or Padding keeps this as long as the gap
    // follows.
    grid.Spacing = {Padding * 2, 0};

    auto& status = panelRect.GetObject().Add<Game::UI::PowerUpTimeStatusPanel>();
    status.ContentContainer = content.GetTransform();
    // Handed over by address, so the template must outlive the panel.
    status.StatusItemPrefab = &StatusBadge();
    status.RatioFitter = panelRect;
    status.GridLayoutGroup = grid;
    status.image = back;
    status.AdditionalAspectRatio = 0;
}

}  // namespace Content::Panels
