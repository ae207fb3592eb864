#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// The scene's aiming service: auto-aim and the crosshair.
class TargetManager final : public Component {
public:
    static inline Ref<TargetManager> instance;

    bool UseAutoAim = true;  ///< The player's setting.
    bool MoveCrosshair = false;
    bool ColorCrosshair = false;
    Ref<Transform> AutoAimTarget;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace Game::Weapons
