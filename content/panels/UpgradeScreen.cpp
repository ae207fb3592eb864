/*
 * Builds the upgrade panel and what belongs to it on the HUD: the level badge that opens it, the
 * health bar's growth and the level-up banner. A table of tabs drives the layout: each tab gets a
 * button and a list of stat rows, and both are registered with the upgrade manager under the tab's
 * type, by which a tap switches them. A row's raise button asks its upgrade element to raise the
 * stat, then has the row read its level and values again. Opening and closing go through
 * HoldTheGame, so the game stands still while the panel is up.
 */
#include "content/panels/UpgradeScreen.h"

#include <fmt/format.h>

#include "content/panels/LoadoutScreens.h"
#include "content/panels/PanelIcons.h"
#include "content/people/HeroStats.h"
#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/core/EnumNames.h"
#include "game/character/stats/StatBar.h"
#include "game/character/stats/StatsManager.h"
#include "game/character/stats/upgrades/OnLevelUpEffectEnabler.h"
#include "game/character/stats/upgrades/UpgradeElement.h"
#include "game/character/stats/upgrades/UpgradeManager.h"
#include "game/core/components/TimedSwitchOff.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/ui/hud/PlayerInfoDisplay.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Game::PanelsList;
using Game::StatsList;
using Widgets::Element;
namespace Palette = Skin::Palette;

constexpr char32_t PointIcon = 0xe838;  // a star

/// A tab and the stats it lists, in the order they show.
struct Tab {
    const char* Name;
    PanelsList Type;
    std::vector<StatsList> Stats;
};

// Built on the first call and then shared. The order here is the order of the tab buttons, and the
// first entry is the tab that is open at the start.
const std::vector<Tab>& Tabs() {
    static const std::vector<Tab> tabs = {
        {"Body", PanelsList::Personage, {StatsList::Health, StatsList::HealthRegeneration, StatsList::Stamina}},
        {"Fists", PanelsList::MeleeWeapon, {StatsList::MeleeWeaponDamage, StatsList::MeleeWeaponAttackSpeed}},
        {"Guns", PanelsList::RangeWeapon, {StatsList::ScatterBullets}},
        {"Defence",
         PanelsList::Defence,
         {StatsList::BulletsDefence, StatsList::EnergyDefence, StatsList::ExplosionsDefence}},
        {"Car", PanelsList::Car, {StatsList::DrivingMaxSpeed, StatsList::CarAcceleration}},
        {"Flight", PanelsList::Fly, {StatsList::SuperFlySpeedMult, StatsList::SuperFlySprintStaminaCost}},
        {"Powers",
         PanelsList::Special,
         {StatsList::SpecialWeaponDamage, StatsList::SpecialWeaponStaminaCost, StatsList::ExplosionDamageMult,
          StatsList::ExplosionForceMult}},
    };
    return tabs;
}

/// Player levels needed to raise a stat from each level: the first two levels are open to anyone.
const std::vector<int> LevelPerStatLevel = {0, 0, 3, 6, 10};

// RowHeight is the step from one row to the next; the row itself is 16 units lower, which leaves
// the gap.
constexpr float TabWidth = 300, RowHeight = 120;

// Takes the name from the hero's upgrade entries, and falls back on the enum's own name, so that a
// stat without an entry still gets a label.
std::string LabelOf(StatsList stat) {
    for (const Game::StatsMas& entry : People::HeroUpgrades()->Entries()) {
        if (entry.stat == stat) return entry.name;
    }
    return std::string(NameOf(stat));
}

/// How a stat's value reads: defences as a share, health and stamina in points, regeneration per second, the rest
/// as a factor.
std::string Reading(StatsList stat, float value) {
    // A defence is held as a fraction, so 0.25 reads "25%"; a factor of 1.5 reads "x1.50". A stat
    // added to the tabs without a case here reads as a factor.
    switch (stat) {
        case StatsList::BulletsDefence:
        case StatsList::EnergyDefence:
        case StatsList::ExplosionsDefence: return fmt::format("{:.0f}%", value * 100);
        case StatsList::Health:
        case StatsList::Stamina: return fmt::format("{:.0f}", value);
        case StatsList::HealthRegeneration: return fmt::format("{:.1f}/s", value);
        default: return fmt::format("x{:.2f}", value);
    }
}

/// What the stat gives now and, while it can rise, what the next level gives: "125 > 150".
class StatReading final : public Component {
public:
    StatsList Stat = StatsList::none;
    Ref<Label> Text;

