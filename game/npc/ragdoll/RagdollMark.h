#pragma once

#include "game/Game.h"

namespace Game::Enemy {

/// Marks the hips of a ragdoll whose body is dead, so that explosions tell a corpse from a living body.
class RagdollMark final : public Component {};

}  // namespace Game::Enemy
