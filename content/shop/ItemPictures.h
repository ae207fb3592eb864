#pragma once

#include "content/Content.h"

namespace Game::Shop {
class ShopManager;
}

namespace Content::Shop {

/// A picture of each item that has a model, drawn from that model into a texture of the item's own and given to the
/// item as its shop icon. The models stand in a studio far under the city, each before a camera of its own, which
/// draws only while the shop is open, since only the shop shows the pictures. Call before the shop screen is built.
void AddItemPictures(Game::Shop::ShopManager& shop);

}  // namespace Content::Shop