    // Reads the level afresh on each call and keeps nothing between calls. Without a label or an
    // entry for the stat it leaves the text as it is.
    void Show() {
        const Game::StatsMas* entry = People::HeroUpgrades()->GetStatMas(Stat);
        if (!Text || !entry) return;
        // The level is used as an index into the entry's values, so it is held within 0 to Levels
        // - 1.
        const int level = Clamp(Game::StatsManager::GetStat(Stat), 0, Game::StatsMas::Levels - 1);
        std::string reading = Reading(Stat, entry->values[level]);
        // At the last level there is no next value to read, so the current one stands alone.
        if (level + 1 < Game::StatsMas::Levels) reading += "  >  " + Reading(Stat, entry->values[level + 1]);
        Text->SetText(std::move(reading));
    }

private:
    // Brings the figures up to date whenever the row comes into view, as when the panel opens.
    // Should this run before StatRow has set Text, Show returns early.
    void OnEnable() override { Show(); }
};

/// A row across the stats column: the stat's name, its level as five steps of a bar, and the raise button.
void StatRow(SceneObject& rows, StatsList stat, float y, PanelsList tab) {
    CanvasRect& row = Widgets::Cover(rows, std::string(NameOf(stat)));
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    // The anchors stretch the row across its parent, so the x here is relative: the parent's width
    // less the padding on both sides. The height is 120 - 16 = 104.
    row.SetSizeDelta({-2 * Interface::Panels::Size::Padding, RowHeight - 16});
    row.SetAnchoredPosition({0, y});
    SceneObject& object = row.GetObject();
    Widgets::Text(object, "Name", LabelOf(stat), {0, 1}, {0, -4}, {380, 52}, Skin::Size::Text, TextAlign::MiddleLeft,
                  true);
    Label& reading =
        Widgets::Text(object, "Reading", "", {0, 0}, {0, 4}, {380, 44}, Skin::Size::SmallText, TextAlign::MiddleLeft);
    reading.SetColor(Palette::QuietInk);
    auto& shown = object.Add<StatReading>();
    shown.Stat = stat;
    shown.Text = reading;
    Slider& level = Widgets::ValueSlider(object, "Level", {0.5f, 0.5f}, {}, {100, 24});
    CanvasRect& track = *CanvasRect::Of(level.GetObject());
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetPivot({0.5f, 0.5f});
    // Leaves 380 units at the left for the name and reading, and 150 at the right for the button.
    // The shift of 115 centres the bar between them: in a row 1000 wide it is 470 long with its
    // middle at 615, so it runs from 380 to 850. These numbers must change together, along with
    // the widths of the texts above.
    track.SetSizeDelta({-(380 + 150), 24});
    track.SetAnchoredPosition({(380 - 150) / 2.0f, 0});
    level.Find<Image>()->SetColor(Palette::ButtonRim.WithAlpha(0.18f));  // the empty steps show on the dark card
    level.SetMaxValue(Game::UpgradeManager::MaxStatLevel);
    level.SetWholeNumbers(true);
    // The bar just displays the level; raising goes through the button, so it takes no input and
    // its handle is hidden.
    level.SetInteractable(false);
    level.HandleRect->GetObject().SetActive(false);

    // The button's glyph is a blank, because the plus is a picture laid over it, which the upgrade
    // element is given as its ButtonImage.
    CanvasButton& raise =
        Widgets::RoundButton(object, RaiseButtonPrefix + std::string(NameOf(stat)), U' ', {1, 0.5f}, {-50, 0}, 100);
    Image& plus = Element(raise.GetObject(), "Plus", {0.5f, 0.5f}, {}, {56, 56}).GetObject().Add<Image>();
    CanvasRect::Of(plus.GetObject())->SetPivot(Vec2(0.5f));
    CanvasRect::Of(plus.GetObject())->SetAnchoredPosition({});
    plus.Sprite = Icons::Plus();
    plus.AcceptsPointers = false;
    auto& element = raise.GetObject().Add<Game::UpgradeElement>();
    element.stat = stat;
    element.panel = tab;
    element.ButtonImage = plus;
    element.progressBar = level;
    // The upgrade comes first, since Show reads the stat's level again; the other way round the
    // row would keep the figures from before the tap. The row stays enabled through a tap, so
    // OnEnable does not do this.
    raise.Clicked.Add([raised = Ref(element), reading = Ref(shown)] {
        raised->Upgrade();
        reading->Show();
    });
}

