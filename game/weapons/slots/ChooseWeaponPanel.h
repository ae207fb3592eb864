#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// The in-game panel with a button for each slot of the player's weapons. It holds the game while it is open; it
/// does not open while the player drives or lies on the ground.
class ChooseWeaponPanel final : public Component {
public:
    void OpenPanel();
    void ClosePanel();
};

}  // namespace Game::Weapons
