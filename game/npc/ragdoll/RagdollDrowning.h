#pragma once

#include "game/Game.h"

namespace Game::Enemy {

/// Keeps a ragdoll's hips afloat at the water surface.
class RagdollDrowning final : public Component {
public:
    float FloatDepth = 0.3f;  ///< Metres below the surface at which the hips float.
    float Buoyancy = 12;      ///< Metres a second squared per metre of depth.

    void Init(Transform& hipsTransform, float waterHeight);

private:
    void OnPhysicsStep() override;

    Ref<Transform> hips;
    float surface = 0;  ///< World y.
};

}  // namespace Game::Enemy
