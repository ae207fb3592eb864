#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

class RigidBody;
struct JointRecord;

/// Ties the body on its object to another body, or to the world when `ConnectedBody` is none. The rest frames are taken
/// from the poses at the joint's first start and kept: re-posing the bodies while the joint is off does not change
/// what it holds them to.
class Joint : public Component {
public:
    Ref<RigidBody> ConnectedBody;
    Vec3 Anchor;                      ///< Local space of the joint's object.
    Vec3 Axis = Engine::Axis::Right;  ///< Local space: the hinge axis, or the twist axis of a ragdoll joint.
    bool CollideConnected = false;    ///< Whether the two bodies still collide with each other.
    /// Metres the two sides of the joint may be pulled apart, as a limb snagged in what it hit is, before the body is
    /// put back on the joint; 0 never. Pulling it back by force instead would fling it.
    float ProjectionDistance = 0.5f;

    /// The rest frames are taken again from the current poses when the joint next starts.
    void ForgetRestFrames() { rest.Taken = false; }

protected:
    Joint() = default;
    Joint(const Joint&) = default;
    ~Joint() override;

    /// Tells physics that the limits changed.
    void Reconfigure();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    /// Copied with the joint, so that copies of a posed template keep its rest frames.
    struct RestFrames {
        bool Taken = false;
        Vec3 ConnectedAnchor;    ///< In the connected object's local space, or world space without one.
        Quat ConnectedRotation;  ///< The joint frame in the connected object's space.
    } rest;
    Transient<JointRecord*> record;
};

/// One degree of freedom: rotation about `Axis`.
class HingeJoint final : public Joint {
public:
    bool UsesLimits() const { return usesLimits; }
    float MinAngle() const { return minAngle; }
    float MaxAngle() const { return maxAngle; }
    /// Degrees about the axis, as the connected body sees this one turn.
    void SetLimits(float minDegrees, float maxDegrees);
    void RemoveLimits();

private:
    bool usesLimits = false;
    float minAngle = 0;
    float maxAngle = 0;
};

/// A shoulder or a hip: twist about `Axis` within its limits, and swing about the two axes across it within a cone.
class RagdollJoint final : public Joint {
public:
    Vec3 SwingAxis = Engine::Axis::Up;  ///< Local space, across `Axis`: the first swing limit is about it.

    float LowTwist() const { return lowTwist; }
    float HighTwist() const { return highTwist; }
    float FirstSwing() const { return firstSwing; }
    float SecondSwing() const { return secondSwing; }
    /// Degrees.
    void SetTwistLimits(float lowDegrees, float highDegrees);
    void SetSwingLimits(float aboutSwingAxis, float aboutThirdAxis);

private:
    float lowTwist = -20;
    float highTwist = 70;
    float firstSwing = 40;
    float secondSwing = 40;
};

}  // namespace Engine
