#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Powers {

/// What the hero needs for his moves beyond walking: the two wall probes, the rope's line from his right hand, the
/// rope's targets, and his wings and cloak. The moves themselves stay off until their abilities switch them on.
void EquipHero(SceneObject& hero, Game::Player& player);

/// The rope and flight buttons on the on-foot panel, each hidden until its move is granted: the motor shows the rope
/// button while he has the stamina for a shot, and the fly button as soon as he can fly. Needs the game screen.
void AddPowerButtons(Game::Player& player);

}  // namespace Content::Powers
