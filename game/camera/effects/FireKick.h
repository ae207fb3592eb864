#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game {

/// The recoil of a fire-kick shot: the view kicks up by `KickAngle` over `KickTime` and settles back by the end.
class FireKick final : public CameraEffect {
public:
    float KickTime = 0;   ///< Seconds to the top of the kick; clamped to the length on play.
    float KickAngle = 0;  ///< Degrees upwards, set before play.

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 diff;  ///< The rotation offset added last frame.
};

}  // namespace Game
