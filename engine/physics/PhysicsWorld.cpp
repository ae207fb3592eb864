/*
 * Keeps a Bullet world matched to the scene. Colliders and bodies register and get a record, later
 * changes mostly just mark records stale, and Flush applies the marks in a fixed order. Solve runs
 * one step: flush, forces and wheels, the library's step, poses written back to transforms, then
 * touches reported to hooks. A solid collider on a body becomes a child of the body's compound
 * shape; free colliders, triggers and mesh colliders get a collision object of their own.
 * PrepareToDraw puts blended poses into the transforms, and EndFrame must take them out before the
 * next flush reads them as moves.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/StepWorld.h"
#include "engine/scene/Hooks.h"

namespace Engine {

namespace {

// The library's callbacks are plain functions with no user data, so ChildrenMayTouch finds the
// layer masks through this pointer.
PhysicsWorld* current = nullptr;

/// Separations below this count as touching: the library keeps points a little apart as well as overlapping ones.
constexpr float ContactOffset = 0.01f;
constexpr float PositionTolerance = 1e-5f;
// Compared with 1 - |dot|, which is about angle² / 8 for a small angle in radians: 1e-6 lets
// through a turn of roughly 0.0028 radians, or 0.16 degrees.
constexpr float RotationTolerance = 1e-6f;

// The absolute value matters because q and -q are the same rotation, with a dot product of -1.
bool SamePose(Vec3 p, Quat q, Vec3 knownP, Quat knownQ) {
    return LengthSquared(p - knownP) < PositionTolerance * PositionTolerance &&
           1 - std::abs(glm::dot(q, knownQ)) < RotationTolerance;
}

float CombineFriction(float a, float b) {
    return a == 0 || b == 0 ? 0 : (a + b) / 2;
}

// A child of a compound arrives here as its own shape, which carries its record. A triangle of a
// mesh arrives as a temporary shape with no user pointer, so the record is looked up through the
// whole object instead.
const Collider* ColliderAt(const btCollisionObjectWrapper* wrapper) {
    if (auto* own = static_cast<ColliderRecord*>(wrapper->getCollisionShape()->getUserPointer())) return own->Owner;
    ColliderRecord* whole = PhysicsWorld::ColliderOf(wrapper->getCollisionObject(), wrapper->m_index);
    return whole ? whole->Owner : nullptr;
}

// With a collider missing, the point keeps the values the library combined for it.
void SetPointMaterial(btManifoldPoint& point, const Collider* a, const Collider* b) {
    if (!a || !b) return;
    point.m_combinedFriction = CombineFriction(a->Material().Friction, b->Material().Friction);
    point.m_combinedRestitution = (a->Material().Bounciness + b->Material().Bounciness) / 2;
}

/// A contact on the outer edge of one mesh, where the next mesh carries on at the same height, would push a sliding
/// body back; a normal that leans no more than this from the triangle's face is taken as the face's.
constexpr float SeamLean = 0.866f;  // cos 30 degrees

// Works on a triangle that is either side of the contact. The library's normal points from B
// towards A, so it is negated when the triangle is A, to compare it with the face as seen from the
// triangle. A normal 20 degrees off the face (lean 0.94) is replaced by the face's; one 40 degrees
// off (0.77) is a real edge and stays, as does one from behind, whose lean is negative.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& triangle, bool triangleIsB) {
    const auto& shape = static_cast<const btTriangleShape&>(*triangle.getCollisionShape());
    const btTransform& pose = triangle.getWorldTransform();
    const btVector3 face =
        pose.getBasis() *
        (shape.m_vertices1[1] - shape.m_vertices1[0]).cross(shape.m_vertices1[2] - shape.m_vertices1[0]).normalized();
    const btVector3 outwards = triangleIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    const float lean = outwards.dot(face);
    if (lean >= 0.9999f || lean < SeamLean) return;
    point.m_normalWorldOnB = triangleIsB ? face : -face;
    // The point on the other shape stays put and the triangle's point is worked out again, so that
    // A = B + normal * distance still holds with the new normal.
    if (triangleIsB) {
        point.m_positionWorldOnB = point.m_positionWorldOnA - point.m_normalWorldOnB * point.m_distance1;
    } else {
        point.m_positionWorldOnA = point.m_positionWorldOnB + point.m_normalWorldOnB * point.m_distance1;
    }
}

/// Smooths contacts on the edges of triangle meshes, and gives each point the materials of its two colliders.
bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int partA, int indexA,
                    const btCollisionObjectWrapper* b, int partB, int indexB) {
    // The library's edge adjustment wants the triangle's wrapper first, hence the swapped
    // arguments in the two branches. It runs before SmoothSeam, which then judges the normal it
    // has left.
    if (b->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(point, b, a, partB, indexB);
        SmoothSeam(point, *b, true);
    } else if (a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        btAdjustInternalEdgeContacts(point, a, b, partA, indexA);
        SmoothSeam(point, *a, false);
    }
    SetPointMaterial(point, ColliderAt(a), ColliderAt(b));
    return true;
}

/// Children of one body's shape meet those of another only where their layers collide.
bool ChildrenMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    // A body's proxy carries the layers of all its colliders together, so a pair can pass the
    // broadphase on the strength of one child. With children on layers 1 and 2, where only 2 meets
    // layer 3, the child on layer 1 is turned away here. Shapes without a record, such as the
    // placeholder of an empty body, are let through.
    auto* first = static_cast<const ColliderRecord*>(a->getUserPointer());
    auto* second = static_cast<const ColliderRecord*>(b->getUserPointer());
    if (!first || !second || !current) return true;
    return current->LayersTouch(first->Layer, second->Layer);
}

btTransform PoseOf(const Transform& transform) {
    return ToBullet(transform.Position(), transform.Rotation());
}

// Counts the ancestors: 0 for a root, 1 for its children.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (Ref<Transform> parent = transform.Parent(); parent; parent = parent->Parent()) ++depth;
    return depth;
}

}  // namespace

/// Decides which pairs of collision objects are worth the library's attention.
class PhysicsWorld::Filter final : public btOverlapFilterCallback {
public:
    explicit Filter(PhysicsWorld& physics) : physics(physics) {}

    // Once set on the pair cache this replaces the library's own group and mask test, which is why
    // objects are added below with the broadest filters. An object without a proxy pairs with
    // nothing.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Proxy* first = ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject));
        const Proxy* second = ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject));
        return first && second && physics.ProxiesMayTouch(*first, *second);
    }

private:
    PhysicsWorld& physics;
};

/// Two colliders in touch during the latest step.
struct PhysicsWorld::Touch {
    Ref<Collider> A, B;  ///< A is the older.
    bool Trigger = false;
    int FirstPoint = 0, PointCount = 0;  ///< In `points`, seen from A.
    Vec3 ImpulseOnA;
    Vec3 RelativeVelocityOfB;  ///< B's velocity minus A's.

    std::uint32_t KeyA() const { return A.Id().Serial; }
    std::uint32_t KeyB() const { return B.Id().Serial; }
    // Orders by A, then by B. ReportTouches relies on this order both to gather the points of one
    // pair and to walk two steps' touches side by side.
    bool operator<(const Touch& other) const {
        return KeyA() != other.KeyA() ? KeyA() < other.KeyA() : KeyB() < other.KeyB();
    }
    bool SamePair(const Touch& other) const { return KeyA() == other.KeyA() && KeyB() == other.KeyB(); }
};

// The world keeps raw pointers to the configuration, dispatcher, broadphase, solver and filter, so
// those must outlive it.
PhysicsWorld::PhysicsWorld()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<StepWorld>(dispatcher.get(), broadphase.get(), solver.get(), configuration.get())),
      filter(std::make_unique<Filter>(*this)) {
    current = this;
    // To begin with, each layer collides with all 32, itself included.
    layerMasks.fill(~0u);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Statics sleep and are refreshed only when moved.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(ToBullet(gravity));
    // These are globals of the library, shared by the whole process: the world built last is the
    // one that answers them, and the destructor clears them.
    gContactAddedCallback = OnContactAdded;
    gCompoundChildShapePairCallback = ChildrenMayTouch;
    gCompoundCompoundChildShapePairCallback = ChildrenMayTouch;
}

// Takes things out while the library's world still exists, constraints before the bodies they
// join. RemoveBody and RemoveObject must not read a record's Owner, since the owners no longer
// exist when they are called from here.
PhysicsWorld::~PhysicsWorld() {
    // The scene's objects are gone by now; only the library's objects are left to take apart.
    for (auto& joint : joints) {
        if (joint->Constraint) world->removeConstraint(joint->Constraint.get());
    }
    for (auto& body : bodies) RemoveBody(*body);
    for (auto& collider : colliders) RemoveObject(*collider);
    gContactAddedCallback = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
    if (current == this) current = nullptr;
}

// The cast holds because the constructor makes `world` a StepWorld.
StepWorld& PhysicsWorld::Steps() {
    return static_cast<StepWorld&>(*world);
}

// ---- Registration ----

void PhysicsWorld::Join(Collider& collider) {
    // Records are held by unique_ptr so that their addresses stay fixed as the vector grows; the
    // collider, the proxy and the stale lists all keep raw pointers to them.
    auto& record = *colliders.emplace_back(std::make_unique<ColliderRecord>());
    record.Slot = colliders.size() - 1;
    record.Owner = &collider;
    record.OwnProxy.Own = &record;
    *collider.record = &record;
    record.Layer = collider.GetObject().Layer();
    MarkShape(record);
    // The body is looked for in the next Flush, not here, so a body that registers after its
    // colliders is still found. Pushing without a search is enough, because a new collider cannot
    // be in the list yet.
    reattaching.push_back(&collider);
}

// The record owns the shape and the object, so both are detached from the body's compound and from
// the world before it is destroyed, and the lists of raw pointers are cleared of it. A second call
// finds no record and does nothing.
void PhysicsWorld::Leave(Collider& collider) {
    ColliderRecord* record = *collider.record;
    if (!record) return;
    if (record->Body) {
        std::erase(record->Body->Colliders, record);
        if (record->Shape) record->Body->Shape->removeChildShape(record->Shape.get());
        record->Body->ShapeStale = true;
        bodiesStale = true;
    }
    RemoveObject(*record);
    std::erase(staleColliders, record);
    std::erase(refreshedMaterials, record);
    std::erase(reattaching, &collider);
    // What it touched is forgotten with it: switched on again, even before the next step, it hears of its overlaps
    // afresh rather than as going on.
    std::erase_if(touches, [&](const Touch& touch) { return touch.A == &collider || touch.B == &collider; });
    *collider.record = nullptr;
    // Removes in constant time by swapping with the last record, whose Slot must follow. Of four
    // records, removing slot 1 moves the one from slot 3 there and sets its Slot to 1. Removing
    // the last swaps it with itself.
    const std::size_t slot = record->Slot;
    std::swap(colliders[slot], colliders.back());
    colliders[slot]->Slot = slot;
    colliders.pop_back();
}

// Queues a collider to have its body looked up again, at most once. One that has left has no
// record and is ignored.
void PhysicsWorld::Reattach(Collider& collider) {
    if (*collider.record && std::find(reattaching.begin(), reattaching.end(), &collider) == reattaching.end()) {
        reattaching.push_back(&collider);
    }
}

// A new shape must also be placed, so both flags go up together.
void PhysicsWorld::MarkShape(ColliderRecord& record) {
    record.ShapeStale = true;
    MarkPlace(record);
}

void PhysicsWorld::MarkPlace(ColliderRecord& record) {
    record.PlaceStale = true;
    // Listed keeps a record in the list once however often it is marked; FlushColliders lowers it
    // again.
    if (!record.Listed) {
        record.Listed = true;
        staleColliders.push_back(&record);
    }
}

void PhysicsWorld::MarkMaterial(ColliderRecord& record) {
    if (record.MaterialStale) return;
    record.MaterialStale = true;
    refreshedMaterials.push_back(&record);
}

// A new body may now be the nearest one above colliders and wheels that belonged to a body further
// up, so those let go or are queued to look again.
void PhysicsWorld::Join(RigidBody& body) {
    auto& record = *bodies.emplace_back(std::make_unique<BodyRecord>());
    record.Owner = &body;
    record.OwnProxy.Body = &record;
    *body.record = &record;
    const Transform& transform = body.GetTransform();
    // All three poses start equal, so there is nothing to blend from until the first step has run.
    record.KnownPosition = record.PreviousPosition = record.CurrentPosition = transform.Position();
    record.KnownRotation = record.PreviousRotation = record.CurrentRotation = transform.Rotation();
    bodiesStale = hierarchyStale = jointsStale = true;
    for (const Ref<Collider>& collider : body.FindAllInChildren<Collider>()) Reattach(*collider);
    for (const Ref<WheelCollider>& wheel : body.FindAllInChildren<WheelCollider>()) {
        if (WheelRecord* found = *wheel->record; found && found->Body) {
            std::erase(found->Body->Wheels, found);
            found->Body = nullptr;
        }
    }
}

// Clears the raw pointers to the record before destroying it at the end. The body's solid
// colliders are queued to find another body above them or to stand alone.
void PhysicsWorld::Leave(RigidBody& body) {
    BodyRecord* record = *body.record;
    if (!record) return;
    DropJoints(*record);
    RemoveBody(*record);
    for (ColliderRecord* collider : record->Colliders) {
        collider->Body = nullptr;
        Reattach(*collider->Owner);
    }
    // Catches what the loop above cannot: triggers know their body but are not in its Colliders
    // list. Their own object goes too, since its proxy was filtered as part of this body.
    for (auto& collider : colliders) {
        if (collider->Body == record) {
            collider->Body = nullptr;
            collider->OwnProxy.Body = nullptr;
            RemoveObject(*collider);
            Reattach(*collider->Owner);
        }
    }
    for (auto& wheel : wheels) {
        if (wheel->Body == record) wheel->Body = nullptr;
    }
    std::erase(drawn, record);
    body.restingVelocity = body.restingAngularVelocity = Vec3();
    *body.record = nullptr;
    std::erase_if(bodies, [&](const auto& owned) { return owned.get() == record; });
    jointsStale = true;
}

// Merely notes that the transform was touched. ReadPose decides later whether the pose really
// differs from the one last written.
void PhysicsWorld::MarkMoved(BodyRecord& record) {
    record.Moved = true;
    bodiesStale = true;
}

void PhysicsWorld::MarkMass(BodyRecord& record) {
    record.MassStale = true;
    bodiesStale = true;
}

void PhysicsWorld::MarkMode(BodyRecord& record) {
    record.ModeStale = true;
    bodiesStale = true;
}

void PhysicsWorld::MarkHierarchy() {
    hierarchyStale = true;
}

// Searches from the member's own object upwards, so a body on the same object beats one on a
// parent. Bodies that are not running or not registered are passed over, and null means the member
// belongs to none.
RigidBody* PhysicsWorld::BodyAbove(const Component& member) {
    for (const Transform* node = &member.GetTransform(); node; node = node->Parent().Get()) {
        for (const auto& component : node->GetObject().Components()) {
            auto* body = dynamic_cast<RigidBody*>(component.get());
            if (body && body->IsRunning() && *body->record) return body;
        }
    }
    return nullptr;
}

// ---- Bringing the library up to date ----

void PhysicsWorld::Flush() {
    // Pairs are filtered when they form, so after a change of layer masks everything is taken out
    // and put back. Colliders with an object of their own lose it here and get a new one when
    // FlushColliders places them.
    if (refilterAll) {
        refilterAll = false;
        for (auto& collider : colliders) {
            RemoveObject(*collider);
            MarkPlace(*collider);
        }
        for (auto& body : bodies) {
            if (!body->InWorld) continue;
            world->removeRigidBody(body->Body.get());
            world->addRigidBody(body->Body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
        bodiesStale = true;
    }
    if (!reattaching.empty()) {
        std::vector<Collider*> pending;
        // Swapped out first, so that a collider queued during the loop waits in the emptied list
        // instead of disturbing the iteration.
        pending.swap(reattaching);
        for (Collider* collider : pending) {
            ColliderRecord* record = *collider->record;
            if (!record) continue;
            // A mesh collider is not attached to a body even when one sits above it; it keeps a
            // static object of its own.
            RigidBody* owner = dynamic_cast<MeshCollider*>(collider) ? nullptr : BodyAbove(*collider);
            BodyRecord* body = owner ? *owner->record : nullptr;
            // Nothing to do if the body is unchanged. A free collider must also have its object
            // already: one that has just joined or just lost its body has none and goes on to be
            // built.
            if (body == record->Body && (body || record->Object)) continue;
            if (record->Body) {
                std::erase(record->Body->Colliders, record);
                if (record->Shape) record->Body->Shape->removeChildShape(record->Shape.get());
                record->Body->ShapeStale = true;
            }
            RemoveObject(*record);
            record->Body = body;
            record->OwnProxy.Body = body;
            if (body) {
                body->ShapeStale = true;
                // A trigger remembers its body, so the two do not meet, but stays out of the list
                // and thus out of the body's shape and mass.
                if (!collider->IsTrigger()) body->Colliders.push_back(record);
            }
            MarkShape(*record);
            bodiesStale = true;
        }
    }
    if (hierarchyStale) SortBodies();
    FlushColliders();
    if (bodiesStale) FlushBodies();
    if (jointsStale) FlushJoints();
    RefreshMaterials();
}

// Sorts parents before children. WriteBodyPoses and the drawing code set world poses in this
// order, so a child body's pose is written after its parent has moved and is not carried off by
// it. The sort is stable, so bodies of equal depth keep their order.
void PhysicsWorld::SortBodies() {
    hierarchyStale = false;
    for (auto& body : bodies) body->Depth = DepthOf(body->Owner->GetTransform());
    std::stable_sort(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) { return a->Depth < b->Depth; });
}

void PhysicsWorld::FlushColliders() {
    std::vector<ColliderRecord*> pending;
    pending.swap(staleColliders);
    for (ColliderRecord* record : pending) {
        // Lowered before the work, because BuildShape marks the place again and that mark has to
        // go into the new list.
        record->Listed = false;
        if (record->ShapeStale) BuildShape(*record);
        if (record->PlaceStale) PlaceCollider(*record);
    }
    // Colliders marked while placing wait for the next flush.
}

// Gives a collider its place in the world: either its own object is created or moved, or its pose
// within the body is updated.
void PhysicsWorld::PlaceCollider(ColliderRecord& record) {
    record.PlaceStale = false;
    const Transform& transform = record.Owner->GetTransform();
    // Shapes have the scale built into their sizes, so a new scale needs a new shape rather than a
    // new pose.
    if (transform.Scale() != record.Scale) {
        BuildShape(record);
        if (record.Body && !record.Object) record.Body->ShapeStale = bodiesStale = true;
    }
    // A mesh collider without a whole triangle has no shape, and so nothing to place.
    if (!record.Shape) return;
    const btTransform pose = PoseOf(transform) * record.ShapeInObject;
    // Free colliders, triggers and meshes stand as objects of their own; the rest live inside the
    // body's compound.
    const bool ownObject = !record.Body || record.Owner->IsTrigger() || KnownCast<MeshCollider>(record.Owner);
    if (ownObject) {
        if (!record.Object) {
            AddObject(record);
        } else {
            record.Object->setWorldTransform(pose);
            record.Object->setInterpolationWorldTransform(pose);
            // The constructor turned off the refresh of inactive objects' bounds, so without this
            // a moved static would still be found at its old place.
            world->updateSingleAabb(record.Object.get());
            if (record.OwnProxy.Trigger) Steps().BoundsRefreshed(record.Object.get());
        }
        return;
    }
    // The pose as seen from the body's object, not from its centre of mass: with no rotation, a
    // body at x = 10 and a collider at x = 12 give x = 2. It stays the same when the body moves as
    // a whole, so only a shift against the body rebuilds the compound.
    const btTransform inBody = PoseOf(record.Body->Owner->GetTransform()).inverseTimes(pose);
    if (!SamePose(FromBullet(inBody.getOrigin()), FromBullet(inBody.getRotation()),
                  FromBullet(record.InBody.getOrigin()), FromBullet(record.InBody.getRotation()))) {
        record.InBody = inBody;
        record.Body->ShapeStale = true;
        bodiesStale = true;
    }
}

void PhysicsWorld::AddObject(ColliderRecord& record) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.Shape.get());
    // ProxyOf reads this back in the filter and in the reports. The proxy is a part of the record,
    // so the record must outlive the object.
    object->setUserPointer(&record.OwnProxy);
    const btTransform pose = PoseOf(record.Owner->GetTransform()) * record.ShapeInObject;
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    // The library calls OnContactAdded only for a pair in which at least one object has this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    record.OwnProxy.Trigger = record.Owner->IsTrigger();
    // One bit per layer, so layer 5 becomes 32; the mask keeps the shift within 0 to 31.
    record.OwnProxy.Layers = 1u << (record.Layer & 31);
    if (record.OwnProxy.Trigger) {
        // Contacts are still found, which ReportTouches needs, but they push nothing.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Triggers stay awake so that they notice sleeping bodies.
        object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        object->forceActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    // Static to the library, triggers that ride on bodies included: it never moves an object of our own, which is
    // placed whenever its collider moves.
    MarkOwnObject(*object);
    object->setFriction(record.Owner->Material().Friction);
    object->setRestitution(record.Owner->Material().Bounciness);
    world->addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (record.OwnProxy.Trigger) Steps().AddAwake(object.get());
    record.Object = std::move(object);
}

// Does nothing without an object, so callers need not check. The world has only a raw pointer,
// hence the removal before the reset.
void PhysicsWorld::RemoveObject(ColliderRecord& record) {
    if (!record.Object) return;
    Steps().RemoveAwake(record.Object.get());
    world->removeCollisionObject(record.Object.get());
    record.Object.reset();
}

// The order within a body matters too: a new shape changes the centre of mass, ComputeMass marks
// the mode stale, and ReadPose needs the final centre to place the body.
void PhysicsWorld::FlushBodies() {
    bodiesStale = false;
    for (auto& owned : bodies) {
        BodyRecord& record = *owned;
        if (!record.InWorld) {
            AddBody(record);
        } else if (record.ModeStale && record.Body->isKinematicObject() != record.Owner->IsKinematic()) {
            // Kinematic and dynamic bodies pair differently, so the body is filtered again.
            RemoveBody(record);
            AddBody(record);
        }
        if (record.ShapeStale) RebuildBodyShape(record);
        if (record.MassStale) ComputeMass(record);
        if (record.ModeStale) ApplyMode(record);
        if (record.Moved) ReadPose(record);
    }
}

void PhysicsWorld::AddBody(BodyRecord& record) {
    // The library's body is made once and survives RemoveBody, so a body that is taken out and put
    // back keeps its velocity.
    if (!record.Shape) {
        record.Shape = std::make_unique<btCompoundShape>();
        // No motion state is given: poses are pushed in by ReadPose and read out by
        // WriteBodyPoses.
        btRigidBody::btRigidBodyConstructionInfo info(record.Owner->Mass(), nullptr, record.Shape.get());
        info.m_friction = 0.6f;
        record.Body = std::make_unique<btRigidBody>(info);
        record.Body->setUserPointer(&record.OwnProxy);
        record.Body->setCollisionFlags(record.Body->getCollisionFlags() |
                                       btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // The library then leaves this body's gravity alone, so a change of gravity has to reach
        // it through its mode, as SetGravity does.
        record.Body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        record.Body->setDamping(0, 0);
        record.Body->setLinearVelocity(ToBullet(record.Owner->restingVelocity));
        record.Body->setAngularVelocity(ToBullet(record.Owner->restingAngularVelocity));
        record.ShapeStale = record.MassStale = record.ModeStale = true;
        record.Moved = true;
    }
    if (record.Owner->IsKinematic()) {
        record.Body->setCollisionFlags(record.Body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        record.Body->setCollisionFlags(record.Body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // Done here whatever the flags say, because the pose below needs the centre of mass.
    // RebuildBodyShape must come first, as it fills the compound.
    RebuildBodyShape(record);
    ComputeMass(record);
    ApplyMode(record);
    // The library puts a body's origin at its centre of mass. An unrotated object at (5, 0, 0)
    // with its centre at (0, 1, 0) is placed at (5, 1, 0). ReadPose would not do this for a new
    // body, whose known pose already equals its transform.
    const btTransform pose =
        PoseOf(record.Owner->GetTransform()) * btTransform(btQuaternion::getIdentity(), ToBullet(record.CenterOfMass));
    record.Body->setWorldTransform(pose);
    record.Body->setInterpolationWorldTransform(pose);
    world->addRigidBody(record.Body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    record.InWorld = true;
    jointsStale = true;
}

void PhysicsWorld::RemoveBody(BodyRecord& record) {
    if (!record.InWorld) return;
    // The world must not keep a constraint to a body it no longer has. These joints are marked
    // stale so that the next FlushJoints can see to them.
    for (auto& joint : joints) {
        if (joint->Constraint && (joint->Own == &record || joint->Connected == &record)) {
            world->removeConstraint(joint->Constraint.get());
            joint->Constraint.reset();
            joint->Stale = true;
            jointsStale = true;
        }
    }
    world->removeRigidBody(record.Body.get());
    record.InWorld = false;
}

// Refills the compound from the body's colliders. ComputeMass has to run before the children are
// added, since they are shifted to put the centre of mass at the compound's origin: two equal
// colliders at x = 0 and x = 4 have their centre at 2 and go in at -2 and +2, unless the owner
// sets its own centre.
void PhysicsWorld::RebuildBodyShape(BodyRecord& record) {
    record.ShapeStale = false;
    btCompoundShape& shape = *record.Shape;
    while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
    const std::uint32_t layersBefore = record.OwnProxy.Layers;
    record.OwnProxy.Layers = 0;
    for (ColliderRecord* collider : record.Colliders) record.OwnProxy.Layers |= 1u << (collider->Layer & 31);
    ComputeMass(record);
    const btTransform fromCenter(btQuaternion::getIdentity(), ToBullet(-record.CenterOfMass));
    for (ColliderRecord* collider : record.Colliders)
        shape.addChildShape(fromCenter * collider->InBody, collider->Shape.get());
    if (record.Colliders.empty()) {
        // The library needs some extent; with no layers this placeholder meets nothing.
        static btSphereShape placeholder(0.01f);
        shape.addChildShape(btTransform::getIdentity(), &placeholder);
    }
    if (record.InWorld) {
        // The centre of mass may have shifted, so the library's pose is worked out afresh or the
        // body would jump by the difference.
        const btTransform pose = PoseOf(record.Owner->GetTransform()) *
                                 btTransform(btQuaternion::getIdentity(), ToBullet(record.CenterOfMass));
        record.Body->setWorldTransform(pose);
        world->updateSingleAabb(record.Body.get());
        if (record.OwnProxy.Layers != layersBefore) {
            // Its pairs are filtered again.
            world->removeRigidBody(record.Body.get());
            world->addRigidBody(record.Body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
    }
    // Fast bodies sweep a sphere that fits inside them, so that they do not pass through thin walls.
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) / 2;
    // The radius is 0.8 of the smallest half size of the bounds, taken around the centre of mass:
    // half sizes 0.5, 0.1 and 1 give 0.08. The floor of 0.01 keeps it at 0.008 or more.
    const float smallest = std::max(0.01f, std::min({half.x(), half.y(), half.z()}));
    record.SweepRadius = smallest * 0.8f;
    record.SweepOffset = (min + max) / 2;
}

// Carries a pose set from outside over to the library.
void PhysicsWorld::ReadPose(BodyRecord& record) {
    record.Moved = false;
    const Transform& transform = record.Owner->GetTransform();
    Vec3 position = transform.Position();
    Quat rotation = transform.Rotation();
    if (record.Owner->IsKinematic() && (record.KinematicTargetPosition || record.KinematicTargetRotation)) {
        // Reached during the step; the transform follows when it is over.
        position = record.KinematicTargetPosition.value_or(position);
        rotation = record.KinematicTargetRotation.value_or(rotation);
        record.Body->setWorldTransform(ToBullet(position, rotation) *
                                       btTransform(btQuaternion::getIdentity(), ToBullet(record.CenterOfMass)));
        world->updateSingleAabb(record.Body.get());
        return;
    }
    // WriteBodyPoses and EndFrame also set the transform, to the very pose recorded as known; this
    // test keeps such writes from being taken for teleports and waking the body.
    if (SamePose(position, rotation, record.KnownPosition, record.KnownRotation)) return;
    record.KnownPosition = position;
    record.KnownRotation = rotation;
    const btTransform pose =
        ToBullet(position, rotation) * btTransform(btQuaternion::getIdentity(), ToBullet(record.CenterOfMass));
    record.Body->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose, from which the library works out the
    // velocity it passes on to what it touches.
    if (!record.Owner->IsKinematic()) {
        // A teleport: no sweep from the old place and no blend when drawn.
        record.Body->setInterpolationWorldTransform(pose);
        record.PreviousPosition = record.CurrentPosition = position;
        record.PreviousRotation = record.CurrentRotation = rotation;
    }
    // A sleeping body would otherwise hang where it was put.
    record.Body->activate(true);
    world->updateSingleAabb(record.Body.get());
}

void PhysicsWorld::RefreshMaterials() {
    if (refreshedMaterials.empty()) return;
    for (ColliderRecord* record : refreshedMaterials) record->MaterialStale = false;
    refreshedMaterials.clear();
    // Points made before the change keep their old friction unless told.
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            btManifoldPoint& point = manifold->getContactPoint(j);
            const ColliderRecord* a = ColliderOf(manifold->getBody0(), point.m_index0);
            const ColliderRecord* b = ColliderOf(manifold->getBody1(), point.m_index1);
            if (a && b) SetPointMaterial(point, a->Owner, b->Owner);
        }
    }
}

// Finds the record behind one side of a contact point. For a compound the index is that of the
// child; for other shapes it is ignored, as with a mesh, where it counts triangles. The answer is
// null for an index out of range and for the placeholder of an empty body.
ColliderRecord* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->isCompound()) {
        auto* compound = static_cast<const btCompoundShape*>(shape);
        if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
        shape = compound->getChildShape(childIndex);
    }
    return static_cast<ColliderRecord*>(shape->getUserPointer());
}

// Called by the filter for two whole objects, so it answers yes if a single layer of one meets a
// single layer of the other; ChildrenMayTouch then sorts out the children. An object with no
// layers reaches nothing.
bool PhysicsWorld::ProxiesMayTouch(const Proxy& a, const Proxy& b) const {
    if (a.Body && a.Body == b.Body) return false;
    std::uint32_t reach = 0;
    for (int layer = 0; layer < 32; ++layer) {
        if (a.Layers >> layer & 1) reach |= layerMasks[layer];
    }
    if ((reach & b.Layers) == 0) return false;
    if (a.Trigger || b.Trigger) {
        if (a.Trigger && b.Trigger) return true;
        const Proxy& trigger = a.Trigger ? a : b;
        const Proxy& other = a.Trigger ? b : a;
        // Triggers that stand still never meet static geometry, which keeps them from pairing with the ground.
        return trigger.Body || other.Body;
    }
    // Between solid objects at least one must be a dynamic body: two kinematic ones, or a
    // kinematic one and a static, do not pair.
    const bool aMoves = a.Body && !a.Body->Owner->IsKinematic();
    const bool bMoves = b.Body && !b.Body->Owner->IsKinematic();
    return aMoves || bMoves;
}

void PhysicsWorld::SetGravity(Vec3 value) {
    gravity = value;
    world->setGravity(ToBullet(value));
    // World gravity is switched off on the bodies themselves, so each has its mode applied again
    // to take up the new value.
    for (auto& body : bodies) MarkMode(*body);
}

// Writes both directions, so the answer does not depend on which object the filter sees first.
// Parting layers 2 and 5 clears bit 32 in the mask of 2 and bit 4 in the mask of 5. The pairs
// themselves change at the next Flush, and a call that alters nothing costs no refiltering.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    const std::uint32_t bitA = 1u << (a & 31), bitB = 1u << (b & 31);
    const auto before = layerMasks;
    if (collide) {
        layerMasks[a & 31] |= bitB;
        layerMasks[b & 31] |= bitA;
    } else {
        layerMasks[a & 31] &= ~bitB;
        layerMasks[b & 31] &= ~bitA;
    }
    if (layerMasks != before) refilterAll = true;
}

// ---- The step ----

void PhysicsWorld::Solve() {
    Flush();
    ProjectJoints();
    stepping = true;
    for (auto& body : bodies) {
        if (!body->InWorld || body->Owner->IsKinematic()) continue;
        ApplyQueuedForces(*body);
    }
    FindWheelBodies();
    for (auto& body : bodies) {
        if (body->InWorld && !body->Wheels.empty()) SolveWheels(*body);
    }
    for (auto& body : bodies) {
        if (!body->InWorld) continue;
        // Kept because the solver cancels the speed of an impact: a ball that hits the floor at -5
        // may leave the solve at 0, yet its contact should report the 5.
        body->VelocityBeforeSolve = FromBullet(body->Body->getLinearVelocity());
        body->SpinBeforeSolve = FromBullet(body->Body->getAngularVelocity());
        body->CenterBeforeSolve = FromBullet(body->Body->getCenterOfMassPosition());
    }
    // With no substeps allowed, the library advances once by exactly this time and keeps no
    // remainder of its own.
    world->stepSimulation(Time::PhysicsStep, 0, Time::PhysicsStep);
    WriteBodyPoses();
    stepping = false;
    ReportTouches();
}

// A body is put back where its joint holds it, moving as the body it hangs from, when the joint has been pulled
// further apart than it allows. A few passes settle a chain, each link after the one it hangs from.
void PhysicsWorld::ProjectJoints() {
    constexpr int Passes = 3;
    for (int pass = 0; pass < Passes; ++pass) {
        bool moved = false;
        for (auto& owned : joints) {
            const JointRecord& record = *owned;
            const float allowed = record.Owner->ProjectionDistance;
            // Joints tied to the world rather than to a body are left alone, and a distance of
            // zero or less turns the correction off.
            if (!record.Constraint || !record.Own || !record.Connected || allowed <= 0) continue;
            btTransform frameA, frameB;
            if (auto* cone = dynamic_cast<btConeTwistConstraint*>(record.Constraint.get())) {
                frameA = cone->getAFrame();
                frameB = cone->getBFrame();
            } else if (auto* hinge = dynamic_cast<btHingeConstraint*>(record.Constraint.get())) {
                frameA = hinge->getAFrame();
                frameB = hinge->getBFrame();
            } else {
                continue;
            }
            btRigidBody& own = *record.Own->Body;
            const btRigidBody& connected = *record.Connected->Body;
            if (own.isStaticOrKinematicObject()) continue;
            // From this body's anchor to the connected body's, in world space. The body is moved
            // by the whole gap, not just the excess: anchors 0.3 apart with 0.1 allowed end up
            // together.
            const btVector3 gap = connected.getCenterOfMassTransform() * frameB.getOrigin() -
                                  own.getCenterOfMassTransform() * frameA.getOrigin();
            if (gap.length() <= allowed) continue;
            btTransform pose = own.getCenterOfMassTransform();
            pose.setOrigin(pose.getOrigin() + gap);
            own.setCenterOfMassTransform(pose);
            own.setLinearVelocity(connected.getLinearVelocity());
            own.setAngularVelocity(connected.getAngularVelocity());
            own.activate(true);
            moved = true;
        }
        // Moving one link can pull open the joint of the next, so passes go on until one moves
        // nothing or three are done.
        if (!moved) break;
    }
}

void PhysicsWorld::WriteBodyPoses() {
    for (auto& owned : bodies) {
        BodyRecord& record = *owned;
        // Done before the skips below: a sleeping body ends up with equal poses and is not blended
        // when drawn.
        record.PreviousPosition = record.CurrentPosition;
        record.PreviousRotation = record.CurrentRotation;
        if (!record.InWorld) continue;
        const bool kinematic = record.Owner->IsKinematic();
        // A kinematic body is written only if a target was set for it, a dynamic one only while
        // awake.
        if (kinematic ? !record.KinematicTargetPosition && !record.KinematicTargetRotation : !record.Body->isActive()) {
            continue;
        }
        // Both may still change the result of the step, so they come before the pose is read.
        if (!kinematic) {
            AfterStep(record);
            SweepFastMove(record);
        }
        record.KinematicTargetPosition.reset();
        record.KinematicTargetRotation.reset();
        // Takes the offset to the centre of mass back out, the reverse of what AddBody puts in.
        const btTransform pose =
            record.Body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBullet(-record.CenterOfMass));
        const Vec3 position = FromBullet(pose.getOrigin());
        const Quat rotation = glm::normalize(FromBullet(pose.getRotation()));
        record.Owner->GetTransform().SetPose(position, rotation);
        // Recorded as known so that the next ReadPose recognises this pose as the step's own.
        record.KnownPosition = record.CurrentPosition = position;
        record.KnownRotation = record.CurrentRotation = rotation;
    }
}

// Applies limits to the spin after the solver has had its say.
void PhysicsWorld::AfterStep(BodyRecord& record) {
    btRigidBody& body = *record.Body;
    const RigidBody& owner = *record.Owner;
    btVector3 spin = body.getAngularVelocity();
    const Freeze frozen = owner.Frozen() & Freeze::Rotation;
    if (Any(frozen)) {
        const btMatrix3x3& basis = body.getWorldTransform().getBasis();
        // A vector times the basis turns it into the body's own axes, so a frozen axis is one of
        // the body and tilts with it; the product the other way round turns it back.
        btVector3 local = spin * basis;
        if (Any(frozen & Freeze::RotationX)) local.setX(0);
        if (Any(frozen & Freeze::RotationY)) local.setY(0);
        if (Any(frozen & Freeze::RotationZ)) local.setZ(0);
        spin = basis * local;
    }
    // Scales the length and keeps the axis: a spin of 14 with a limit of 7 has each component
    // halved.
    if (spin.length() > owner.MaxAngularVelocity()) spin *= owner.MaxAngularVelocity() / spin.length();
    body.setAngularVelocity(spin);
}

// ---- Contact and trigger reports ----

void PhysicsWorld::ReportTouches() {
    previousTouches.swap(touches);
    touches.clear();
    points.clear();
    struct Found {
        Touch touch;
        ContactPoint point;
        float Impulse;
    };
    static thread_local std::vector<Found> found;
    found.clear();
    for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* first = manifold->getBody0();
        const btCollisionObject* second = manifold->getBody1();
        const Proxy* proxyA = ProxyOf(first);
        const Proxy* proxyB = ProxyOf(second);
        if (!proxyA || !proxyB) continue;
        const bool trigger = proxyA->Trigger || proxyB->Trigger;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // A trigger needs a real overlap, whereas solid colliders count as touching a little
            // before: a gap of 0.005 is a contact but sets off no trigger.
            if (point.getDistance() >= (trigger ? 0 : ContactOffset)) continue;
            ColliderRecord* a = ColliderOf(first, point.m_index0);
            ColliderRecord* b = ColliderOf(second, point.m_index1);
            if (!a || !b || a == b) continue;
            Vec3 normal = FromBullet(point.m_normalWorldOnB);  // Points at the first object.
            float impulse = point.getAppliedImpulse();
            const Vec3 midpoint =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) / 2.0f;
            // The library may list a pair either way round. Ordering by Id gives the pair the same
            // key in each step, and the normal is turned with it so that it still points at A.
            if (b->Owner->Id() < a->Owner->Id()) {
                std::swap(a, b);
                normal = -normal;
            }
            Found entry;
            entry.touch.A = a->Owner;
            entry.touch.B = b->Owner;
            entry.touch.Trigger = trigger;
            entry.point = {midpoint, normal, point.getDistance(), a->Owner, b->Owner};
            entry.Impulse = impulse;
            found.push_back(entry);
        }
    }
    // One pair can have points in separate places in the list; sorting brings them together, and
    // being stable it keeps their order within the pair.
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) { return x.touch < y.touch; });
    for (const Found& entry : found) {
        if (touches.empty() || !touches.back().SamePair(entry.touch)) {
            Touch& touch = touches.emplace_back(entry.touch);
            // An index rather than a pointer, because `points` may move while it grows.
            touch.FirstPoint = static_cast<int>(points.size());
        }
        Touch& touch = touches.back();
        ++touch.PointCount;
        // The normal points at A, so this adds up the push on A: impulses of 3 and 2 with the
        // normal straight up give (0, 5, 0).
        touch.ImpulseOnA += entry.point.Normal * entry.Impulse;
        points.push_back(entry.point);
    }
    // Velocity of a body at a point: that of its centre plus spin crossed with the arm. Colliders
    // without a body count as still.
    auto velocityAt = [](const Collider& collider, Vec3 point) {
        const ColliderRecord* record = *collider.record;
        if (!record || !record->Body || !record->Body->InWorld) return Vec3();
        const BodyRecord& body = *record->Body;
        return body.VelocityBeforeSolve + Cross(body.SpinBeforeSolve, point - body.CenterBeforeSolve);
    };
    for (Touch& touch : touches) {
        // The touch's first point stands for the whole touch.
        const Vec3 at = points[touch.FirstPoint].Point;
        touch.RelativeVelocityOfB = velocityAt(*touch.B, at) - velocityAt(*touch.A, at);
    }

    // Each collider hears about its touches, and so does its body's object when that is another.
    static thread_local std::vector<ContactPoint> flipped;
    // Tells one side of a touch about the other, with impulse, velocity and normals turned to suit
    // the side that listens.
    auto deliver = [&](const Touch& touch, Hooks::Touch kind, bool fromA) {
        Collider* self = (fromA ? touch.A : touch.B).Get();
        Collider* other = (fromA ? touch.B : touch.A).Get();
        if (!self || !other) return;
        const Hook stay = touch.Trigger ? Hook::TriggerStay : Hook::ContactStay;
        SceneObject* receivers[2] = {&self->GetObject(), nullptr};
        if (const ColliderRecord* record = *self->record; record && record->Body) {
            SceneObject& bodyObject = record->Body->Owner->GetObject();
            if (&bodyObject != receivers[0]) receivers[1] = &bodyObject;
        }
        for (SceneObject* receiver : receivers) {
            // Stays come in each step, so they are built only for objects that take them. Enter
            // and exit are sent regardless.
            if (!receiver || (kind == Hooks::Touch::Stay && !Hooks::IsTaken(*receiver, stay))) continue;
            // The first receiver's hook may have destroyed either collider, so both are checked
            // again before the second is told.
            if (!touch.A || !touch.B) return;
            if (touch.Trigger) {
                Hooks::SendTrigger(*receiver, kind, *other);
                continue;
            }
            Contact contact{self,
                            other,
                            {},
                            fromA ? touch.ImpulseOnA : -touch.ImpulseOnA,
                            fromA ? touch.RelativeVelocityOfB : -touch.RelativeVelocityOfB};
            const std::span<const ContactPoint> seenFromA(points.data() + touch.FirstPoint, touch.PointCount);
            if (fromA) {
                contact.Points = seenFromA;
            } else {
                // Seen from B the normals are reversed and the two colliders trade places. This is
                // done in a copy, because `points` stays as seen from A, and the next delivery to
                // a B side overwrites it.
                flipped.assign(seenFromA.begin(), seenFromA.end());
                for (ContactPoint& point : flipped) {
                    point.Normal = -point.Normal;
                    std::swap(point.This, point.Other);
                }
                contact.Points = flipped;
            }
            Hooks::SendContact(*receiver, kind, contact);
        }
    };
    // Leave clears a collider from `touches` but not from the previous list, so exits check that
    // both sides are still there and running.
    auto running = [](const Ref<Collider>& collider) {
        const Collider* target = collider.Get();
        return target && target->IsRunning();
    };
    // Both lists are sorted, so one walk through them is enough. With (1,2) and (1,5) before and
    // (1,5) and (3,4) now, (1,2) exits, (1,5) stays and (3,4) enters.
    std::size_t before = 0;
    for (std::size_t now = 0; now < touches.size(); ++now) {
        // A copy, because a hook that switches a collider off makes Leave erase from `touches`
        // while this delivery is under way.
        const Touch touch = touches[now];
        while (before < previousTouches.size() && previousTouches[before] < touch) {
            const Touch gone = previousTouches[before++];
            if (running(gone.A) && running(gone.B)) {
                deliver(gone, Hooks::Touch::Exit, true);
                deliver(gone, Hooks::Touch::Exit, false);
            }
        }
        const bool stays = before < previousTouches.size() && previousTouches[before].SamePair(touch);
        if (stays) ++before;
        deliver(touch, stays ? Hooks::Touch::Stay : Hooks::Touch::Enter, true);
        deliver(touch, stays ? Hooks::Touch::Stay : Hooks::Touch::Enter, false);
    }
    // What remains of the previous list sorts after the last current touch, so these pairs have
    // parted too.
    for (; before < previousTouches.size(); ++before) {
        const Touch gone = previousTouches[before];
        if (running(gone.A) && running(gone.B)) {
            deliver(gone, Hooks::Touch::Exit, true);
            deliver(gone, Hooks::Touch::Exit, false);
        }
    }
}

// ---- Drawing between steps ----

void PhysicsWorld::PrepareToDraw() {
    Flush();
    const float fraction = Clamp01(Time::StepFraction());
    for (auto& owned : bodies) {
        BodyRecord& record = *owned;
        if (!record.InWorld || record.Owner->IsKinematic()) continue;
        if (SamePose(record.PreviousPosition, record.PreviousRotation, record.CurrentPosition,
                     record.CurrentRotation)) {
            continue;
        }
        // A fraction of 0 shows the previous pose and 1 the current one: from x = 1 to x = 2, a
        // quarter of the way gives 1.25.
        record.Owner->GetTransform().SetPose(LerpUnclamped(record.PreviousPosition, record.CurrentPosition, fraction),
                                             Slerp(record.PreviousRotation, record.CurrentRotation, fraction));
        record.Drawn = true;
        drawn.push_back(&record);
    }
}

// Works out the pose PrepareToDraw would show without touching the transform. A body already
// blended has that pose in its transform, so it is returned as it is rather than blended twice.
std::pair<Vec3, Quat> PhysicsWorld::DrawnPose(const BodyRecord& record) const {
    const Transform& transform = record.Owner->GetTransform();
    const Vec3 position = transform.Position();
    const Quat rotation = transform.Rotation();
    if (record.Drawn || !record.InWorld || record.Owner->IsKinematic()) return {position, rotation};
    // Put somewhere since the step: the next flush takes that as a teleport, drawn where it now is.
    if (!SamePose(position, rotation, record.KnownPosition, record.KnownRotation)) return {position, rotation};
    const float fraction = Clamp01(Time::StepFraction());
    return {LerpUnclamped(record.PreviousPosition, record.CurrentPosition, fraction),
            Slerp(record.PreviousRotation, record.CurrentRotation, fraction)};
}

// Puts the simulated poses back. It has to run before the next Flush, since a blended pose differs
// from the known one and ReadPose would take it for a teleport. Parents come before children here
// as well, because `drawn` was filled in the order of `bodies`.
void PhysicsWorld::EndFrame() {
    for (BodyRecord* record : drawn) {
        record->Drawn = false;
        record->Owner->GetTransform().SetPose(record->CurrentPosition, record->CurrentRotation);
    }
    drawn.clear();
}

}  // namespace Engine
