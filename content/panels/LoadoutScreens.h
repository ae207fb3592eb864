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

/// Opens a panel and holds the game, or closes it and lets the game run. The pause button hides while a panel of
/// these screens is open, so that the game is not paused twice over.
void HoldTheGame(SceneObject& panel, bool hold);

}  // namespace Content::Panels
