#pragma once

#include "game/Game.h"

namespace Game::Items {

/// A weapon item of the catalogue: what the shop sells and the loadout records, with the weapon it puts in a slot.
class GameItemWeapon final : public Component {
public:
    int ID = 0;                     ///< Unique, fixed and never 0.
    Ref<const SceneObject> Weapon;  ///< The weapon's template.
};

}  // namespace Game::Items
