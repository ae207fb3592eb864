#include "content/weapons/Arsenal.h"

#include <cmath>

#include "content/ui/ControlPanels.h"
#include "content/ui/Widgets.h"
#include "content/weapons/CombatEffects.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/Texture.h"
#include "game/character/attack/ShootinIKHandler.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/melee/MeleeWeapon.h"

namespace Content::Weapons {
namespace {

using namespace Game::Weapons;
using namespace Interface::Widgets;
namespace Palette = Interface::Skin::Palette;

/// The loadout's slots: the fists' slot, then one for each kind, in the order a tap on the weapon steps through them.
struct SlotPlan {
    WeaponSlotTypes Kind;
    Model Weapon;
};
constexpr SlotPlan Slots[] = {
    {WeaponSlotTypes::Melee, Model::Bat},     {WeaponSlotTypes::Additional, Model::Pistol},
    {WeaponSlotTypes::Main, Model::Rifle},    {WeaponSlotTypes::Main, Model::Shotgun},
    {WeaponSlotTypes::Heavy, Model::Minigun}, {WeaponSlotTypes::Universal, Model::EnergyGun},
};
constexpr int PistolSlot = 2;

/// The ammunition items: IDs, kinds, rounds in a stack and stacks a new player starts with.
struct AmmoPlan {
    int Id;
    AmmoTypes Kind;
    int Stack;
    int StartStacks;
};
constexpr AmmoPlan Ammunition[] = {
    {301, AmmoTypes::mm9, 24, 2},        {302, AmmoTypes::mm762, 60, 2}, {303, AmmoTypes::cal12, 12, 2},
    {304, AmmoTypes::NATO556mm, 200, 1}, {305, AmmoTypes::Rocket, 4, 0},
};

/// A white ring with four ticks and a dark edge, which reads over sky and street alike.
std::shared_ptr<const Sprite> CrosshairSprite() {
    static const std::shared_ptr<const Sprite> sprite = [] {
        constexpr int size = 96;
        std::vector<std::uint8_t> rgba(size * size * 4, 0);
        const float centre = size / 2.0f;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
                const float r = std::sqrt(dx * dx + dy * dy);
                const bool tick = (std::abs(dx) < 2.5f || std::abs(dy) < 2.5f) && r > 26 && r < 44;
                const bool ring = std::abs(r - 18) < 2.5f;
                const bool dot = r < 3;
                const bool shadow = (std::abs(dx) < 4.5f || std::abs(dy) < 4.5f) && r > 24 && r < 46;
                const bool ringShadow = std::abs(r - 18) < 4.5f || r < 5;
                std::uint8_t* pixel = &rgba[(std::size_t(y) * size + x) * 4];
                if (tick || ring || dot) {
                    pixel[0] = pixel[1] = pixel[2] = 255;
                    pixel[3] = 255;
                } else if (shadow || ringShadow) {
                    pixel[3] = 110;
                }
            }
        }
        return Sprite::Of(Texture::FromPixels(size, size, std::move(rgba)));
    }();
    return sprite;
}

struct WeaponPanel {
    Ref<Image> Icon;
    Ref<Label> Ammo;
};

/// The weapon's icon on a translucent pill above the fire zone, with the ammunition beside it.
WeaponPanel AddWeaponPanel(SceneObject& hud, WeaponController& weapons) {
    constexpr Vec2 size{300, 110};
    // Under the standing gauge, which sits left of the pause button in the top right corner.
    constexpr float margin = Interface::Skin::Size::Margin;
    const Vec2 corner{-margin - 156, -margin - 84 - 56 - 20};
    Image& back = Element(hud, "WeaponPanel", {1, 1}, corner, size).GetObject().Add<Image>();
    back.Sprite = Interface::Skin::Pill(size.y);
    back.Kind = ImageKind::Sliced;
    back.SetColor(Palette::PanelFill);
    CanvasButton& cycle = back.GetObject().Add<CanvasButton>();
    cycle.Shortcut = Engine::Key::Tab;
    const Ref<WeaponController> holder = weapons;
    cycle.Clicked.Add([holder] { holder->ChooseNextSlot(); });
    SceneObject& panel = back.GetObject();
    Image& icon = Element(panel, "WeaponIcon", {0, 0.5f}, {8, 0}, Vec2(size.y - 10)).GetObject().Add<Image>();
    icon.AcceptsPointers = false;
    Label& ammo = Text(panel, "AmmoText", "", {1, 0.5f}, {-18, 0}, {size.x - size.y - 20, size.y},
                       Interface::Skin::Size::Text, TextAlign::MiddleRight, true);
    ammo.AcceptsPointers = false;
    return {icon, ammo};
}

