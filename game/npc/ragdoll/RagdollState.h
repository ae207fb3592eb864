#pragma once

namespace Game::Enemy {

/// Whether a ragdoll is driven by physics or by animation.
enum class RagdollState {
    Animated = 0,
    Ragdolled = 1,
    BlendToAnim = 2,  ///< Getting up: blending from the physics pose into animation.
};

}  // namespace Game::Enemy
