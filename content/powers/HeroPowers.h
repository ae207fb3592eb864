#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Powers {

/// What the hero needs for his moves beyond walking: the two wall probes, the rope's line from his right hand, the
/// rope's targets, and his wings and cloak. The moves themselves stay off until their abilities switch them on.
void EquipHero(SceneObject& hero, Game::Player& player);

}  // namespace Content::Powers
