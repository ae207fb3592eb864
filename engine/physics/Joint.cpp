/*
 * Keeps a Bullet constraint in step with each enabled joint. Join makes a JointRecord that
 * `joints` owns and the component points to, but no constraint yet. Changes only set flags, and
 * FlushJoints later finds the bodies on both sides and builds what is absent or stale. The world
 * holds plain pointers to constraints, so each one is removed from it before its record lets it
 * go.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

/// Limits that give a little and do not bounce, so that a limb resting against one comes to rest.
constexpr float LimitSoftness = 0.9f;
constexpr float LimitBias = 0.3f;
constexpr float LimitRelaxation = 0.3f;

/// A frame whose x axis is `primary`, with y as near to `secondary` as it can be.
btMatrix3x3 FrameAlong(Vec3 primary, Vec3 secondary) {
    const Vec3 x = Normalized(primary) == Vec3() ? Axis::Right : Normalized(primary);
    // Takes away the part of `secondary` that lies along x: with x = (1, 0, 0), a secondary of (1,
    // 1, 0) leaves (0, 1, 0). If the two are parallel nothing is left, and the next line picks
    // some perpendicular.
    Vec3 y = Normalized(secondary - x * Dot(secondary, x));
    if (y == Vec3()) y = AnyPerpendicular(x);
    const Vec3 z = Cross(x, y);
    // The constructor takes rows, so this order puts the three axes in the columns, and the matrix
    // turns frame coordinates into those of the outer space.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// Bullet measures constraint frames from the centre of mass, the frames here from the object's
// origin. With the centre at (0, 1, 0), a frame at the origin becomes (0, -1, 0).
btTransform FromCenter(const BodyRecord& body) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(-body.CenterOfMass));
}

}  // namespace

Joint::~Joint() {
    if (*record) {
        if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
    }
}

void Joint::OnEnable() {
    World::Get<PhysicsWorld>().Join(*this);
}

void Joint::OnDisable() {
    // Leave clears the component's pointer, so the destructor finds no record after this and does
    // not leave twice.
    if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
}

void Joint::Reconfigure() {
    if (*record) World::Get<PhysicsWorld>().MarkJoint(**record);
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    usesLimits = true;
    minAngle = minDegrees;
    maxAngle = maxDegrees;
    Reconfigure();
}

void HingeJoint::RemoveLimits() {
    usesLimits = false;
    Reconfigure();
}

void RagdollJoint::SetTwistLimits(float lowDegrees, float highDegrees) {
    lowTwist = lowDegrees;
    highTwist = highDegrees;
    Reconfigure();
}

void RagdollJoint::SetSwingLimits(float aboutSwingAxis, float aboutThirdAxis) {
    firstSwing = aboutSwingAxis;
    secondSwing = aboutThirdAxis;
    Reconfigure();
}

void PhysicsWorld::Join(Joint& joint) {
    // Each record is allocated on its own, so the pointer kept in the joint stays valid when the
    // vector grows.
    auto& record = *joints.emplace_back(std::make_unique<JointRecord>());
    record.Owner = &joint;
    *joint.record = &record;
    jointsStale = true;
}

void PhysicsWorld::Leave(Joint& joint) {
    JointRecord* record = *joint.record;
    if (!record) return;
    if (record->Constraint) world->removeConstraint(record->Constraint.get());
    *joint.record = nullptr;
    std::erase_if(joints, [&](const auto& owned) { return owned.get() == record; });
}

void PhysicsWorld::MarkJoint(JointRecord& record) {
    // This flag forces one joint to be rebuilt; `jointsStale` tells that a pass over the joints is
    // due. Several setters in a row still cost one rebuild.
    record.Stale = true;
    jointsStale = true;
}

void PhysicsWorld::DropJoints(BodyRecord& body) {
    for (auto& joint : joints) {
        if (joint->Own != &body && joint->Connected != &body) continue;
        if (joint->Constraint) world->removeConstraint(joint->Constraint.get());
        joint->Constraint.reset();
        // Both sides are forgotten even if only one matched, but the record stays, so a later
        // FlushJoints can look the bodies up again.
        joint->Own = joint->Connected = nullptr;
        joint->Stale = true;
    }
    jointsStale = true;
}

void PhysicsWorld::FlushJoints() {
    jointsStale = false;
    for (auto& owned : joints) {
        JointRecord& record = *owned;
        Joint& joint = *record.Owner;
        RigidBody* ownBody = BodyAbove(joint);
        BodyRecord* own = ownBody ? *ownBody->record : nullptr;
        RigidBody* connectedBody = joint.ConnectedBody.Get();
        BodyRecord* connected = connectedBody && connectedBody->IsRunning() ? *connectedBody->record : nullptr;
        // A joint without a constraint never stops here, so one that had to wait for a body is
        // tried again in each pass.
        if (!record.Stale && record.Constraint && own == record.Own && connected == record.Connected) continue;
        if (record.Constraint) world->removeConstraint(record.Constraint.get());
        record.Constraint.reset();
        record.Own = own;
        record.Connected = connected;
        record.Stale = false;
        // `connected` is null both for a joint tied to the world and for one whose body is not
        // running. Without this test the second kind would be pinned to the world.
        const bool waiting = joint.ConnectedBody && !(connected && connected->InWorld);
        if (!own || !own->InWorld || waiting || own == connected) continue;

        // The joint's frame in its object, then where the connected side held it when first seen.
        const Transform& transform = joint.GetTransform();
        const Vec3 secondary = dynamic_cast<RagdollJoint*>(&joint) ? static_cast<RagdollJoint&>(joint).SwingAxis
                                                                   : AnyPerpendicular(joint.Axis);
        // The poses below carry no scale, so the anchor is scaled here: 1 m along an axis scaled
        // by 2 lies 2 m out.
        const btTransform inObject(FrameAlong(joint.Axis, secondary), ToBullet(joint.Anchor * transform.Scale()));
        const btTransform ownPose = ToBullet(own->Owner->Position(), own->Owner->Rotation());
        // The joint's object need not be the body's own, so its frame goes out to world space and
        // back into the body's object.
        const btTransform inOwn = ownPose.inverseTimes(ToBullet(transform.Position(), transform.Rotation()) * inObject);
        // Taken once and then reused by every rebuild; taking it again each time would make
        // whatever pose the bodies have drifted to the new rest pose.
        if (!joint.rest.Taken) {
            const btTransform worldFrame = ownPose * inOwn;
            const btTransform held =
                connected
                    ? ToBullet(connected->Owner->Position(), connected->Owner->Rotation()).inverseTimes(worldFrame)
                    : worldFrame;
            joint.rest = {true, FromBullet(held.getOrigin()), FromBullet(held.getRotation())};
        }
        const btTransform heldFrame = ToBullet(joint.rest.ConnectedAnchor, joint.rest.ConnectedRotation);
        btTransform frameA = FromCenter(*own) * inOwn;
        // With no connected body the held frame is already in world space, and the library's fixed
        // body stands in for the other side.
        const btTransform frameB = connected ? FromCenter(*connected) * heldFrame : heldFrame;
        btRigidBody& bodyB = connected ? *connected->Body : btTypedConstraint::getFixedBody();

        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            // The library turns hinges about the frame's z axis.
            const btTransform toZ(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
            // Multiplying on the right turns the frame about its own origin, which lays its z axis
            // along the old x, the joint's axis. Both sides need the same turn, or the hinge would
            // start out bent.
            auto constraint = std::make_unique<btHingeConstraint>(*own->Body, bodyB, frameA * toZ, frameB * toZ);
            if (hinge->UsesLimits()) {
                // The hinge's angle runs the other way here, so the limits change sign and also
                // places: -10 to 60 degrees is passed as -60 to 10.
                constraint->setLimit(-Radians(hinge->MaxAngle()), -Radians(hinge->MinAngle()), LimitSoftness, LimitBias,
                                     LimitRelaxation);
            }
            record.Constraint = std::move(constraint);
        } else if (auto* ragdoll = dynamic_cast<RagdollJoint*>(&joint)) {
            // The library's twist limit is symmetric, so frame A is turned to the middle of the
            // range and half the span is allowed each way. The defaults of -20 and 70 give a
            // middle of 25 and a span of 45 either side.
            const float middle = Radians(ragdoll->LowTwist() + ragdoll->HighTwist()) / 2;
            frameA = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), middle));
            auto constraint = std::make_unique<btConeTwistConstraint>(*own->Body, bodyB, frameA, frameB);
            // The library takes the swing about z first and then the one about y. Since y follows
            // SwingAxis, the second swing is passed first.
            constraint->setLimit(Radians(ragdoll->SecondSwing()), Radians(ragdoll->FirstSwing()),
                                 Radians(ragdoll->HighTwist() - ragdoll->LowTwist()) / 2);
            record.Constraint = std::move(constraint);
        }
        // The library's flag turns collision between the two bodies off, hence the negation.
        if (record.Constraint) world->addConstraint(record.Constraint.get(), !joint.CollideConnected);
    }
}

}  // namespace Engine
