#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Weapons {

/// The kill combos of the scene: the combo manager, its meter at the top of the game screen, and the buffs that a
/// run of kills brings whatever the weapon: from the third kill a fiery aura with a little healing for every kill,
/// from the fifth a share of extra experience.
void AddCombos(SceneObject& hud, Game::Player& hero);

}  // namespace Content::Weapons
