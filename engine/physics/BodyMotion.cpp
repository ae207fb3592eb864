#include "engine/physics/PhysicsWorld.h"

// How a body's settings and queued forces reach the library.

namespace Engine {

namespace {

/// The largest share of a fast body's mass that a moving body may have and still be pushed out of its way.
constexpr float PushedShare = 0.25f;

/// The first solid thing that a fast body's inner sphere meets on its way, ignoring what it moves away from.
struct SweepBlock final : btCollisionWorld::ClosestConvexResultCallback {
    SweepBlock(const PhysicsWorld& physics, const BodyRecord& own, const btVector3& from, const btVector3& to,
               float radius)
        : ClosestConvexResultCallback(from, to), physics(physics), own(own), shallow(radius / 2) {}

    /// Bodies joined without collision, such as the limbs of a ragdoll, do not block each other either. A body that
    /// moves and weighs a small share of this one is pushed aside by the solver, not a wall: a car is not stopped dead
    /// by a man it runs down.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Proxy* other = PhysicsWorld::ProxyOf(object);
        if (!other || other->Trigger || !physics.ProxiesMayTouch(own.OwnProxy, *other)) return false;
        if (const BodyRecord* body = other->Body; body && body != &own && !body->Owner->IsKinematic() &&
                                                  body->Owner->Mass() < own.Owner->Mass() * PushedShare) {
            return false;
        }
        return own.Body->checkCollideWith(object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A move that goes into a surface by less than half the ball cannot pass through it, and the solver meets it
        // in the next step; stopped here, a body sliding fast along the ground would be held where it lay.
        if (-normal.dot(m_convexToWorld - m_convexFromWorld) < shallow) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const PhysicsWorld& physics;
    const BodyRecord& own;
    const float shallow;  ///< Metres.
};

}  // namespace

btVector3 PhysicsWorld::LockSpin(const BodyRecord& record, btVector3 spin) const {
    const Freeze frozen = record.Owner->Frozen() & Freeze::Rotation;
    if (!Any(frozen)) return spin;
    const btMatrix3x3& basis = record.Body->getWorldTransform().getBasis();
    btVector3 local = spin * basis;
    if (Any(frozen & Freeze::RotationX)) local.setX(0);
    if (Any(frozen & Freeze::RotationY)) local.setY(0);
    if (Any(frozen & Freeze::RotationZ)) local.setZ(0);
    return basis * local;
}

void PhysicsWorld::SweepFastMove(BodyRecord& record) {
    btRigidBody& body = *record.Body;
    const btVector3 offset = body.getWorldTransform().getBasis() * record.SweepOffset;
    const btVector3 from = ToBullet(record.CenterBeforeSolve) + offset;
    const btVector3 to = body.getCenterOfMassPosition() + offset;
    const float radius = record.SweepRadius;
    if ((to - from).length2() < Square(radius * 0.6f) || record.OwnProxy.Layers == 0) return;
    btSphereShape sphere(radius);
    SweepBlock block(*this, record, from, to, radius);
    const btQuaternion turn = body.getWorldTransform().getRotation();
    world->convexSweepTest(&sphere, btTransform(turn, from), btTransform(turn, to), block);
    if (!block.hasHit()) return;
    // Stop where the sphere touched, without the speed into the surface: the body may stop a little short of it, and
    // a contact that would take that speed away is only found once the two touch. Kept, the speed would carry the body
    // past the surface in every later step, to be stopped short again, hovering and ever faster.
    btTransform pose = body.getWorldTransform();
    pose.setOrigin(from.lerp(to, block.m_closestHitFraction) - offset);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    const btVector3 velocity = body.getLinearVelocity();
    const btScalar into = velocity.dot(block.m_hitNormalWorld);
    if (into < 0) body.setLinearVelocity(velocity - block.m_hitNormalWorld * into);
    world->updateSingleAabb(&body);
}

void PhysicsWorld::ApplyMode(BodyRecord& record) {
    record.ModeStale = false;
    btRigidBody& body = *record.Body;
    const RigidBody& owner = *record.Owner;
    // No gyroscopic term: it fights rotation locks and the game expects none.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (owner.IsKinematic()) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setGravity(btVector3(0, 0, 0));
        body.forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    // A rotation lock about a local axis is an endless moment of inertia about it.
    Vec3 inertia = glm::max(record.Inertia, Vec3(1e-6f));
    const Freeze frozen = owner.Frozen();
    if (Any(frozen & Freeze::RotationX)) inertia.x = 0;
    if (Any(frozen & Freeze::RotationY)) inertia.y = 0;
    if (Any(frozen & Freeze::RotationZ)) inertia.z = 0;
    body.setMassProps(std::max(owner.Mass(), 1e-4f), ToBullet(inertia));
    body.updateInertiaTensor();
    body.setGravity(owner.UsesGravity() ? ToBullet(gravity) : btVector3(0, 0, 0));
    body.setLinearFactor(btVector3(Any(frozen & Freeze::PositionX) ? 0 : 1, Any(frozen & Freeze::PositionY) ? 0 : 1,
                                   Any(frozen & Freeze::PositionZ) ? 0 : 1));
    body.setAngularVelocity(LockSpin(record, body.getAngularVelocity()));
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
}

void PhysicsWorld::ApplyQueuedForces(BodyRecord& record) {
    btRigidBody& body = *record.Body;
    QueuedForces& queued = record.Queued;
    if (queued.Any) {
        body.activate(true);
        const btVector3 factor = body.getLinearFactor();
        btVector3 velocity = body.getLinearVelocity();
        velocity += (ToBullet(queued.Impulse) * body.getInvMass() + ToBullet(queued.VelocityChange)) * factor;
        btVector3 spin = body.getAngularVelocity();
        spin += body.getInvInertiaTensorWorld() * ToBullet(queued.AngularImpulse);
        spin += LockSpin(record, ToBullet(queued.AngularVelocityChange));
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(spin);
        queued = {};
    }
    if (!body.isActive()) return;
    const RigidBody& owner = *record.Owner;
    const float dt = Time::PhysicsStep;
    body.setLinearVelocity(body.getLinearVelocity() * std::max(0.0f, 1 - owner.Drag() * dt));
    btVector3 spin = body.getAngularVelocity() * std::max(0.0f, 1 - owner.AngularDrag() * dt);
    if (spin.length() > owner.MaxAngularVelocity()) spin *= owner.MaxAngularVelocity() / spin.length();
    body.setAngularVelocity(spin);
}

}  // namespace Engine
