#pragma once

#include "content/Content.h"

namespace Game::Shop {
class ShopManager;
}

namespace Content::Shop {

struct InfoColumn {
    Ref<SceneObject> BuyButton;
};

/// The selected item's column: a large picture of a weapon or a car, an information panel for each kind of item
/// (name, requirements, description and the kind's figures), and at the bottom the price with the buy button, the
/// equip button, the equipped mark, the garage's reset button and the cover of a locked item. Wires the shop's links.
InfoColumn BuildInfoColumn(Game::Shop::ShopManager& shop, SceneObject& column);

}  // namespace Content::Shop
