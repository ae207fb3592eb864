#include "content/economy/EconomyScene.h"

#include "content/city/CityBuilder.h"
#include "content/economy/CashMachine.h"
#include "content/economy/Catalogue.h"
#include "content/economy/EconomySounds.h"
#include "content/economy/PickUps.h"
#include "content/ui/ControlPanels.h"
#include "content/ui/GameScreen.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/Slider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/startup/GameEvent.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/ui/hud/CurrentRelationsView.h"

namespace Content::Economy {

namespace {
using namespace Interface::Widgets;
namespace Palette = Interface::Skin::Palette;

constexpr char32_t PickUpIcon = 0xe925;        // an open hand
constexpr Vec2 PickUpButtonCentre{-760, 420};  ///< From the bottom right, clear of the fire zone and the sprint.
constexpr float RespawnSeconds = 90;
constexpr int SidewalkStride = 7;                   ///< Every so many sidewalk points gets a pick-up.
constexpr int MacheteItem = 103, PistolItem = 104;  ///< Weapon items of the catalogue.

void SpawnPoint(SceneObject& parent, const SceneObject& prefab, Vec3 position) {
    SceneObject& point = parent.AddChild(prefab.Name() + "Point");
    point.GetTransform().SetPosition(position);
    ObjectRespawner& respawner = point.Add<ObjectRespawner>();
    respawner.ObjectPrefab = prefab;
    respawner.ObjectType = RespawnedObjectType::Pickup;
    respawner.RespawnTime = RespawnSeconds;
}

/// The first things a player meets: cash every few steps along the sidewalk, then the other kinds.
void AheadOfStart(SceneObject& root, Lookout start) {
    const Vec3 ahead = Normalized(Vec3(start.Facing.x, 0, start.Facing.z));
    const Vec3 side = Cross(Axis::Up, ahead);
    for (int step = 0; step < 3; ++step) {
        SpawnPoint(root, MoneyPickupTemplate(), start.Position + ahead * (4.0f + 3.0f * static_cast<float>(step)));
    }
    SpawnPoint(root, HealthPickupTemplate(PickUps::HealthPackType::Medium),
               start.Position + ahead * 14.0f + side * 1.5f);
    SpawnPoint(root, EnergyPickupTemplate(), start.Position + ahead * 14.0f - side * 1.5f);
    SpawnPoint(root, BulletsPickupTemplate(Game::Weapons::AmmoTypes::mm9), start.Position + ahead * 17.0f);
    SpawnPoint(root, WeaponPickupTemplate(MacheteItem, Content::Weapons::Model::Machete),
               start.Position + ahead * 20.0f + side * 0.5f);
    SpawnPoint(root, WeaponPickupTemplate(PistolItem, Content::Weapons::Model::Pistol),
               start.Position + ahead * 23.0f - side * 0.5f);
}

/// Mostly cash, now and then a first-aid kit or an energy can, on the sidewalks of every district.
void AcrossTheCity(SceneObject& root, const City::CityModel& city) {
    const auto& points = city.Graphs.Sidewalks.Points();
    int placed = 0;
    for (std::size_t i = 0; i < points.size(); i += SidewalkStride) {
        const Vec3 at = points[i]->Point;
        const SceneObject& prefab = placed % 5 == 3   ? HealthPickupTemplate(PickUps::HealthPackType::Small)
                                    : placed % 5 == 4 ? EnergyPickupTemplate()
                                                      : MoneyPickupTemplate();
        SpawnPoint(root, prefab, at);
        ++placed;
    }
}

void AddPickUpManager() {
    PickUps::PickUpManager& manager = SceneObject::Create("PickUpManager").Add<PickUps::PickUpManager>();
    manager.Pickups = {MoneyPickupTemplate(), EnergyPickupTemplate(),
                       WeaponPickupTemplate(MacheteItem, Content::Weapons::Model::Machete),
                       WeaponPickupTemplate(PistolItem, Content::Weapons::Model::Pistol)};
    for (const PickUps::HealthPackType size :
         {PickUps::HealthPackType::Small, PickUps::HealthPackType::Medium, PickUps::HealthPackType::Large}) {
        manager.Pickups.emplace_back(HealthPickupTemplate(size));
    }
    for (const Game::Weapons::AmmoTypes ammo :
         {Game::Weapons::AmmoTypes::mm9, Game::Weapons::AmmoTypes::NATO556mm, Game::Weapons::AmmoTypes::cal12,
          Game::Weapons::AmmoTypes::mm762, Game::Weapons::AmmoTypes::Battery}) {
        manager.Pickups.emplace_back(BulletsPickupTemplate(ammo));
    }
    manager.MoneyPickupSound = CashSound();
    manager.HealthPackPickupSound = HealthSound();
    manager.BulletsPickupSound = AmmoSound();
    manager.WeaponItemPickupSound = WeaponSound();
}

/// Shown only while the player stands in a pick-up; its first child marks one that needs a video. It is a control of
/// play on foot, so it lives on the on-foot panel and goes with it, key and all, while he drives.
void AddPickUpButton(SceneObject& onFoot) {
    constexpr float size = Interface::Skin::Size::Button;
    Image& face = Round(onFoot, "PickUp", Interface::Skin::Disc(), {1, 0}, PickUpButtonCentre, size, Palette::Accent);
    SceneObject& button = face.GetObject();
    Round(button, "VideoMark", Interface::Skin::Disc(), {1, 1}, {-16, -16}, 40, Palette::Warning).AcceptsPointers =
        false;
    Round(button, "Rim", Interface::Skin::Rim(), {0.5f, 0.5f}, {}, size, Palette::ButtonRim).AcceptsPointers = false;
    Icon(button, PickUpIcon, size * 0.46f);
    CanvasButton& action = button.Add<CanvasButton>();
    action.TargetGraphic = face;
    action.Shortcut = Key::G;
    action.Clicked.Add([] {
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
            interactions->OnPickUpWeapon();
        }
    });
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->GetWeaponButton = button;
    }
    button.SetActive(false);
}

