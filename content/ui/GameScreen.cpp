#include "content/ui/GameScreen.h"

#include "content/ui/ControlPanels.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Slider.h"
#include "game/character/stats/StatBar.h"
#include "game/ui/feed/FeedBackdrop.h"
#include "game/ui/feed/FeedLineMotion.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/ui/hud/PlayerInfoDisplay.h"

namespace Content::Interface {
namespace {
using namespace Widgets;
namespace Palette = Skin::Palette;
using Game::Character::PlayerInfoType;

constexpr char32_t HealthIcon = 0xe87d;    // a heart
constexpr char32_t StaminaIcon = 0xea0b;   // a bolt
constexpr char32_t MoneyIcon = 0xe227;     // a dollar sign
constexpr char32_t LevelIcon = 0xe838;     // a star
constexpr char32_t StandingIcon = 0xef56;  // a police badge

constexpr float Margin = Skin::Size::Margin;
constexpr float PauseButtonRoom = 132 + 24;  ///< The pause button's width and a gap.
/// From the left edge: the health bar's icon and track, and the column of power buttons under the bars, whose right
/// edge is 510 units in.
constexpr float LeftRoom = 510;
constexpr float BadgesRoom = Margin + PauseButtonRoom + 320 + 150;  ///< The level badge's left edge, from the right.
constexpr float LaneGap = 24;
/// The feed's band starts this far up, clear of the top of the move stick's ring (468) and low enough that three lines
/// end clear of the lowest power buttons (620).
constexpr float FeedBottom = 481;
constexpr float FeedLineHeight = 42;
constexpr float FeedWidth = 640;
constexpr float LaneWidest = 640;

SceneObject& MakeCanvas() {
    SceneObject& ui = SceneObject::Create("UI");
    SceneObject& canvasObject = ui.AddChild("Canvas");
    canvasObject.Add<CanvasRect>();
    Canvas& canvas = canvasObject.Add<Canvas>();
    canvas.ReferenceResolution = {1920, 1080};
    canvas.MatchWidthOrHeight = 1;  // sizes follow the height, so buttons keep their size from 4:3 to 21:9
    return Cover(canvasObject, "Game").GetObject();
}

/// A translucent pill with an icon and a value that follows a profile value.
SceneObject& InfoBadge(SceneObject& parent, std::string name, char32_t icon, Color iconColor, PlayerInfoType info,
                       Vec2 position, float width) {
    constexpr float height = 64;
    Image& back = Element(parent, std::move(name), {1, 1}, position, {width, height}).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(height);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    back.AcceptsPointers = false;
    SceneObject& badge = back.GetObject();
    CanvasRect& iconBox = Element(badge, "IconBox", {0, 0.5f}, {10, 0}, Vec2(height - 12));
    Icon(iconBox.GetObject(), icon, height * 0.62f, iconColor);
    Label& value = Text(badge, "Value", "0", {0, 0.5f}, {height + 4, 0}, {width - height - 24, height},
                        Skin::Size::Text, TextAlign::MiddleRight, true);
    UI::PlayerIntInfoDisplay& display = badge.Add<UI::PlayerIntInfoDisplay>();
    display.InfoType = info;
    display.TextLink = value;
    return badge;
}

/// Room for the standing with the police: five empty pips, which a relations view will fill as the standing sinks.
void StandingGauge(SceneObject& parent, Vec2 position) {
    constexpr float width = 300, height = 56;
    Image& back = Element(parent, "Standing", {1, 1}, position, {width, height}).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(height);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    back.AcceptsPointers = false;
    SceneObject& gauge = back.GetObject();
    CanvasRect& iconBox = Element(gauge, "IconBox", {0, 0.5f}, {10, 0}, Vec2(height - 10));
    Icon(iconBox.GetObject(), StandingIcon, height * 0.6f, Palette::Standing);
    for (int pip = 0; pip < 5; ++pip) {
        const Vec2 centre(height + 28 + float(pip) * 42, 0);
        Round(gauge, "Pip" + std::to_string(pip), Skin::Rim(), {0, 0.5f}, centre, 30, Palette::ButtonRim)
            .AcceptsPointers = false;
    }
}

/// A bar that a character stat fills.
Ref<StatBar> StatBarOf(Slider& slider) {
    StatBar& bar = slider.GetObject().Add<StatBar>();
    bar.fillImage = slider.FillRect->Find<Image>();
    return bar;
}

void Bars(SceneObject& hud, GameScreen& screen) {
    screen.HealthBar = StatBarOf(Bar(hud, "HealthBar", HealthIcon, {0, 1}, {Margin, -Margin}, 380, Palette::Health));
    screen.StaminaBar =
        StatBarOf(Bar(hud, "StaminaBar", StaminaIcon, {0, 1}, {Margin, -Margin - 52}, 300, Palette::Stamina));
}

/// The badges stand left of the pause button, which has the top right corner.
void Badges(SceneObject& hud) {
    constexpr float right = -Margin - PauseButtonRoom;
    InfoBadge(hud, "Money", MoneyIcon, Palette::Money, PlayerInfoType::Money, {right, -Margin}, 300);
    InfoBadge(hud, "Level", LevelIcon, Palette::Level, PlayerInfoType::LvL, {right - 320, -Margin}, 150);
    StandingGauge(hud, {right, -Margin - 84});
}

/// The line template: bold text that fades in, steps up as newer lines come under it and fades out, anchored as the
/// start position is.
Label& FeedLine() {
    SceneObject& line = Template("FeedLine", [](SceneObject& root) {
        root.Add<CanvasRect>().PinTo({0, 0}, {}, {FeedWidth, FeedLineHeight});
        Label& text = root.Add<Label>();
        text.TextFont = Skin::BoldFont();
        text.FontSize = Skin::Size::Text;
        text.Alignment = TextAlign::MiddleLeft;
        text.Wrap = false;
        text.AcceptsPointers = false;
        root.Add<GlobalComponent::FeedLineMotion>().Step = FeedLineHeight;
    });
    return *line.Find<Label>();
}

/// The feed's lines stack up on the left, above the move stick's ring and below the lowest row of power buttons, so
/// they run under no control on foot or in a vehicle, at any width: the band holds as many lines as the feed keeps on
/// screen, the newest at the bottom.
Ref<GlobalComponent::InGameLogManager> Feed(SceneObject& hud) {
    GlobalComponent::InGameLogManager& feed = hud.Add<GlobalComponent::InGameLogManager>();
    const Vec2 band(FeedWidth, float(feed.MaxMessageCount - 1) * FeedLineHeight);
    const float middle = FeedBottom + band.y / 2;
    Image& shade =
        Element(hud, "InGameLogShade", {0, 0}, {0, middle - 90}, {FeedWidth + 180, 180}).GetObject().Add<Image>();
    shade.Sprite = Skin::EdgeShade();
    shade.AcceptsPointers = false;
    shade.SetAlpha(0);
    SceneObject& panel = Element(hud, "InGameLog", {0, 0}, {Margin, FeedBottom}, band).GetObject();
    CanvasRect& start = Element(panel, "Start", {0, 0}, {}, {FeedWidth, FeedLineHeight});
    GlobalComponent::FeedBackdrop& backdrop = hud.Add<GlobalComponent::FeedBackdrop>();
    backdrop.Backdrop = shade;
    backdrop.Feed = feed;
    feed.InGameLogPanel = panel;
    feed.StartTextPosition = start;
    feed.TextSample = FeedLine();
    return feed;
}

/// The column at the top of the screen between the bars and the badges, where the warnings and progress messages
/// stack downwards: as wide as that gap leaves, so on a 4:3 screen too they run under neither.
SceneObject& MessageColumn(SceneObject& hud) {
    CanvasRect& lane = Element(hud, std::string(MessageLaneName), {0, 1}, {}, {0, 460});
    lane.SetAnchors({0, 1}, {1, 1});
    lane.SetPivot({0, 1});
    lane.SetSizeDelta({-(LeftRoom + BadgesRoom + 2 * LaneGap), 460});
    lane.SetAnchoredPosition({LeftRoom + LaneGap, -Margin});
    VerticalLayout& stack = lane.GetObject().Add<VerticalLayout>();
    stack.Spacing = 12;
    stack.StretchAcross = true;
    stack.MaxAcross = LaneWidest;
    stack.ChildAlignment = TextAlign::UpperCenter;
    return lane.GetObject();
}

/// The warning that pulses at the top of the screen: too high, under water.
void Danger(SceneObject& hud, SceneObject& lane) {
    SceneObject& holder = Cover(hud, "Danger").GetObject();
    UI::DangerIndicator& danger = holder.Add<UI::DangerIndicator>();
    Image& panel = Element(lane, "Danger", {0.5f, 1}, {}, {LaneWidest, 72}).GetObject().Add<Image>();
    panel.Sprite = Skin::Pill(72);
    panel.Kind = ImageKind::Sliced;
    panel.SetColor(Palette::Warning);
    panel.AcceptsPointers = false;
    danger.Panel = panel.GetObject();
    danger.Text = Text(panel.GetObject(), "Message", "", {0.5f, 0.5f}, {}, {LaneWidest - 40, 72}, Skin::Size::Text,
                       TextAlign::MiddleCenter, true);
    SpanAcross(*CanvasRect::Of(danger.Text->GetObject().GetTransform().Parent()->GetObject()), 20);
    danger.Text->BestFit = true;
    danger.Text->MinSize = 20;
    danger.Text->MaxSize = Skin::Size::Text;
    // The pulse turns back at the two alphas, so it starts from the panel's own.
    danger.MaxAlpha = Palette::Warning.A;
    danger.MinAlpha = 0.35f;
}

}  // namespace

SceneObject& MessageLane(SceneObject& hud) {
    const Ref<Transform> lane = hud.GetTransform().FindChild(MessageLaneName);
    return lane ? lane->GetObject() : hud;
}

GameScreen BuildGameScreen() {
    GameScreen screen;
    SceneObject& game = MakeCanvas();
    screen.Root = game.GetTransform().Root().GetObject();
    BuildControls(game);
    SceneObject& hud = Cover(game, "HUD").GetObject();
    Bars(hud, screen);
    Badges(hud);
    screen.Feed = Feed(hud);
    Danger(hud, MessageColumn(hud));
    return screen;
}

}  // namespace Content::Interface
