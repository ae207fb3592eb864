#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// The heading of a shop category: the items below its object make the category, and its type is theirs. It is
/// never sold.
class GameItemHeading final : public GameItem {
public:
    explicit GameItemHeading(ItemsTypes type = ItemsTypes::None) {
        Type = type;
        ShopVariables.isDivision = true;
    }
};

}  // namespace Game::Items