/// One layer of pips over the standing gauge, filled from the left by a slider; the fill clips the pips it holds.
Ref<Slider> PipLayer(SceneObject& gauge, const std::string& name, Color color) {
    constexpr float pipSpacing = 42, pipSize = 30, firstCentre = 56 + 28;
    CanvasRect& area = Element(gauge, name, {0, 0.5f}, {firstCentre - pipSpacing / 2, 0}, {5 * pipSpacing, pipSize});
    CanvasRect& fill = Cover(area.GetObject(), "Fill");
    fill.GetObject().Add<RectMask>();
    for (int pip = 0; pip < 5; ++pip) {
        const Vec2 centre(pipSpacing / 2 + pipSpacing * static_cast<float>(pip), 0);
        Round(fill.GetObject(), "Pip" + std::to_string(pip), Interface::Skin::Disc(), {0, 0.5f}, centre, pipSize - 6,
              color)
            .AcceptsPointers = false;
    }
    Slider& slider = area.GetObject().Add<Slider>();
    slider.FillRect = fill;
    slider.SetInteractable(false);
    return slider;
}

/// The standing with the police fills the gauge's pips, half a pip a point below zero, as it changes.
void LiveStandingGauge() {
    const Ref<SceneObject> gauge = FindObject("UI/Canvas/Game/HUD/Standing");
    const Ref<Factions::FactionsManager> found = FindInScene<Factions::FactionsManager>();
    if (!gauge || !found) return;
    Factions::FactionsManager& factions = *found;
    if (!factions.m_RelationChangeEvent) factions.m_RelationChangeEvent = std::make_shared<GameEvent>();
    UI::CurrentRelationsView& view = gauge->Add<UI::CurrentRelationsView>();
    view.RelationSubSlider =
        PipLayer(*gauge, "Shown", Color(Palette::Standing.R, Palette::Standing.G, Palette::Standing.B, 0.4f));
    view.RelationSlider = PipLayer(*gauge, "Whole", Palette::Standing);
    view.Setup();
    GameEventListener& listener = gauge->Add<GameEventListener>();
    listener.Event = factions.m_RelationChangeEvent;
    listener.Response.Add([shown = Ref(view)] { shown->UpdateValues(); });
}

}  // namespace

void PlacePickUps(const City::CityModel& city, Lookout start) {
    SceneObject& root = SceneObject::Create("PickUpPoints");
    AheadOfStart(root, start);
    AcrossTheCity(root, city);
}

void AddEconomy(const Interface::GameScreen& /*screen*/, Lookout start) {
    SceneObject::Create("PlayerInfoManager").Add<Character::PlayerInfoManager>();
    AddCatalogue();
    AddPickUpManager();
    if (const Ref<SceneObject> onFoot = FindObject(Interface::OnFootControlsPath, Inactive::Include)) {
        AddPickUpButton(*onFoot);
    }
    LiveStandingGauge();
    // Against the hospital's front, on the left of the way he faces, its screen towards the sidewalk.
    const Vec3 ahead = Normalized(Vec3(start.Facing.x, 0, start.Facing.z));
    const Vec3 left = -Cross(Axis::Up, ahead);
    AddCashMachine(start.Position + ahead * 9.0f + left * 2.6f, -left);
}

}  // namespace Content::Economy
