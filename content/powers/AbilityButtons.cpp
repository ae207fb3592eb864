/*
 * Builds the hidden on-screen buttons for the hero's abilities and connects them to the objects
 * that show them, read them or fill in their countdowns. AddAbilities sets the order: the buttons
 * come first, because the kick volume, the catalogue items and the countdown labels each find
 * their button by name under the "Abilities" holder. The motor is armed last and needs none of the
 * buttons. Names are the only link between the tables here and the built objects, so renaming a
 * button means changing each table and lookup that mentions it.
 */
#include "content/powers/AbilityButtons.h"

#include "content/powers/PowerEffects.h"
#include "content/ui/GameScreen.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "game/character/abilities/SuperKick.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/ui/hud/UIGame.h"

namespace Content::Powers {
namespace {

using namespace Interface::Widgets;
using namespace Game::Items;

constexpr float ButtonSize = 130;

/// Each ability item of the catalogue and the button it shows.
struct ItemButton {
    const char* Item;  ///< Below "Items/Abilities".
    const char* Button;
};

// Button has to equal a Name in AbilityButtons, and Item an object below "Items/Abilities".
// WireItems skips a pair when either side is not found and reports nothing.
constexpr ItemButton ItemButtons[] = {
    {"Super Kick", "SuperKick"}, {"Grapple Rope", "ShootRope"}, {"Flight", "Fly"},          {"Laser Eyes", "Laser"},
    {"Flame Breath", "Flame"},   {"Web Net", "Webthrow"},       {"Balloon", "Ballonthrow"}, {"Bubble", "Bubblethrow"},
};

bool IsThrow(std::string_view name) {
    return name == "Webthrow" || name == "Ballonthrow" || name == "Bubblethrow";
}

Ref<SceneObject> BuildButtons(SceneObject& panel) {
    SceneObject& holder = Cover(panel, "Abilities").GetObject();
    for (const AbilityButton& layout : AbilityButtons) {
        SceneObject& button =
            IconButton(holder, layout.Name, layout.Icon, layout.Corner, layout.Centre, ButtonSize, layout.Key);
        if (IsThrow(layout.Name)) {
            // The label is 170 by 40 units, wider than the 130 of the button, and the offset of
            // -38 drops it below the face. ThrowTimerName becomes part of the path by which
            // WireCountdowns finds it again.
            Text(button, ThrowTimerName, "Ready", {0.5f, 0}, {0, -38}, {ButtonSize + 40, 40},
                 Interface::Skin::Size::SmallText, TextAlign::MiddleCenter, true)
                .AcceptsPointers = false;
        }
        button.SetActive(false);
    }
    return holder;
}

/// A box in front of the hero's legs and waist, a stride deep, that notices what he could kick.
Game::Character::SuperKick& GiveKickVolume(Game::Player& hero, const Ref<SceneObject>& button) {
    SceneObject& volume = hero.GetObject().AddChild("SuperKick");
    volume.SetLayer(Game::Layer::CollisionSensor);
    BoxCollider& box = volume.Add<BoxCollider>();
    box.SetTrigger(true);
    // Around this centre the box runs from 0.1 to 1.7 in height and from 0.2 to 2.0 ahead of the
    // hero's origin, so it begins just in front of him.
    box.SetSize({1.4f, 1.6f, 1.8f});
    box.SetCenter({0, 0.9f, 1.1f});
    Game::Character::SuperKick& kick = volume.Add<Game::Character::SuperKick>();
    kick.SuperKickButton = button;
    kick.SetEnabled(false);  // until the ability is equipped
    return kick;
}

void WireItems(SceneObject& buttons) {
    for (const ItemButton& pair : ItemButtons) {
        const Ref<SceneObject> entry = FindObject(std::string("Items/Abilities/") + pair.Item, Inactive::Include);
        const Ref<GameItem> item = entry ? entry->Find<GameItem>() : nullptr;
        const Ref<Transform> button = buttons.GetTransform().FindChild(pair.Button);
        if (!item || !button) continue;
        const Ref<SceneObject> object = button->GetObject();
        // The casts are independent tests, not a chain: a cast that does not fit gives null and is
        // passed over, and an item that fits several kinds gets its button in each of them.
        if (auto kick = item.As<GameItemSuperKick>()) kick->KickButton = object;
        if (auto rope = item.As<GameItemRope>()) rope->ShotRopeButton = object;
        if (auto flight = item.As<GameItemFly>()) flight->FlyButton = object;
        if (auto power = item.As<GameItemSuperpower>()) power->PowerButton = object;
    }
}

void WireCountdowns(SceneObject& buttons) {
    const Ref<Game::UI::UIGame> screen = FindInScene<Game::UI::UIGame>(Inactive::Include);
    if (!screen) return;
    const auto timer = [&](const char* button) -> Ref<Label> {
        // For "Webthrow" the path is "Webthrow/Timer/Text", the label made in BuildButtons. If it
        // is not found, the screen is handed a null label.
        const Ref<Transform> text =
            buttons.GetTransform().FindChild(std::string(button) + "/" + ThrowTimerName + "/Text");
        return text ? text->Find<Label>() : nullptr;
    };
    screen->netTimerText = timer("Webthrow");
    screen->ballonTimerText = timer("Ballonthrow");
    screen->bubbleTimerText = timer("Bubblethrow");
}

/// Gives the hero's motor the five effects and the points on him they come from; the beam and the flame hang on their
/// points for their few seconds, so that they follow the aim.
void ArmMotor(Game::Player& hero) {
    Game::AnimationController& motor = *hero.GetObject().Find<Game::AnimationController>();
    motor.Effects = PowerEffectTemplates();
    motor.SpawnPoints = AddPowerSpawnPoints(hero.GetObject());
    // Slots 0 and 1 are the laser and the flame, in the order of PowerEffectTemplates. The throws
    // in slots 2 to 4 get no parent here, since they have to leave the hero.
    for (int beam : {0, 1}) motor.Parents[beam] = motor.SpawnPoints[beam];
    motor.overlapSpherePoint = hero.GetTransform();
}

}  // namespace

void AddAbilities(const Interface::GameScreen& screen, Game::Player& hero) {
    const Ref<Transform> panel =
        screen.Root->GetTransform().FindChild("Canvas/Game/Controls/Character/OnGroundControls");
    if (!panel) throw std::logic_error("The game screen has no on-foot controls");
    SceneObject& buttons = *BuildButtons(panel->GetObject());
    GiveKickVolume(hero, buttons.GetTransform().FindChild("SuperKick")->GetObject());
    WireItems(buttons);
    WireCountdowns(buttons);
    ArmMotor(hero);
}

}  // namespace Content::Powers
