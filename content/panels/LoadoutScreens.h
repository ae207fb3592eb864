#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Panels {

/// The screens of the player's loadout over the game screen's HUD: the choose-weapon panel and its button, the
/// upgrade panel that the level badge opens, and the running power-ups with their countdowns. They hold the game
/// while they are open, on a canvas above the pause button.
void AddLoadoutScreens(SceneObject& hud, Game::Player& player);

}  // namespace Content::Panels
