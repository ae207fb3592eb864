#pragma once

#include "content/Content.h"

namespace Game {
class Player;
namespace Weapons {
class WeaponController;
}
}  // namespace Game

namespace Content::Weapons {

/// Gives the player's body its weapon holder, fists in hand and a loadout to start with: a bat, a pistol, a rifle, a
/// shotgun, a minigun and an energy gun, with the pistol drawn.
Game::Weapons::WeaponController& ArmPlayer(SceneObject& hero);

/// The scene's ammunition reserves, one per kind, and a starting reserve for a new player.
void AddAmmoReserves();

/// The crosshair in the middle of the screen, and the weapon panel above the fire zone: the weapon's icon, which a
/// tap switches to the next weapon, and its ammunition. Wires the aiming service and the player's holder to them.
void AddCombatScreen(SceneObject& hud, Game::Player& player);

}  // namespace Content::Weapons
