#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

class Collider;
class RigidBody;
struct WheelRecord;

struct WheelHit {
    Vec3 Point;              ///< Where the tyre touches, world space.
    Vec3 Normal;             ///< Of the ground.
    float Force = 0;         ///< Newtons that the suspension pushed with in the latest step.
    float ForwardSlip = 0;   ///< Metres per second that the tyre slid along its rolling direction before grip acted.
    float SidewaysSlip = 0;  ///< Metres per second across it.
    Ref<Collider> Ground;
};

/// A wheel of the body above it: a ray suspension from the wheel object's position, which is the top of its travel,
/// downwards along the object's up axis, and a spinning tyre whose grip is limited by its load. Torques and the steer
/// angle stay as written until written again.
class WheelCollider final : public Component {
public:
    float Radius = 0.35f;             ///< Metres.
    float SuspensionDistance = 0.3f;  ///< Metres of travel below the object's position.
    float Spring = 35000;             ///< Newtons per metre of compression from full extension.
    float Damper = 4500;              ///< Newton seconds per metre.
    float WheelMass = 20;             ///< Kilograms, for the tyre's spin.
    float ForwardGrip = 1;            ///< Friction coefficient along the rolling direction.
    float SidewaysGrip = 1;           ///< Friction coefficient across it.
    /// Metres above the ground point at which the tyre's forces act; higher means less body roll.
    float ForceAppPointDistance = 0;

    float MotorTorque = 0;  ///< Newton metres, positive drives forward.
    float BrakeTorque = 0;  ///< Newton metres, 0 and up.
    float SteerAngle = 0;   ///< Degrees about the object's up axis, positive to the right.

    /// All from the latest step.
    bool IsGrounded() const;
    /// Revolutions per minute, positive rolling forward.
    float Rpm() const;
    /// Metres from the top of the travel down to the wheel's centre.
    float SuspensionTravel() const;
    /// Radians that the tyre has turned about its axle, forward positive, within one turn.
    float SpinAngle() const;
    /// The wheel's centre and its steered, spinning rotation.
    Vec3 WorldPosition() const;
    Quat WorldRotation() const;
    /// False while airborne.
    bool GetGroundHit(WheelHit& hit) const;

    Ref<RigidBody> AttachedBody() const;

    ~WheelCollider() override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    Transient<WheelRecord*> record;
};

}  // namespace Engine
