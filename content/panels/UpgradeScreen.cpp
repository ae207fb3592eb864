#include "content/panels/UpgradeScreen.h"

#include "content/panels/PanelIcons.h"
#include "content/people/HeroStats.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/core/EnumNames.h"
#include "game/character/stats/StatBar.h"
#include "game/character/stats/upgrades/UpgradeElement.h"
#include "game/character/stats/upgrades/UpgradeManager.h"
#include "game/ui/hud/PlayerInfoDisplay.h"
#include "game/ui/hud/UIGame.h"

namespace Content::Panels {

namespace {

using namespace Interface;
using Game::PanelsList;
using Game::StatsList;
using Widgets::Element;
namespace Palette = Skin::Palette;

constexpr char32_t CloseIcon = 0xe5cd;  // a cross
constexpr char32_t PointIcon = 0xe838;  // a star

/// A tab and the stats it lists, in the order they show.
struct Tab {
    const char* Name;
    PanelsList Type;
    std::vector<StatsList> Stats;
};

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

constexpr Vec2 CardSize{1340, 900};
constexpr float Inner = CardSize.x - 80;  ///< The width inside the card's margins.
constexpr float TabGap = 12, TabHeight = Skin::Size::Choice, RowHeight = 130;
constexpr float TabWidth = (Inner - 6 * TabGap) / 7;

std::string LabelOf(StatsList stat) {
    for (const Game::StatsMas& entry : People::HeroUpgrades()->Entries()) {
        if (entry.stat == stat) return entry.name;
    }
    return std::string(NameOf(stat));
}

/// A row: the stat's name, its level as five steps of a bar, and the raise button with a plus.
void StatRow(SceneObject& rows, StatsList stat, float y, PanelsList tab) {
    constexpr float width = Inner;
    SceneObject& row = Element(rows, std::string(NameOf(stat)), {0, 1}, {0, y}, {width, RowHeight - 20}).GetObject();
    Widgets::Text(row, "Name", LabelOf(stat), {0, 0.5f}, {24, 0}, {380, 60}, Skin::Size::Text, TextAlign::MiddleLeft,
                  true);
    Slider& level = Widgets::ValueSlider(row, "Level", {0, 0.5f}, {460 + 300, 0}, {600, 24});
    level.Find<Image>()->SetColor(Palette::ButtonRim.WithAlpha(0.18f));  // the empty steps show on the dark card
    level.SetMaxValue(Game::UpgradeManager::MaxStatLevel);
    level.SetWholeNumbers(true);
    level.SetInteractable(false);
    level.HandleRect->GetObject().SetActive(false);

    CanvasButton& raise = Widgets::RoundButton(row, RaiseButtonPrefix + std::string(NameOf(stat)), U' ', {1, 0.5f},
                                               {-60, 0}, 100);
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
    raise.Clicked.Add([raised = Ref(element)] { raised->Upgrade(); });
}

/// The tabs across the top; each shows its rows and its ring while chosen.
void Body(SceneObject& card, Game::UpgradeManager& upgrades) {
    SceneObject& body = Element(card, "Body", {0, 1}, {40, -150}, {Inner, CardSize.y - 190}).GetObject();
    const std::vector<Tab>& tabs = Tabs();
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        const Tab& tab = tabs[index];
        const float x = TabWidth / 2 + static_cast<float>(index) * (TabWidth + TabGap);
        CanvasButton& button = Widgets::TextButton(body, TabButtonPrefix + std::string(tab.Name), tab.Name, {0, 1},
                                                   {x, -TabHeight / 2}, {TabWidth, TabHeight});
        SceneObject& rows =
            Element(body, std::string(tab.Name) + "Rows", {0, 1}, {0, -TabHeight - 40}, {Inner, 4 * RowHeight})
                .GetObject();
        for (std::size_t stat = 0; stat < tab.Stats.size(); ++stat) {
            StatRow(rows, tab.Stats[stat], -static_cast<float>(stat) * RowHeight, tab.Type);
        }
        const Ref<SceneObject> ring = button.GetObject().GetTransform().FindChild("Current")->GetObject();
        upgrades.Panels.push_back({tab.Name, tab.Type, ring, nullptr});
        upgrades.Panels.push_back({std::string(tab.Name) + " rows", tab.Type, rows, nullptr});
        button.Clicked.Add([shown = Ref(upgrades), type = tab.Type] { shown->SwitchBackground(type); });
        rows.SetActive(index == 0);
        ring->SetActive(index == 0);
    }
}

/// The points to spend, as a pill in the title bar.
void PointsBadge(SceneObject& card) {
    Image& back =
        Element(card, "Points", {1, 1}, {-170, -48}, {300, 76}).GetObject().Add<Image>();
    back.Sprite = Skin::Pill(76);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    back.AcceptsPointers = false;
    CanvasRect& iconBox = Element(back.GetObject(), "IconBox", {0, 0.5f}, {12, 0}, Vec2(60));
    Widgets::Icon(iconBox.GetObject(), PointIcon, 46, Palette::Level);
    Label& value = Widgets::Text(back.GetObject(), "Value", "0", {0, 0.5f}, {80, 0}, {200, 76}, Skin::Size::Text,
                                 TextAlign::MiddleRight, true);
    auto& display = back.GetObject().Add<Game::UI::PlayerIntInfoDisplay>();
    display.InfoType = Game::Character::PlayerInfoType::UpgradePoints;
    display.TextLink = value;
    display.BeforeText = "Points ";
}

SceneObject& Panel(SceneObject& canvas) {
    CanvasRect& dim = Widgets::Cover(canvas, UpgradePanelName);
    dim.GetObject().Add<Image>().SetColor(Palette::Dim);
    auto& upgrades = dim.GetObject().Add<Game::UpgradeManager>();
    upgrades.LevelPerStatLevel = LevelPerStatLevel;
    SceneObject& card = Widgets::Card(dim.GetObject(), "Card", {0.5f, 0.5f}, {}, CardSize).GetObject();
    Widgets::Text(card, "Title", "Upgrades", {0, 1}, {60, -36}, {600, 90}, Skin::Size::Title, TextAlign::MiddleLeft,
                  true);
    PointsBadge(card);
    Body(card, upgrades);
    constexpr float closeSize = 104;
    CanvasButton& close =
        Widgets::RoundButton(card, "Close", CloseIcon, {1, 1}, {-30 - closeSize / 2, -34 - closeSize / 2}, closeSize);
    const Ref<SceneObject> shown = dim.GetObject();
    close.Clicked.Add([shown] {
        shown->SetActive(false);
        if (const Ref<Game::UI::UIGame> game = Game::UI::UIGame::Instance()) game->Resume();
    });
    return dim.GetObject();
}

/// The level badge opens the panel, and carries a mark while there are points to spend.
void OpenFromTheLevelBadge(SceneObject& hud, SceneObject& panel) {
    const Ref<Transform> badge = hud.GetTransform().FindChild("Level");
    if (!badge) return;
    SceneObject& level = badge->GetObject();
    level.Find<Image>()->AcceptsPointers = true;
    CanvasButton& open = level.Add<CanvasButton>();
    open.TargetGraphic = level.Find<Image>();
    open.Shortcut = Key::U;
    const Ref<SceneObject> shown = panel;
    open.Clicked.Add([shown] {
        shown->SetActive(true);
        if (const Ref<Game::UI::UIGame> game = Game::UI::UIGame::Instance()) game->Pause(false);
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

/// The health bar lengthens by 1.2 units a point of health above the hero's first 100.
void GrowingHealthBar(SceneObject& hud) {
    const Ref<Transform> holder = hud.GetTransform().FindChild("HealthBar");
    const Ref<Transform> track = holder ? holder->FindChild("Track") : nullptr;
    const Ref<Game::StatBar> bar = track ? track->GetObject().Find<Game::StatBar>() : nullptr;
    if (!bar) return;
    bar->GrowingRects = {CanvasRect::Of(holder->GetObject()), CanvasRect::Of(track->GetObject())};
    bar->LengthPerPoint = 1.2f;
    bar->BaseMaximum = 100;
    bar->MaxGrowth = 260;
}

}  // namespace

void AddUpgradeScreen(SceneObject& canvas, SceneObject& hud) {
    SceneObject& panel = Panel(canvas);
    OpenFromTheLevelBadge(hud, panel);
    GrowingHealthBar(hud);
    panel.SetActive(false);
}

}  // namespace Content::Panels
