#pragma once

#include "engine/math/Curve.h"
#include "game/Game.h"

namespace Game {

/// Spins its object about the vertical by a curve of time: a sign, a fan, a display stand. The turn is per frame, so
/// it spins faster at a higher frame rate.
class Rotator final : public Component {
public:
    Curve curve;      ///< Degrees a frame over seconds since the start.
    float speed = 1;  ///< Factor on the curve.
    float time = 0;   ///< Seconds since the start.

private:
    void OnFrame() override;
};

}  // namespace Game
