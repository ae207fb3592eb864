#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The flying camera's parameters, for rope flight and gliding.
class FlyConfig final : public Config {
public:
    void LoadDefault() override;
};

}  // namespace Game::Character::Config
