#pragma once

#include "game/Game.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Items {

/// An ammunition item of the catalogue: the shop sells it by the stack, and the owned count is the player's reserve
/// of its kind.
class GameItemAmmo final : public Component {
public:
    int ID = 0;  ///< Unique, fixed and never 0.
    Weapons::AmmoTypes AmmoType = Weapons::AmmoTypes::None;
    int PerStackAmount = 0;  ///< Rounds in one stack.
};

}  // namespace Game::Items
