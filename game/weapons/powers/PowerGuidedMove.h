#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// Carries a thrown power (a net, a balloon, a bubble) to its target, easing in on it; without a target it flies
/// straight ahead. A target that goes away leaves it easing in on where the target was last.
class PowerGuidedMove final : public Component {
public:
    float speed = 2;            ///< Share of the remaining way a second with a target; a fifth of the speed without.
    Ref<Transform> spawnPoint;  ///< Where the thrower let go.
    Ref<Transform> target;
    Vec3 Offset{0, 1, 0};  ///< From the target's origin, in world axes.

private:
    void OnFrame() override;

    bool hadTarget = false;
    Vec3 lastTargetPoint;  ///< World space.
};

}  // namespace Game::Weapons
