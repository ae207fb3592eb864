#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The occlusion service's parameters. Both config modes hold the same values, so only the texts and the choice
/// can follow a change of mode.
class CollisionConfig final : public Config {
public:
    void LoadDefault() override;
};

}  // namespace Game::Character::Config
