#pragma once

// The simulation behind the physics components. Only the physics sources include this header: it is where the library
// shows.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Contact.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

struct btTriangleInfoMap;

namespace Engine {

class Joint;
class StepWorld;
struct BodyRecord;
struct Grip;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// What a collision object in the library stands for; its user pointer points at one.
struct Proxy {
    BodyRecord* Body = nullptr;            ///< The body it moves with, if any.
    struct ColliderRecord* Own = nullptr;  ///< Set when the object is a single collider's own.
    std::uint32_t Layers = 0;              ///< A bit for the layer of each collider in it.
    bool Trigger = false;
};

/// A running collider's share of the simulation.
struct ColliderRecord {
    Collider* Owner = nullptr;
    BodyRecord* Body = nullptr;  ///< None while static.
    std::unique_ptr<btCollisionShape> Shape;
    std::unique_ptr<btTriangleMesh> Triangles;  ///< Mesh colliders only.
    std::unique_ptr<btTriangleInfoMap> EdgeInfo;
    std::shared_ptr<const CollisionMesh> Mesh;
    /// Static colliders and triggers have an object of their own; the rest are children of their body's shape.
    std::unique_ptr<btCollisionObject> Object;
    Proxy OwnProxy;
    btTransform ShapeInObject;  ///< From the shape's frame to its object's, scale left out.
    btTransform InBody;         ///< From the shape's frame to its body object's.
    Vec3 Scale{1};              ///< The object's, which the shape's size includes.
    int Layer = 0;
    float Volume = 0;  ///< Cubic metres, for sharing out the body's mass.
    bool ShapeStale = true;
    bool PlaceStale = true;
    bool MaterialStale = false;
    bool Listed = false;   ///< In the list of colliders to refresh.
    std::size_t Slot = 0;  ///< Its place in the world's list, so that leaving costs the same in any city.
};

/// Forces wait here until the solver step.
struct QueuedForces {
    Vec3 Impulse;         ///< Newton seconds.
    Vec3 VelocityChange;  ///< Metres per second.
    Vec3 AngularImpulse;  ///< Newton metre seconds.
    Vec3 AngularVelocityChange;
    bool Any = false;
};

struct BodyRecord {
    RigidBody* Owner = nullptr;
    std::unique_ptr<btCompoundShape> Shape;
    std::unique_ptr<btRigidBody> Body;
    Proxy OwnProxy;
    std::vector<ColliderRecord*> Colliders;
    std::vector<WheelRecord*> Wheels;
    Vec3 CenterOfMass;  ///< Local space of the object.
    Vec3 Inertia{1};    ///< Diagonal, about the centre of mass.
    QueuedForces Queued;
    Vec3 VelocityBeforeSolve, SpinBeforeSolve, CenterBeforeSolve;
    /// The pose that the simulation last wrote or read, so that other writes are seen as teleports.
    Vec3 KnownPosition;
    Quat KnownRotation;
    /// The poses around the latest step, for drawing in between.
    Vec3 PreviousPosition, CurrentPosition;
    Quat PreviousRotation, CurrentRotation;
    std::optional<Vec3> KinematicTargetPosition;
    std::optional<Quat> KinematicTargetRotation;
    float SweepRadius = 0;  ///< Metres: a sphere that fits inside the body, swept along fast moves.
    /// Where that sphere sits, from the centre of mass in the body's axes: the middle of its shapes, so that a low
    /// centre of mass does not put the sphere into the ground.
    btVector3 SweepOffset{0, 0, 0};
    int Depth = 0;  ///< Ancestors, so that parents are written before their children.
    bool InWorld = false;
    bool ShapeStale = true;  ///< Colliders joined or left, or changed size.
    bool MassStale = true;
    bool ModeStale = true;  ///< Kinematic, gravity or locks changed.
    bool Moved = false;     ///< Its transform may have been written.
    bool Drawn = false;     ///< The transform holds an interpolated pose.
};

struct WheelRecord {
    WheelCollider* Owner = nullptr;
    BodyRecord* Body = nullptr;
    bool Grounded = false;
    float Spin = 0;       ///< Radians per second.
    float SpinAngle = 0;  ///< Radians, for the pose.
    float Travel = 0;     ///< Metres from the top down to the wheel's centre.
    WheelHit Hit;
    btRigidBody* GroundBody = nullptr;  ///< A dynamic body under the tyre in the current step.
    Vec3 Position;
    Quat Rotation;
};

struct JointRecord {
    Joint* Owner = nullptr;
    std::unique_ptr<btTypedConstraint> Constraint;
    BodyRecord* Own = nullptr;
    BodyRecord* Connected = nullptr;
    bool Stale = true;
};

/// The physics of the current world: it owns the library's world and every record, and runs the fixed steps.
/// Where a ray first enters a box collider, in world space. The library's ray against a box converges loosely: it
/// lands centimetres off a long box, and a short ray over a large one can miss it altogether.
struct BoxEntry {
    float Distance;  ///< Metres along the direction.
    Vec3 Normal;
};
/// None when the ray misses the box or starts inside it.
std::optional<BoxEntry> RayIntoBox(const ColliderRecord& box, Vec3 origin, Vec3 direction, float length);

class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Solve() override;
    void PrepareToDraw() override;
    /// Where `PrepareToDraw` puts the body this frame.
    std::pair<Vec3, Quat> DrawnPose(const BodyRecord& record) const;
    void EndFrame() override;

