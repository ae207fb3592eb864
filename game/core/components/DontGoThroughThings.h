#pragma once

#include "game/Game.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game {

class AnimationController;

/// Keeps a fast airborne character from passing through thin things between two physics steps: each step it casts
/// along the way it came, a line 1 m above its feet, and stops it short of anything solid on that line.
class DontGoThroughThings final : public Component {
public:
    static constexpr float minDeltaTime = 0.3f;  ///< Seconds between steps beyond which a step is not checked.

    bool sendTriggerMessage = false;
    LayerMask layerMask = LayerMask::All();
    float skinWidth = 0.1f;  ///< Share of the smallest half-extent kept between the body and what it hit.
    float minimumExtent = 0;
    float partialExtent = 0;
    float previousTime = 0;  ///< Game time of the last checked step.
    Vec3 previousPosition{0};
    Vec3 offset{0, 1, 0};

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void Catch(Vec3 hitPoint, Vec3 direction);

    Ref<RigidBody> myRigidbody;
    Ref<Collider> myCollider;
    Ref<AnimationController> controller;
};

}  // namespace Game
