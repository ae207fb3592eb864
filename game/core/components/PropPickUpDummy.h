#pragma once

#include "game/Game.h"
#include "game/npc/controllers/HumanoidBehaiviour.h"

namespace Game {

/// Marks a prop as the ride or stance of the humanoid that picks it up.
class PropPickUpDummy final : public Component {
public:
    Enemy::HumanoidBehaiviour type = Enemy::HumanoidBehaiviour::Walk;
};

}  // namespace Game