    // From the components.
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Reattach(Collider& collider);
    void MarkShape(ColliderRecord& record);
    void MarkPlace(ColliderRecord& record);
    void MarkMaterial(ColliderRecord& record);
    void Join(RigidBody& body);
    void Leave(RigidBody& body);
    void MarkMoved(BodyRecord& record);
    void MarkMass(BodyRecord& record);
    void MarkMode(BodyRecord& record);
    void MarkHierarchy();
    void Join(WheelCollider& wheel);
    void Leave(WheelCollider& wheel);
    void Join(Joint& joint);
    void Leave(Joint& joint);
    void MarkJoint(JointRecord& record);

    /// Brings the library up to date with every change since the last call. Queries call it first.
    void Flush();

    Vec3 Gravity() const { return gravity; }
    void SetGravity(Vec3 value);
    std::uint32_t CollisionMask(int layer) const { return layerMasks[layer & 31]; }
    void SetLayersCollide(int a, int b, bool collide);

    btCollisionWorld& Library() { return *world; }

    /// The collider that a part of a collision object stands for: a child of a body's shape, or its own shape.
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
    static const Proxy* ProxyOf(const btCollisionObject* object) {
        return static_cast<const Proxy*>(object->getUserPointer());
    }
    bool ProxiesMayTouch(const Proxy& a, const Proxy& b) const;
    bool LayersTouch(int a, int b) const { return (layerMasks[a & 31] >> (b & 31) & 1) != 0; }

    /// The body that a collider joins: the nearest running one on its object or above.
    static RigidBody* BodyAbove(const Component& member);

private:
    struct Touch;
    class Filter;

    void FlushBodies();
    void FlushColliders();
    void FlushJoints();
    void BuildShape(ColliderRecord& record);
    void PlaceCollider(ColliderRecord& record);
    void AddObject(ColliderRecord& record);
    void RemoveObject(ColliderRecord& record);
    void AddBody(BodyRecord& record);
    void RemoveBody(BodyRecord& record);
    void RebuildBodyShape(BodyRecord& record);
    void ComputeMass(BodyRecord& record);
    void ApplyMode(BodyRecord& record);
    void ReadPose(BodyRecord& record);
    void RefreshMaterials();
    btVector3 LockSpin(const BodyRecord& record, btVector3 spin) const;
    void SortBodies();

    void ApplyQueuedForces(BodyRecord& record);
    void FindWheelBodies();
    void SolveWheels(BodyRecord& record);
    void FindGroundBelow(const BodyRecord& record);
    bool SenseGround(const BodyRecord& record, WheelRecord& wheel);
    float Suspend(BodyRecord& record, WheelRecord& wheel, const btVector3& arm, const btVector3& groundArm);
    void ApplyGrip(BodyRecord& record, Grip& grip, bool measure);
    void PoseWheel(WheelRecord& wheel);
    void WriteBodyPoses();
    void ProjectJoints();
    void AfterStep(BodyRecord& record);
    void SweepFastMove(BodyRecord& record);
    void ReportTouches();

    void DropJoints(BodyRecord& record);
    StepWorld& Steps();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<Filter> filter;

    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;  ///< Parents before children.
    std::vector<std::unique_ptr<WheelRecord>> wheels;
    std::vector<std::unique_ptr<JointRecord>> joints;
    std::vector<ColliderRecord*> staleColliders;
    std::vector<Collider*> reattaching;
    std::vector<ColliderRecord*> refreshedMaterials;
    std::vector<BodyRecord*> drawn;
    /// The leaves of the broad phase that the rays of one body's wheels may meet, in the order a ray visits them.
    std::vector<const btDbvtNode*> groundBelow;

    std::vector<Touch> touches, previousTouches;
    std::vector<ContactPoint> points;

    std::array<std::uint32_t, 32> layerMasks;
    Vec3 gravity{0, -9.81f, 0};
    bool bodiesStale = false;
    bool hierarchyStale = false;
    bool jointsStale = false;
    bool refilterAll = false;
    bool stepping = false;
};

}  // namespace Engine
