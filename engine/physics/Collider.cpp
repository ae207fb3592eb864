/*
 * Passes what happens to a collider on to the world's PhysicsWorld. A set `record` means that
 * physics holds the collider, and most functions do nothing there without one. Setters store the
 * new value first and then only mark the record, whereas a change of layer or trigger makes the
 * collider leave and join again. AttachedBody and WorldBounds call Flush before they read the
 * record.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

PhysicsWorld* Physics() {
    return World::Find<PhysicsWorld>();
}

}  // namespace

Collider::~Collider() {
    if (*record) {
        if (PhysicsWorld* physics = Physics()) physics->Leave(*this);
    }
}

void Collider::OnEnable() {
    World::Get<PhysicsWorld>().Join(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = Physics()) physics->Leave(*this);
}

void Collider::OnMoved() {
    if (*record) Physics()->MarkPlace(**record);
}

void Collider::OnReparented() {
    if (*record) Physics()->Reattach(*this);
}

void Collider::OnLayerChanged() {
    if (!*record) return;
    // Joining again sorts it into the pairs that its new layer allows.
    Physics()->Leave(*this);
    Physics()->Join(*this);
}

void Collider::SetTrigger(bool on) {
    if (on == trigger) return;
    trigger = on;
    // While the collider is not joined the flag is only stored. Going on to Join here would enter
    // a disabled collider into physics.
    if (!*record) return;
    Physics()->Leave(*this);
    Physics()->Join(*this);
}

void Collider::SetMaterial(const PhysicMaterial& newMaterial) {
    if (newMaterial == material) return;
    material = newMaterial;
    if (*record) Physics()->MarkMaterial(**record);
}

Ref<RigidBody> Collider::AttachedBody() const {
    if (!*record) return nullptr;
    if (PhysicsWorld* physics = Physics()) physics->Flush();
    // The record is read afresh after Flush, not carried over from before it. A static collider
    // has no Body and gives none.
    return *record && (*record)->Body ? (*record)->Body->Owner : nullptr;
}

void Collider::Reshape() {
    if (*record) Physics()->MarkShape(**record);
}

Bounds Collider::WorldBounds() const {
    if (!*record) return {};
    Physics()->Flush();
    const ColliderRecord& own = **record;
    if (!own.Shape) return {};
    // Read from right to left: shape to object, then object to world. The result is aligned to the
    // world's axes, so a 1 m cube turned 45 degrees about Y reports about 1.41 m along X and Z.
    const btTransform pose = ToBullet(GetTransform().Position(), GetTransform().Rotation()) * own.ShapeInObject;
    btVector3 min, max;
    own.Shape->getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

void BoxCollider::SetCenter(Vec3 local) {
    if (center == local) return;
    center = local;
    Reshape();
}

void BoxCollider::SetSize(Vec3 metres) {
    if (size == metres) return;
    size = metres;
    Reshape();
}

void SphereCollider::SetCenter(Vec3 local) {
    if (center == local) return;
    center = local;
    Reshape();
}

void SphereCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = metres;
    Reshape();
}

void CapsuleCollider::SetCenter(Vec3 local) {
    if (center == local) return;
    center = local;
    Reshape();
}

void CapsuleCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = metres;
    Reshape();
}

void CapsuleCollider::SetHeight(float metres) {
    if (height == metres) return;
    height = metres;
    Reshape();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
    if (direction == axis) return;
    direction = axis;
    Reshape();
}

void MeshCollider::SetMesh(std::shared_ptr<const CollisionMesh> triangles) {
    // Unlike the other setters this one does not compare, so setting the same mesh again also
    // marks the shape.
    mesh = std::move(triangles);
    Reshape();
}

}  // namespace Engine
