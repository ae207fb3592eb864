/*
 * Turns calls on a scene object's body into changes of the record that the physics world holds for
 * it. While there is no record, settings and velocities live in the component's own fields and the
 * getters answer from those. Once one exists, changes of mass, mode or pose are stored and marked
 * with the physics world, velocities go straight to the Bullet body, and forces add up in the
 * record's queue. Kinematic bodies take no forces and are steered through target poses instead.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

PhysicsWorld& Physics() {
    return World::Get<PhysicsWorld>();
}

/// Forces become impulses or velocity changes of one step.
void Queue(Vec3& impulse, Vec3& velocityChange, Vec3 amount, ForceMode mode) {
    // Mass plays no part here, so the two sums stay apart. With a step of 0.02, a Force of 10 adds
    // 0.2 to the impulse, while an Impulse of 10 adds all 10.
    switch (mode) {
        case ForceMode::Force: impulse += amount * Time::PhysicsStep; break;
        case ForceMode::Impulse: impulse += amount; break;
        case ForceMode::Acceleration: velocityChange += amount * Time::PhysicsStep; break;
        case ForceMode::VelocityChange: velocityChange += amount; break;
    }
}

}  // namespace

RigidBody::~RigidBody() {
    if (*record) {
        // Looked up with `Find` and tested, as the physics world may be gone before the body is.
        if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
    }
}

std::pair<Vec3, Quat> RigidBody::DrawnPose() const {
    if (!*record) return {Position(), Rotation()};
    return Physics().DrawnPose(**record);
}

void RigidBody::OnEnable() {
    Physics().Join(*this);
}

void RigidBody::OnDisable() {
    if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
}

void RigidBody::OnMoved() {
    if (*record) Physics().MarkMoved(**record);
}

void RigidBody::OnReparented() {
    // A body's shape takes in colliders of its descendants, so a new parent can change whose shape
    // they belong to as well as the pose.
    if (!*record) return;
    Physics().MarkHierarchy();
    Physics().MarkMoved(**record);
}

void RigidBody::SetMass(float kilograms) {
    if (mass == kilograms) return;
    mass = kilograms;
    if (*record) Physics().MarkMass(**record);
}

void RigidBody::SetUsesGravity(bool on) {
    if (usesGravity == on) return;
    usesGravity = on;
    if (*record) Physics().MarkMode(**record);
}

void RigidBody::SetKinematic(bool on) {
    if (kinematic == on) return;
    kinematic = on;
    if (*record) Physics().MarkMode(**record);
}

void RigidBody::SetFrozen(Freeze locks) {
    if (frozen == locks) return;
    frozen = locks;
    if (*record) Physics().MarkMode(**record);
}

Vec3 RigidBody::CenterOfMass() const {
    if (!*record) return centerOfMass.value_or(Vec3());
    // The setters only mark the record, so pending changes have to be worked in before the value
    // is read.
    Physics().Flush();
    return (*record)->CenterOfMass;
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    centerOfMass = local;
    // Bullet keeps a body's origin at its centre of mass, so a new centre makes the shape stale
    // too; a new inertia tensor needs only the mass mark.
    if (!*record) return;
    (*record)->ShapeStale = true;
    Physics().MarkMass(**record);
}

void RigidBody::ResetCenterOfMass() {
    centerOfMass.reset();
    if (!*record) return;
    (*record)->ShapeStale = true;
    Physics().MarkMass(**record);
}

Vec3 RigidBody::WorldCenterOfMass() const {
    return GetTransform().PointToWorld(CenterOfMass());
}

Vec3 RigidBody::InertiaTensor() const {
    if (!*record) return inertiaTensor.value_or(Vec3(1));
    Physics().Flush();
    return (*record)->Inertia;
}

void RigidBody::SetInertiaTensor(Vec3 diagonal) {
    inertiaTensor = diagonal;
    if (*record) Physics().MarkMass(**record);
}

void RigidBody::ResetInertiaTensor() {
    inertiaTensor.reset();
    if (*record) Physics().MarkMass(**record);
}

Vec3 RigidBody::Velocity() const {
    if (!*record || !(*record)->Body) return restingVelocity;
    return FromBullet((*record)->Body->getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 metresPerSecond) {
    // A record may exist without a Bullet body, so both are tested before the write goes to the
    // simulation.
    if (!*record || !(*record)->Body) {
        restingVelocity = metresPerSecond;
        return;
    }
    btRigidBody& body = *(*record)->Body;
    if (kinematic) return;
    body.setLinearVelocity(ToBullet(metresPerSecond));
    // Setting the velocity does not wake a Bullet body by itself. A zero velocity leaves a
    // sleeping one asleep.
    if (metresPerSecond != Vec3()) body.activate(true);
}

Vec3 RigidBody::AngularVelocity() const {
    if (!*record || !(*record)->Body) return restingAngularVelocity;
    return FromBullet((*record)->Body->getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!*record || !(*record)->Body) {
        restingAngularVelocity = radiansPerSecond;
        return;
    }
    btRigidBody& body = *(*record)->Body;
    if (kinematic) return;
    body.setAngularVelocity(ToBullet(radiansPerSecond));
    if (radiansPerSecond != Vec3()) body.activate(true);
}

Vec3 RigidBody::PointVelocity(Vec3 point) const {
    // Spin adds its cross product with the arm from the centre of mass: 2 radians per second about
    // Z, at a point 1 metre along X, adds 2 metres per second along Y.
    return Velocity() + Cross(AngularVelocity(), point - WorldCenterOfMass());
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    // Without a record the force is dropped, not kept for later. A single NaN or infinity would
    // spoil the whole queued sum, so it is refused here.
    if (!*record || kinematic || !IsFinite(force)) return;
    QueuedForces& queued = (*record)->Queued;
    Queue(queued.Impulse, queued.VelocityChange, force, mode);
    queued.Any = true;
}

void RigidBody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(GetTransform().DirectionToWorld(localForce), mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    const Vec3 arm = point - WorldCenterOfMass();
    // `AddTorque` would take the mass-free modes as plain changes of spin, ignoring the inertia.
    // They are therefore turned into real torques: with mass 2, a velocity change of 3 at a
    // perpendicular arm of 1 becomes an angular impulse of 6.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        AddTorque(Cross(arm, force), mode);
    } else {
        // A velocity change at a point turns the body as the same impulse per kilogram would.
        AddTorque(Cross(arm, force) * mass, mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!*record || kinematic || !IsFinite(torque)) return;
    QueuedForces& queued = (*record)->Queued;
    Queue(queued.AngularImpulse, queued.AngularVelocityChange, torque, mode);
    queued.Any = true;
}

void RigidBody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(GetTransform().DirectionToWorld(localTorque), mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float upwards, ForceMode mode) {
    const Vec3 target = WorldCenterOfMass();
    // Only the direction uses the lowered origin; the distance, and so the fading, is measured
    // from the true centre.
    const Vec3 origin = centre - Axis::Up * upwards;
    const float distance = Distance(target, centre);
    if (radius > 0 && distance > radius) return;
    // Force 100 with radius 10 at distance 4 gives 60. A radius of zero or less means full
    // strength at any distance, and also avoids dividing by zero.
    const float strength = radius > 0 ? force * (1 - distance / radius) : force;
    const Vec3 direction = Normalized(target - origin);
    AddForce((direction == Vec3() ? Axis::Up : direction) * strength, mode);
}

void RigidBody::MovePosition(Vec3 position) {
    // The target is used only for a kinematic body with a record; otherwise the transform is
    // written at once.
    if (!kinematic || !*record) {
        SetPosition(position);
        return;
    }
    (*record)->KinematicTargetPosition = position;
    Physics().MarkMoved(**record);
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!kinematic || !*record) {
        SetRotation(rotation);
        return;
    }
    (*record)->KinematicTargetRotation = rotation;
    Physics().MarkMoved(**record);
}

bool RigidBody::IsSleeping() const {
    // A body that is outside the world or has no Bullet body counts as not sleeping.
    return *record && (*record)->Body && (*record)->InWorld && !(*record)->Body->isActive();
}

void RigidBody::WakeUp() {
    if (*record && (*record)->Body && !kinematic) (*record)->Body->activate(true);
}

void RigidBody::Sleep() {
    if (!*record || !(*record)->Body || kinematic) return;
    btRigidBody& body = *(*record)->Body;
    // Velocities are cleared first, or the body would carry on with its old motion when woken.
    // Forces already queued stay in the queue.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

}  // namespace Engine
