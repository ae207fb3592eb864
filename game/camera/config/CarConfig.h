#pragma once

#include "game/camera/config/Config.h"

namespace Game::Character::Config {

/// The driving camera's parameters, with a config mode per kind of vehicle that needs its own.
class CarConfig final : public Config {
public:
    bool view = false;  ///< Shows the live tuning window (development builds).
    int id = 0;

    void LoadDefault() override;

private:
    /// Replaces the per-frame blend, which the mode runs: S writes the developer file.
    void OnFrame() override;
    void OnDisable() override { ShowLiveWindow(false); }
};

}  // namespace Game::Character::Config
