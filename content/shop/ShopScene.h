#pragma once

#include "content/Content.h"

namespace Content::Shop {

/// The shop in a game scene: the garage that keeps the player's own car in front of its doors at `garage`, the daily
/// sales, the question box and the shop screen. Call after the catalogue and the game screen.
void AddShop(Vec3 garage);

}  // namespace Content::Shop