/// The tabs down the left column; each shows its stats in the right column, and its ring, while chosen.
void TabsAndStats(const Interface::Panels::PanelFrame& frame, Game::UpgradeManager& upgrades) {
    namespace Panels = Interface::Panels;
    SceneObject& tabColumn = frame.ColumnNamed("Tabs");
    SceneObject& statColumn = frame.ColumnNamed("Stats");
    std::vector<std::string> names;
    std::vector<Panels::Row> rows;
    // The names are completed before any row is made, because the rows hold bare pointers into
    // these strings. Filling both in one loop could move the strings as the vector grows and leave
    // earlier pointers dangling. The vector must also live until StackRows returns.
    for (const Tab& tab : Tabs()) names.push_back(TabButtonPrefix + std::string(tab.Name));
    for (std::size_t i = 0; i < names.size(); ++i) {
        rows.push_back({names[i].c_str(), Panels::RowKind::Button, Tabs()[i].Name});
    }
    const std::vector<Ref<SceneObject>> made = Panels::StackRows(tabColumn, rows);
    // Pairs each tab with the object made for it by position, so the rows must stay in the order
    // of Tabs().
    for (std::size_t index = 0; index < Tabs().size(); ++index) {
        const Tab& tab = Tabs()[index];
        SceneObject& button = made[index]->GetTransform().FindChild("Button")->GetObject();
        SceneObject& list = Widgets::Cover(statColumn, std::string(tab.Name) + "Rows").GetObject();
        for (std::size_t stat = 0; stat < tab.Stats.size(); ++stat) {
            // Rows go downwards from the top padding: the third one starts at 2 * 120 = 240 units
            // below the first.
            StatRow(list, tab.Stats[stat], -Panels::Size::Padding - static_cast<float>(stat) * RowHeight, tab.Type);
        }
        const Ref<SceneObject> ring = button.GetTransform().FindChild("Current")->GetObject();
        // Two entries share the tab's type, one for the button's ring and one for the list of
        // rows, so that a single switch by type covers both.
        upgrades.Panels.push_back({tab.Name, tab.Type, ring, nullptr});
        upgrades.Panels.push_back({std::string(tab.Name) + " rows", tab.Type, list, nullptr});
        button.Find<CanvasButton>()->Clicked.Add(
            [shown = Ref(upgrades), type = tab.Type] { shown->SwitchBackground(type); });
        // No tab has been tapped yet, so the starting state is set by hand: the first tab's list
        // and ring on, the others off.
        list.SetActive(index == 0);
        ring->SetActive(index == 0);
    }
}

/// The points to spend, as a pill in the title bar.
void PointsBadge(SceneObject& extras) {
    Image& back = Element(extras, "Points", {1, 0.5f}, {}, {300, 76}).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(76);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    back.AcceptsPointers = false;
    // The icon box takes 12 to 72 of the pill's 300 units and the text 84 to 280, so a longer text
    // needs a wider pill.
    CanvasRect& iconBox = Element(back.GetObject(), "IconBox", {0, 0.5f}, {12, 0}, Vec2(60));
    Widgets::Icon(iconBox.GetObject(), PointIcon, 46, Palette::Level);
    Label& value = Widgets::Text(back.GetObject(), "Value", "0", {0, 0.5f}, {84, 0}, {196, 76}, Skin::Size::Text,
                                 TextAlign::MiddleLeft, true);
    auto& display = back.GetObject().Add<Game::UI::PlayerIntInfoDisplay>();
    display.InfoType = Game::Character::PlayerInfoType::UpgradePoints;
    display.TextLink = value;
    display.BeforeText = "Points ";
}

constexpr Interface::Panels::Column Columns[] = {
    {"Tabs", TabWidth, false},  // bare: its tabs are plates of their own
    {"Stats", 0},
};

SceneObject& Panel(SceneObject& canvas) {
    const Interface::Panels::PanelFrame frame =
        Interface::Panels::BuildPanel(canvas, {UpgradePanelName, "Upgrades", Columns});
    auto& upgrades = frame.Root->Add<Game::UpgradeManager>();
    // Indexed by the stat's present level: entry 2, for instance, holds 3, and the last, entry 4,
    // holds 10.
    upgrades.LevelPerStatLevel = LevelPerStatLevel;
    PointsBadge(*frame.Extras);
    TabsAndStats(frame, upgrades);
    const Ref<SceneObject> shown = frame.Root;
    // The handler keeps its own reference to the root, since the frame is local to this function.
    // Closing through HoldTheGame also resumes the game, which hiding the panel alone would not
    // do.
    frame.Close->Clicked.Add([shown] { HoldTheGame(*shown, false); });
    return *frame.Root;
}

