#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game::Enemy {

/// Holds a drowned ragdoll's hips at the water's height while the player can see it; out of his sight the ragdoll
/// goes back to its pool.
class RagdollDrowning final : public Component {
public:
    static constexpr float Buoyancy = 1100;            ///< Newtons per metre of depth.
    static constexpr float MaxHorizontalSpeed = 0.5f;  ///< Metres a second along each horizontal axis.

    void Init(RigidBody& hipsBody, float height);

private:
    void OnPhysicsStep() override;
    void OnDisable() override { isInit = false; }
    Transform& Root();

    float waterHight = 0;  ///< World y.
    Ref<RigidBody> hips;
    bool isInit = false;
};

}  // namespace Game::Enemy
