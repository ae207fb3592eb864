#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Powers {

/// A skateboard lying on the sidewalk at `at`, which the hero rides once he picks it up: the board under his feet,
/// the button that picks it up and the one that steps off it, beside the vehicle buttons.
void AddSkateboard(Game::Player& player, Vec3 at);

}  // namespace Content::Powers
