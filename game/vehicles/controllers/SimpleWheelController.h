#pragma once

#include "game/Game.h"

namespace Engine {
class WheelCollider;
}

namespace Game::Vehicle {

/// The drawn wheel of a wheel collider: it keeps the tyre model where the physics puts the wheel (down its travel,
/// steered and spun), and every 0.1 s lets an airborne wheel grow up to half again its size and a grounded one shrink
/// back, so a car hung up on a kerb or a wreck finds the ground again. A car whose body is kinematic (parked for
/// show, or carried by a script) keeps the tyre pose it was given.
class SimpleWheelController final : public Engine::Component {
public:
    static constexpr float RadiusCheckPeriod = 0.1f;  ///< Seconds of physics steps between radius adjustments.
    static constexpr float MaxRadiusFactor = 1.5f;

    Ref<Engine::WheelCollider> Wheel;  ///< The collider on this object when not set.
    Ref<Transform> WheelModel;         ///< The tyre; the first child when not set.
    Ref<Transform> WheelPoint;         ///< A bike wheel's model takes its x and z from here.
    bool IsBikeWheel = false;

    /// Gives the collider back the radius it woke with.
    void ResetWheelCollider();

    float StartWheelRadius() const { return startWheelRadius; }

private:
    float maxWheelRadius = 0;
    float startWheelRadius = 0;
    float radiusTimer = 0;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
};

}  // namespace Game::Vehicle
