#pragma once

#include "content/Content.h"

namespace Game::Shop {
class ShopManager;
}

namespace Content::Shop {

/// The dialog over the shop that asks which slot of the player's weapon set a weapon goes into: a tile for each
/// slot but the fists', showing what it holds, lit when it takes the weapon, locked until bought.
void AddSlotDialogs(Game::Shop::ShopManager& shop, SceneObject& canvas);

}  // namespace Content::Shop
