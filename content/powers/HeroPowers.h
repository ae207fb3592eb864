#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Powers {

/// What the hero needs for his moves beyond walking: the two wall probes, the rope's line from his right hand, the
/// rope's targets, and his wings and cloak. The moves themselves stay off until their abilities switch them on.
void EquipHero(SceneObject& hero, Game::Player& player);

/// Hangs the hero's cape from the chest of a body on the people's rig: his own, or the one he falls limp in.
void AddCloak(SceneObject& body);

/// Hands the motor the rope, flight and sprint buttons of the on-foot panel, once the ability buttons are built: it
/// shows the rope button while he has the stamina for a shot and hides sprint on a rope or a wall, and swaps the fly
/// button as flight starts and stops.
void AddPowerButtons(Game::Player& player);

}  // namespace Content::Powers
