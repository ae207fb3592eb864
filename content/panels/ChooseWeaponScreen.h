#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Panels {

/// Names for the panel's wiring and for tests.
inline constexpr const char* ChooseWeaponButtonName = "ChooseWeaponButton";
inline constexpr const char* ChooseWeaponPanelName = "ChooseWeaponPanel";
/// The slot buttons are named "Slot" + the slot's index.
inline constexpr const char* WeaponSlotButtonPrefix = "Slot";

/// The round button beside the weapon plate (or I on a keyboard) that opens the choose-weapon panel: a card over the
/// held game with a button for each of the player's weapon slots, which takes that weapon in hand.
void AddChooseWeaponScreen(SceneObject& canvas, SceneObject& hud, Game::Player& player);

}  // namespace Content::Panels
