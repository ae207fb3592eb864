#pragma once

#include "game/Game.h"

namespace Game::GlobalComponent {

/// Marks a pick-up template as an element of a collectible set.
class CollectionPickup final : public Component {};

}  // namespace Game::GlobalComponent