/// The level badge opens the panel, and carries a mark while there are points to spend.
void OpenFromTheLevelBadge(SceneObject& hud, SceneObject& panel) {
    // The badge must already be in the HUD under this name. Without it the function returns, and
    // neither the tap, the key nor the mark is set up.
    const Ref<Transform> badge = hud.GetTransform().FindChild("Level");
    if (!badge) return;
    SceneObject& level = badge->GetObject();
    // The button is tapped through this image, so it has to accept pointers; the mark and its plus
    // let them through to it.
    level.Find<Image>()->AcceptsPointers = true;
    CanvasButton& open = level.Add<CanvasButton>();
    open.TargetGraphic = level.Find<Image>();
    open.Shortcut = Key::U;
    const Ref<SceneObject> shown = panel;
    // Not over a panel that already holds the game, which its key could otherwise reach.
    open.Clicked.Add([shown] {
        if (!Game::GameplayUtils::OnPause()) HoldTheGame(*shown, true);
    });
    Image& mark = Widgets::Round(level, "PointsMark", Skin::Disc(), {1, 1}, {-6, -6}, 34, Palette::Accent.WithAlpha(1));
    mark.AcceptsPointers = false;
    Image& plus = Element(mark.GetObject(), "Plus", {0.5f, 0.5f}, {}, {24, 24}).GetObject().Add<Image>();
    CanvasRect::Of(plus.GetObject())->SetPivot(Vec2(0.5f));
    CanvasRect::Of(plus.GetObject())->SetAnchoredPosition({});
    plus.Sprite = Icons::Plus();
    plus.AcceptsPointers = false;
    mark.GetObject().Add<Game::UI::LevelUpedButton>();
}

/// "Level up!" across the top of the screen for a moment when a level is reached, unless the hero is driving.
void LevelUpBanner(SceneObject& hud) {
    SceneObject& holder = Widgets::Cover(hud, "LevelUp").GetObject();
    Image& banner =
        Element(holder, "Banner", {0.5f, 1}, {0, -Skin::Size::Margin - 200}, {560, 110}).GetObject().Add<Image>();
    banner.Sprite = Skin::Pill(110);
    banner.Kind = ImageKind::Sliced;
    banner.SetColor(Palette::Accent.WithAlpha(0.92f));
    banner.AcceptsPointers = false;
    Widgets::Text(banner.GetObject(), "Title", "Level up!", {0.5f, 0.5f}, {0, 0}, {520, 110}, Skin::Size::Title,
                  TextAlign::MiddleCenter, true);
    CanvasRect& title = *CanvasRect::Of(banner.GetObject().GetTransform().FindChild("Title")->GetObject());
    title.SetPivot(Vec2(0.5f));
    title.SetAnchoredPosition({});
    banner.GetObject().Add<Game::ObjectGetFalseWithTime>().disabledTime = 2.5f;
    // The enabler sits on the holder, which stays active, and not on the banner, whose own timer
    // component is set to 2.5 seconds.
    holder.Add<Game::OnLevelUpEffectEnabler>().Effect = banner.GetObject();
}

/// The health bar lengthens by 1.2 units a point of health above the hero's first 100.
void GrowingHealthBar(SceneObject& hud) {
    // Each step looks up the next only if the one before was found, so a HUD without the bar, or
    // with other names, leaves it at a fixed length.
    const Ref<Transform> holder = hud.GetTransform().FindChild("HealthBar");
    const Ref<Transform> track = holder ? holder->FindChild("Track") : nullptr;
    const Ref<Game::StatBar> bar = track ? track->GetObject().Find<Game::StatBar>() : nullptr;
    if (!bar) return;
    // The holder and the track are listed together, so that the frame and the bar inside it
    // lengthen alike.
    bar->GrowingRects = {CanvasRect::Of(holder->GetObject()), CanvasRect::Of(track->GetObject())};
    // At a maximum of 200 health the bar is (200 - 100) * 1.2 = 120 units longer. The 260 units of
    // MaxGrowth correspond to about 317 health.
    bar->LengthPerPoint = 1.2f;
    bar->BaseMaximum = 100;
    bar->MaxGrowth = 260;
}

}  // namespace

// The panel is built first, because the badge's click handler needs it. The health bar and the
// banner depend on the HUD alone.
void AddUpgradeScreen(SceneObject& canvas, SceneObject& hud) {
    SceneObject& panel = Panel(canvas);
    OpenFromTheLevelBadge(hud, panel);
    GrowingHealthBar(hud);
    LevelUpBanner(hud);
    // Starts closed by a plain SetActive, since HoldTheGame would also call Resume on a game that
    // this panel never paused. AddLoadoutScreens later looks the panel up by name with inactive
    // objects included, so being hidden does not keep it from being found.
    panel.SetActive(false);
}

}  // namespace Content::Panels
