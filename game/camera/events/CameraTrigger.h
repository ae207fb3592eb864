#pragma once

#include "game/Game.h"

namespace Game::Character::Events {

/// Marks the object whose entry sets off camera events: the player.
class CameraTrigger final : public Component {};

}  // namespace Game::Character::Events
