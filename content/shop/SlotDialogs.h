#pragma once

#include "content/Content.h"

namespace Game::Shop {
class ShopManager;
}

namespace Content::Shop {

/// The dialogs over the shop that ask which slot a bought item goes into: for a weapon, a tile for each slot of the
/// player's weapon set but the fists', showing what it holds, lit when it takes the weapon, locked until bought; for
/// a power, the three active slots over the five passive ones, lit when they are of the power's kind.
void AddSlotDialogs(Game::Shop::ShopManager& shop, SceneObject& canvas);

}  // namespace Content::Shop
