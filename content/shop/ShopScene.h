#pragma once

#include "content/Content.h"

namespace Game::Vehicle {
class GarageSensor;
}

namespace Content::Shop {

/// The shop in a game scene: the garage that keeps the player's own car in its parking slot, the daily sales, the
/// question box and the shop screen. Call after the catalogue and the game screen.
void AddShop(Game::Vehicle::GarageSensor& garageSlot);

}  // namespace Content::Shop