void AddCrosshair(SceneObject& hud, TargetManager& aiming) {
    // The view looks down past the hero's shoulder; the crosshair rests higher, where its ray runs nearly level
    // down the street, above his head.
    constexpr Vec2 rest{0, 100};
    CanvasRect& start = Element(hud, "CrosshairStart", {0.5f, 0.5f}, rest, {0, 0});
    Image& crosshair = Element(hud, "Crosshair", {0.5f, 0.5f}, rest, {72, 72}).GetObject().Add<Image>();
    crosshair.Sprite = CrosshairSprite();
    crosshair.AcceptsPointers = false;
    aiming.CrosshairImage = crosshair;
    aiming.CrosshairStart = start;
    aiming.CrosshairColor = Color{1, 1, 1, 0.9f};
}

}  // namespace

WeaponController& ArmPlayer(SceneObject& hero) {
    WeaponController& weapons = hero.Add<WeaponController>();
    // A source of their own, so that footsteps never cut a shot short.
    AudioSource& sounds = hero.AddChild("WeaponSounds", {0, 1.3f, 0.3f}).Add<AudioSource>();
    sounds.SetPositional(true);
    weapons.AudioSource = sounds;
    MeleeWeapon& fists = AddFists(hero);
    Transform& grip = RightHandGrip(hero);
    weapons.WeaponSet.Slots.push_back({.WeaponSlotType = WeaponSlotTypes::None, .WeaponInstance = fists});
    for (const SlotPlan& plan : Slots) {
        weapons.WeaponSet.Slots.push_back(
            {.WeaponSlotType = plan.Kind, .WeaponPrefab = &WeaponTemplate(plan.Weapon), .Placeholder = grip});
    }
    weapons.StartSlot = PistolSlot;
    // The left hand's grip on two-handed guns, with the elbow kept down and out.
    ShootinIKHandler& leftHand = hero.Add<ShootinIKHandler>();
    leftHand.leftIKHandTarget = hero.AddChild("LeftHandIKTarget").GetTransform();
    leftHand.leftIKHandHint = hero.AddChild("LeftHandIKHint", {-0.45f, 0.9f, 0.25f}).GetTransform();
    return weapons;
}

void AddAmmoReserves() {
    SceneObject& manager = SceneObject::Create("AmmoManager");
    manager.Add<AmmoManager>();
    for (const AmmoPlan& plan : Ammunition) {
        SceneObject& reserve = manager.AddChild(Engine::NameOf(plan.Kind));
        Items::GameItemAmmo& item = reserve.Add<Items::GameItemAmmo>();
        item.ID = plan.Id;
        item.AmmoType = plan.Kind;
        item.ShopVariables.PerStackAmount = plan.Stack;
        reserve.Add<JointAmmoContainer>().GameItemAmmo = item;
        // A new player has something to shoot with; afterwards the stored reserve stands.
        if (!Shop::ShopManager::HasBIValue(plan.Id, false))
            Shop::ShopManager::SetBIValue(plan.Id, plan.Stack * plan.StartStacks);
    }
}

void AddCombatScreen(SceneObject& hud, Game::Player& player) {
    SceneObject& aimingObject = SceneObject::Create("TargetManager");
    TargetManager& aiming = aimingObject.Add<TargetManager>();
    aiming.AimingLayerMask = {Layer::Character};
    aiming.HumanoidWeaponHoldPosition = {0, 1.35f, 0};  // the height of the shoulders, where the guns are held
    aiming.ShootingLayerMask = {
        Layer::Default,   Layer::Terrain,    Layer::SimpleStaticObject, Layer::ComplexStaticObject,
        Layer::Character, Layer::BigDynamic, Layer::SmallDynamic};
    AddCrosshair(hud, aiming);
    WeaponController& weapons = *player.Find<WeaponController>();
    const WeaponPanel panel = AddWeaponPanel(hud, weapons);
    weapons.AmmoText = panel.Ammo;
    weapons.WeaponImage = panel.Icon;
    AddHeroEffects(player);
}

}  // namespace Content::Weapons
