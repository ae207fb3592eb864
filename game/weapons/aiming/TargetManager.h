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
    /// Where on the auto-aim target to aim, in its own right, up and forward metres from its origin.
    Vec3 autoAimOffset;

    /// The world offset of the aimed point from the target's origin; zero without a target.
    Vec3 TargetLocalOffset() const {
        if (!AutoAimTarget) return Vec3(0);
        const Transform& target = *AutoAimTarget;
        return target.Right() * autoAimOffset.x + target.Up() * autoAimOffset.y + target.Forward() * autoAimOffset.z;
    }

private:
    void OnCreate() override { instance = this; }
};

}  // namespace Game::Weapons
