#pragma once

#include "game/Game.h"

namespace Game {

/// Swings its object (a menu camera) to and fro between two points, resting a second at each end, while it looks at
/// an optional target.
class CameraLoop final : public Component {
public:
    Ref<Transform> startPoint, endPoint;
    float speed = 1;     ///< Legs a second: a leg takes 1 / speed seconds.
    float waitTime = 0;  ///< Seconds resting at the end of the last leg.
    float timer = 0;     ///< Seconds into the current leg.
    bool goingToEndPoint = true;
    Ref<Transform> target;

    static constexpr float RestTime = 1;  ///< Seconds at each end.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Game
