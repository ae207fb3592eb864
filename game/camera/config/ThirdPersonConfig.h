#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The on-foot camera's parameters, with a config mode for each situation of the player.
class ThirdPersonConfig : public Config {
public:
    bool view = false;  ///< Shows the live tuning window (development builds).
    int id = 0;

    void LoadDefault() override;

private:
    /// Replaces the per-frame blend, which the mode runs: S writes the developer file.
    void OnFrame() override;
    void OnDisable() override;
};

/// The same parameters for large bodies, tuned apart.
class ThirdPersonConfigBIG final : public ThirdPersonConfig {};

}  // namespace Game::Character::Config
