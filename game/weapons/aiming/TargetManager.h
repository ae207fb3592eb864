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
    bool HideCrosshair = false;                      ///< Set while a melee blow is under way.
    LayerMask ShootingLayerMask = LayerMask::All();  ///< What shots and the motor's robot-in-front ray hit.

private:
    void OnCreate() override { instance = this; }
};

}  // namespace Game::Weapons
