#pragma once

#include "game/Game.h"

namespace Engine {
class RigidBody;
}

namespace Game {

/// A static prop (a bin, a bench, a barrier) that costs no physics until something hits it hard enough or pushes
/// it: then it becomes a rigid body for good, with its speed clamped for its first seconds. Switched off with its
/// object, as a stashed sector does, it goes back to its first pose, static again.
class PseudoDynamicObject final : public Component {
public:
    static constexpr float RigidbodyClampSpeedPeriod = 5;  ///< Seconds of game time after turning dynamic.

    int BodyMass = 100;        ///< Kilograms of the body it gets.
    float StayImpulse = 1000;  ///< Newton seconds of a hit that turn it dynamic.
    float MaxVelocity = 75;    ///< Metres a second it may move while the clamp runs.
    bool isAnimated = false;   ///< It has an animator to stop while it is dynamic.
    bool IsDebug = false;      ///< Logs the impulse of each hit.

    /// Turns it dynamic now, if it is not yet, and pushes it with an impulse and an angular impulse.
    void ReplaceOnDynamic(Vec3 force, Vec3 torque);

    bool IsDynamic() const { return alreadyDynamic; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;

    void SetAnimated(bool on);
    void BecomeStatic();
    Routine ClampSpeed();

    Vec3 initialPosition{0};
    Quat initialRotation = NoRotation;
    Ref<RigidBody> ownRigidbody;
    bool alreadyDynamic = false;
};

}  // namespace Game
