#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/PhysicsWorld.h"

// How colliders become the library's shapes, and how a body's mass spreads over them.

namespace Engine {

namespace {

constexpr float DefaultMargin = 0.04f;

/// How far a shape's bounds reach past it: as far as the library keeps a contact. A body's colliders meet the world
/// as children of one compound shape, and the library drops a child's contacts, with their warm-started impulses, the
/// moment its bounds stop overlapping the other's; a box resting a hair above the floor would lose it for a step and
/// drop, over and over, and a pile of bodies would never settle.
void Pad(btVector3& min, btVector3& max) {
    const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    min -= pad;
    max += pad;
}

template <class Shape>
class Padded : public Shape {
public:
    using Shape::Shape;

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        Shape::getAabb(pose, min, max);
        Pad(min, max);
    }
};

class PaddedBox : public btBoxShape {
public:
    using btBoxShape::btBoxShape;

    void getAabb(const btTransform& pose, btVector3& min, btVector3& max) const override {
        btBoxShape::getAabb(pose, min, max);
        Pad(min, max);
    }

    /// As the library's, with the plane cleared first.
    void getPlane(btVector3& normal, btVector3& support, int index) const override {
        btVector4 plane(0, 0, 0, 0);
        getPlaneEquation(plane, index);
        normal = btVector3(plane.getX(), plane.getY(), plane.getZ());
        support = localGetSupportingVertex(-normal);
    }
};

float LargestOf(Vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// A thin box keeps its size: its margin shrinks with it.
std::unique_ptr<btCollisionShape> MakeBox(Vec3 halfSize, float& volume) {
    halfSize = glm::max(glm::abs(halfSize), Vec3(0.001f));
    auto shape = std::make_unique<PaddedBox>(ToBullet(halfSize));
    shape->setMargin(std::min(DefaultMargin, 0.2f * std::min({halfSize.x, halfSize.y, halfSize.z})));
    volume = 8 * halfSize.x * halfSize.y * halfSize.z;
    return shape;
}

std::unique_ptr<btCollisionShape> MakeCapsule(const CapsuleCollider& capsule, Vec3 scale, float& volume) {
    const int axis = static_cast<int>(capsule.Direction());
    const float along = std::abs(scale[axis]);
    const float across = std::max(std::abs(scale[(axis + 1) % 3]), std::abs(scale[(axis + 2) % 3]));
    const float radius = std::max(0.001f, capsule.Radius() * across);
    const float length = std::max(0.0f, capsule.Height() * along - 2 * radius);
    volume = Pi * radius * radius * length + 4.0f / 3 * Pi * radius * radius * radius;
    switch (capsule.Direction()) {
        case CapsuleAxis::X: return std::make_unique<Padded<btCapsuleShapeX>>(radius, length);
        case CapsuleAxis::Y: return std::make_unique<Padded<btCapsuleShape>>(radius, length);
        case CapsuleAxis::Z: return std::make_unique<Padded<btCapsuleShapeZ>>(radius, length);
    }
    return nullptr;
}

}  // namespace

void PhysicsWorld::BuildShape(ColliderRecord& record) {
    record.ShapeStale = false;
    const Collider& collider = *record.Owner;
    const Vec3 scale = collider.GetTransform().Scale();
    record.Scale = scale;
    Vec3 center;
    std::unique_ptr<btCollisionShape> shape;
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        center = box->Center() * scale;
        shape = MakeBox(box->Size() * scale / 2.0f, record.Volume);
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        center = sphere->Center() * scale;
        const float radius = std::max(0.001f, sphere->Radius() * LargestOf(scale));
        shape = std::make_unique<Padded<btSphereShape>>(radius);
        record.Volume = 4.0f / 3 * Pi * radius * radius * radius;
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        center = capsule->Center() * scale;
        shape = MakeCapsule(*capsule, scale, record.Volume);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        record.Volume = 0;
        record.Mesh = mesh->Mesh();
        if (record.Mesh && record.Mesh->Indices.size() >= 3) {
            auto triangles = std::make_unique<btTriangleMesh>();
            const auto& vertices = record.Mesh->Vertices;
            const auto& indices = record.Mesh->Indices;
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                triangles->addTriangle(ToBullet(vertices.at(indices[i]) * scale),
                                       ToBullet(vertices.at(indices[i + 1]) * scale),
                                       ToBullet(vertices.at(indices[i + 2]) * scale), false);
            }
            auto meshShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            auto edges = std::make_unique<btTriangleInfoMap>();
            btGenerateInternalEdgeInfo(meshShape.get(), edges.get());
            record.Triangles = std::move(triangles);
            record.EdgeInfo = std::move(edges);
            shape = std::move(meshShape);
        }
    }
    record.ShapeInObject = btTransform(btQuaternion::getIdentity(), ToBullet(center));
    if (shape) shape->setUserPointer(&record);
    if (record.Object) RemoveObject(record);
    if (record.Body && !record.Owner->IsTrigger()) {
        record.Body->ShapeStale = true;
        bodiesStale = true;
    }
    // The old shape may still be a child of the body's shape until that is rebuilt.
    if (record.Body && record.Shape && record.Body->Shape) {
        record.Body->Shape->removeChildShape(record.Shape.get());
    }
    record.Shape = std::move(shape);
    MarkPlace(record);
}

void PhysicsWorld::ComputeMass(BodyRecord& record) {
    record.MassStale = false;
    record.ModeStale = true;
    const RigidBody& owner = *record.Owner;
    const float mass = std::max(owner.Mass(), 1e-4f);
    float volume = 0;
    Vec3 weighted;
    for (const ColliderRecord* collider : record.Colliders) {
        volume += collider->Volume;
        weighted += FromBullet(collider->InBody.getOrigin()) * collider->Volume;
    }
    const Vec3 computedCenter = volume > 0 ? weighted / volume : Vec3();
    record.CenterOfMass = owner.centerOfMass.value_or(computedCenter);
    if (owner.inertiaTensor) {
        record.Inertia = *owner.inertiaTensor;
        return;
    }
    if (volume <= 0) {
        record.Inertia = Vec3(0.1f * mass);
        return;
    }
    // Each collider's share of the mass, turned into the body's axes and moved to its centre.
    btMatrix3x3 total(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (const ColliderRecord* collider : record.Colliders) {
        const float share = mass * collider->Volume / volume;
        btVector3 own;
        collider->Shape->calculateLocalInertia(share, own);
        const btMatrix3x3& turn = collider->InBody.getBasis();
        const btMatrix3x3 diagonal(own.x(), 0, 0, 0, own.y(), 0, 0, 0, own.z());
        const btVector3 offset = collider->InBody.getOrigin() - ToBullet(record.CenterOfMass);
        const btMatrix3x3 shift(
            offset.dot(offset) - offset.x() * offset.x(), -offset.x() * offset.y(), -offset.x() * offset.z(),
            -offset.y() * offset.x(), offset.dot(offset) - offset.y() * offset.y(), -offset.y() * offset.z(),
            -offset.z() * offset.x(), -offset.z() * offset.y(), offset.dot(offset) - offset.z() * offset.z());
        const btMatrix3x3 part = turn * diagonal * turn.transpose();
        for (int row = 0; row < 3; ++row) total[row] += part[row] + shift[row] * share;
    }
    record.Inertia = Vec3(total[0][0], total[1][1], total[2][2]);
}

}  // namespace Engine
