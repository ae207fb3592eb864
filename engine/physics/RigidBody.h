#pragma once

#include <optional>
#include <utility>

#include "engine/scene/Scene.h"

namespace Engine {

struct BodyRecord;

/// How a force, torque or impulse counts. Every kind waits for the next solver step, so a later write of the velocity
/// does not undo it.
enum class ForceMode {
    Force,           ///< Newtons (or newton metres), acting for one step.
    Acceleration,    ///< Metres per second squared, whatever the mass.
    Impulse,         ///< Newton seconds.
    VelocityChange,  ///< Metres per second, whatever the mass.
};

/// Movements that a body may not make. Positions are along world axes, rotations about the body's own.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1 << 0,
    PositionY = 1 << 1,
    PositionZ = 1 << 2,
    RotationX = 1 << 3,
    RotationY = 1 << 4,
    RotationZ = 1 << 5,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze(unsigned(a) | unsigned(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
    return Freeze(unsigned(a) & unsigned(b));
}
constexpr bool Any(Freeze f) {
    return f != Freeze::None;
}

/// Makes its object move under physics. Colliders on the object and its descendants (down to the next body) are its
/// shape. A kinematic body is moved by its transform, and pushes dynamic bodies without being pushed.
class RigidBody final : public Component {
public:
    float Mass() const { return mass; }
    void SetMass(float kilograms);

    /// A rate: each step scales the velocity by max(0, 1 - drag * step).
    float Drag() const { return drag; }
    void SetDrag(float perSecond) { drag = perSecond; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float perSecond) { angularDrag = perSecond; }

    bool UsesGravity() const { return usesGravity; }
    void SetUsesGravity(bool on);

    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    Freeze Frozen() const { return frozen; }
    void SetFrozen(Freeze locks);

    /// Radians per second; spin is capped at this.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float radiansPerSecond) { maxAngularVelocity = radiansPerSecond; }

    /// Local space. Computed from the colliders unless set; once set it survives collider changes.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();
    Vec3 WorldCenterOfMass() const;

    /// Kilogram square metres about the local axes through the centre of mass. Computed from the colliders and the mass
    /// unless set; once set it survives collider and mass changes.
    Vec3 InertiaTensor() const;
    void SetInertiaTensor(Vec3 diagonal);
    void ResetInertiaTensor();

    /// Of the centre of mass, in world space. Writes take effect at once, also while the body is off, and queued forces
    /// still add to them.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 metresPerSecond);
    /// World space, radians per second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);
    /// The velocity of the body at a world point.
    Vec3 PointVelocity(Vec3 point) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `centre`, fading to nothing at `radius`; `upwards` lowers the centre to lift the body.
    void AddExplosionForce(float force, Vec3 centre, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// The object's pose. Setting it teleports the body and keeps its velocities, as writing the transform does.
    Vec3 Position() const { return GetTransform().Position(); }
    Quat Rotation() const { return GetTransform().Rotation(); }
    void SetPosition(Vec3 position) { GetTransform().SetPosition(position); }
    void SetRotation(Quat rotation) { GetTransform().SetRotation(rotation); }
    /// Where the body is drawn this frame: a dynamic body between the poses of its last two steps, by the share of
    /// the step that the frame has reached; its own pose when kinematic, off, or put somewhere since its last step.
    /// Known before the frame is drawn, so that what follows the body as it is seen can follow it already.
    std::pair<Vec3, Quat> DrawnPose() const;
    /// A kinematic body moves there in the next step, pushing what is in the way; a dynamic one teleports.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    ~RigidBody() override;

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxAngularVelocity = 7;
    bool usesGravity = true;
    bool kinematic = false;
    Freeze frozen = Freeze::None;
    std::optional<Vec3> centerOfMass;   ///< Set by code, else computed.
    std::optional<Vec3> inertiaTensor;  ///< Set by code, else computed.

    /// What stands in for the simulation while the body is off: the velocities it starts with.
    Vec3 restingVelocity;
    Vec3 restingAngularVelocity;

    Transient<BodyRecord*> record;
};

}  // namespace Engine
