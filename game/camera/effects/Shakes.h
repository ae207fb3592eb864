#pragma once

#include "game/camera/effects/CameraEffect.h"

namespace Game {

/// Turns the camera by smooth noise whose size follows the envelope.
class NoiseShake : public CameraEffect {
public:
    float Size = 1;    ///< Degrees of the largest turn.
    float Speed = 10;  ///< How fast the noise drifts.

protected:
    void OnPlay() override { diff = Vec3(0); }
    void OnUpdate() override;

    Vec3 diff;  ///< The rotation offset added last frame, Euler degrees.
    float size = 0;
};

/// The camera's tremble while the player sprints.
class SprintShake final : public NoiseShake {};

class Earthquake final : public NoiseShake {};

}  // namespace Game
