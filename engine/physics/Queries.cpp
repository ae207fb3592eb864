/*
 * Answers spatial queries about the simulated world: what a ray or a moving sphere meets, what a
 * sphere or box overlaps, and the nearest point on a collider. The functions in Physics go through
 * CastRay, CastSphere or Overlap, which bring the library up to date, run one of its tests with a
 * callback and turn what the callback gathered into results. The ray and sweep callbacks write
 * into a HitList that lives in the calling function, so it has to outlast them. They work out box
 * hits with the geometry here instead of taking the library's answer, and drop colliders that the
 * cast starts in.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

// Flushes before handing out the world, so that a query sees colliders and bodies as they were
// last changed, not as they stood at the latest step.
PhysicsWorld& Ready() {
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
    physics.Flush();
    return physics;
}

// Builds the pose from the owner's transform instead of the library's object, so it holds both for
// a collider with its own object and for a child of a body's shape. Scale stays out because the
// shape's size includes it already.
btTransform ShapePose(const ColliderRecord& record) {
    const Transform& transform = record.Owner->GetTransform();
    return ToBullet(transform.Position(), transform.Rotation()) * record.ShapeInObject;
}

/// The nearest point of a convex collider to `point`, in the shape's own frame; the point itself when inside.
btVector3 ClosestInShape(const btCollisionShape& shape, const btVector3& local) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return {Clamp(local.x(), -half.x(), half.x()), Clamp(local.y(), -half.y(), half.y()),
                    Clamp(local.z(), -half.z(), half.z())};
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const float radius = static_cast<const btSphereShape&>(shape).getRadius();
            // Returning early for a point inside also keeps the centre itself, whose length is 0,
            // away from the normalization.
            return local.length() <= radius ? local : local.normalized() * radius;
        }
        // A capsule is all that lies within its radius of a segment, so the nearest point of that
        // segment comes first and the radius is added towards the point. With half height 1,
        // radius 0.5 and the axis along y, the point (3, 5, 0) gives spine (0, 1, 0), away (3, 4,
        // 0) of length 5, and the result (0.3, 1.4, 0).
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const int axis = capsule.getUpAxis();
            btVector3 spine(0, 0, 0);
            spine[axis] = Clamp(local[axis], -capsule.getHalfHeight(), capsule.getHalfHeight());
            const btVector3 away = local - spine;
            return away.length() <= capsule.getRadius() ? local : spine + away.normalized() * capsule.getRadius();
        }
        // Any other shape gives the point back, which DistanceToConvex then measures as 0.
        default: return local;
    }
}

// Zero means that the point is inside or on the surface; there is no negative depth. Callers
// compare with 0 for a ray and with the radius for a sphere.
float DistanceToConvex(const ColliderRecord& record, Vec3 point) {
    const btVector3 local = ShapePose(record).invXform(ToBullet(point));
    return (ClosestInShape(*record.Shape, local) - local).length();
}

// World-space distance from a point to one triangle of a mesh collider. The record must have its
// Mesh set.
float DistanceToTriangle(const ColliderRecord& record, int triangle, Vec3 point) {
    const auto& mesh = *record.Mesh;
    // Triangle 4 uses indices 12 to 14, so the list needs at least 15. The caller passes -1 when
    // the library names no triangle; Infinity then reads as not touching, and the hit is kept.
    if (triangle < 0 || std::size_t(triangle) * 3 + 2 >= mesh.Indices.size()) return Infinity;
    const Transform& transform = record.Owner->GetTransform();
    Vec3 corners[3];
    for (int i = 0; i < 3; ++i) corners[i] = transform.PointToWorld(mesh.Vertices.at(mesh.Indices[triangle * 3 + i]));
    // The nearest point is inside the face or on one of its edges.
    const Vec3 normal = Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0]));
    const Vec3 onPlane = point - normal * Dot(point - corners[0], normal);
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        // For each edge, the cross product points along the normal when the projected point is on
        // the inner side, and against it when outside. One negative result is enough to rule out
        // the face.
        if (Dot(Cross(edge, onPlane - corners[i]), normal) < 0) inside = false;
    }
    // A triangle without area has no normal: each product above is then 0 and `inside` stays true,
    // so the second test sends it on to the edges.
    if (inside && normal != Vec3()) return Distance(point, onPlane);
    float nearest = Infinity;
    for (int i = 0; i < 3; ++i) {
        // Measured from the point itself, not from its projection, so the height above the plane
        // counts too.
        nearest = std::min(nearest, Distance(point, ClosestPointOnSegment(point, corners[i], corners[(i + 1) % 3])));
    }
    return nearest;
}

// Applies to axes along which the ray does not move at all; on the others the crossing distances
// decide.
constexpr float SeamTolerance = 1e-4f;  ///< Metres.

struct LocalEntry {
    float Distance;
    btVector3 Normal;  ///< In the box's frame.
};

/// Where a ray from outside first enters a box, in the box's frame; a ray along a face, as down the seam between two
/// boxes, enters it.
std::optional<LocalEntry> RayIntoLocalBox(const btVector3& half, const btVector3& from, const btVector3& along,
                                          float length) {
    // Cuts the ray down to the stretch between each pair of faces; what remains after three axes
    // is inside the box. With half sizes of 1, a ray from (-3, 0, 0) along +x has near 2 and far 4
    // on x, and lies within the faces on y and z, so it enters at 2 with normal (-1, 0, 0). Since
    // `leave` begins at `length`, a box farther away fails the same test as a miss.
    float enter = 0, leave = length;
    int face = -1;
    float side = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            // Down the seam between two boxes, rounding in the move to each box's frame can put the ray a hair
            // outside both.
            if (std::abs(from[axis]) > half[axis] + SeamTolerance) return std::nullopt;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis], far = (half[axis] - from[axis]) / along[axis];
        float facing = -1;
        // A ray moving towards the negative side reaches the positive face first, so the two
        // distances change places and the normal points the positive way.
        if (near > far) std::swap(near, far), facing = 1;
        // The strict comparison with a start of 0 means that a ray beginning exactly on a face
        // sets no face here and counts as starting inside.
        if (near > enter) enter = near, face = axis, side = facing;
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    if (face < 0) return std::nullopt;  // It starts inside.
    btVector3 normal(0, 0, 0);
    normal[face] = side;
    return LocalEntry{enter, normal};
}

/// The first distance, up to `length`, at which a sphere moving from outside along the unit `along` touches a box:
/// against its faces pushed out by the radius, the rounded edges and the rounded corners, all in the box's frame.
std::optional<float> SphereIntoLocalBox(Vec3 half, Vec3 from, Vec3 along, float radius, float length) {
    // The surface is tested piece by piece and the smallest distance wins. That is the first touch
    // only if the sphere starts clear of the box, which AddBoxHit checks beforehand.
    float first = Infinity;
    auto consider = [&](float distance) {
        if (distance >= 0 && distance <= length) first = std::min(first, distance);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            // Moving parallel to these two faces, the sphere cannot cross their planes, and the
            // division below would be by zero. Only the loop over sides ends; the edges along this
            // axis are still tried.
            if (along[axis] == 0) break;
            const float distance = (side * (half[axis] + radius) - from[axis]) / along[axis];
            const Vec3 centre = from + along * distance;
            // A pushed-out face is flat only above the face itself; past its border the rounded
            // edges and corners take over. With half sizes of 1 and radius 0.5, a centre from (-3,
            // 0, 0) along +x meets the plane at -1.5 after 1.5 metres.
            if (std::abs(centre[u]) <= half[u] && std::abs(centre[v]) <= half[v]) consider(distance);
        }
        // The edges along this axis, as circles in the plane across it.
        const float a = along[u] * along[u] + along[v] * along[v];
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                // Moving along the edge, the centre never closes in on it sideways, and `a` is the
                // divisor below. The end of the edge is covered by the faces and corners.
                if (a < 1e-12f) continue;
                const float du = from[u] - su * half[u], dv = from[v] - sv * half[v];
                const float b = du * along[u] + dv * along[v];
                // Solves for where the centre is one radius away from the edge, seen in the plane
                // across it; the smaller root is the way in. With du -3, dv 0, motion along +u and
                // radius 0.5: a is 1, b is -3, disc is 9 - 8.75 = 0.25, and the distance is 3 -
                // 0.5 = 2.5.
                const float disc = b * b - a * (du * du + dv * dv - radius * radius);
                if (disc < 0) continue;
                const float distance = (-b - std::sqrt(disc)) / a;
                // The circle stands for an endless cylinder, so a touch beyond the ends of the
                // edge is left to the corner spheres.
                if (std::abs(from[axis] + along[axis] * distance) <= half[axis]) consider(distance);
            }
        }
    }
    // The three bits choose the sign on x, y and z: corner 5, binary 101, is at +x, -y, +z. The
    // equation is the one for edges with `a` equal to 1, which is why `along` has to be a unit
    // vector.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset =
            from - Vec3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y, corner & 4 ? half.z : -half.z);
        const float b = Dot(offset, along);
        const float disc = b * b - (Dot(offset, offset) - radius * radius);
        if (disc >= 0) consider(-b - std::sqrt(disc));
    }
    if (first == Infinity) return std::nullopt;
    return first;
}

bool IsMesh(const ColliderRecord& record) {
    return record.Shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// A first, coarse filter: a body's object carries the layer bits of all its colliders, so passing
// here does not mean that the collider that is hit is wanted. The callbacks test the layer of the
// single collider again.
bool Accepts(const btBroadphaseProxy* proxy, std::uint32_t mask) {
    const Proxy* other = PhysicsWorld::ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return other && (other->Layers & mask) != 0;
}

// For a compound shape the library reports the child's index in the field named for triangles.
// Without any info, -1 is passed, as for an object that is one collider's own.
ColliderRecord* Part(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    return PhysicsWorld::ColliderOf(object, info ? info->m_triangleIndex : -1);
}

/// Keeps the nearest hit of each collider, or only the nearest of all.
class HitList {
public:
    explicit HitList(bool nearestOnly) : nearestOnly(nearestOnly) {}

    void Add(ColliderRecord& collider, Vec3 point, Vec3 normal, float distance) {
        // With `nearestOnly` the first entry matches whatever the collider, so the list never
        // grows past one and the entry may change collider. Otherwise a collider found at 5 and
        // then at 3 keeps 3. On a tie the earlier hit stays.
        for (auto& [record, hit] : hits) {
            if (nearestOnly || record == &collider) {
                if (distance < hit.Distance) hit = Make(collider, point, normal, distance), record = &collider;
                return;
            }
        }
        hits.push_back({&collider, Make(collider, point, normal, distance)});
    }

    std::vector<RaycastHit> Sorted() {
        std::vector<RaycastHit> sorted;
        sorted.reserve(hits.size());
        for (auto& entry : hits) sorted.push_back(entry.second);
        // Hits at equal distances keep the order in which they were found.
        std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.Distance < b.Distance; });
        return sorted;
    }

    std::optional<RaycastHit> Nearest() const {
        if (hits.empty()) return std::nullopt;
        return hits.front().second;
    }

private:
    static RaycastHit Make(const ColliderRecord& collider, Vec3 point, Vec3 normal, float distance) {
        RaycastHit hit;
        hit.Collider = collider.Owner;
        hit.Body = collider.Body ? collider.Body->Owner : nullptr;
        hit.Point = point;
        hit.Normal = normal;
        hit.Distance = distance;
        return hit;
    }

    bool nearestOnly;
    std::vector<std::pair<ColliderRecord*, RaycastHit>> hits;
};

/// Whether the library should meet what `proxy` holds. A box of its own is met by `meet` instead, exactly, and the
/// library is told to leave it.
template <class Meet>
bool LeaveBoxesToUs(btBroadphaseProxy* proxy, std::uint32_t mask, const Meet& meet) {
    if (!Accepts(proxy, mask)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // A box that is a child of a body's shape does not stop here, because the object's shape is
    // then the compound. It goes to the library and comes back through addSingleResult.
    if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
    ColliderRecord* collider = Part(object, nullptr);
    if (collider && (mask >> (collider->Layer & 31) & 1) != 0) meet(*collider);
    return false;
}

// Collects what a ray meets. The direction must be a unit vector and `length` must match the
// segment given to the library, since hit fractions are turned into metres with it.
struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(Vec3 origin, Vec3 direction, float length, std::uint32_t mask, HitList& hits, bool nearestOnly)
        : origin(origin), direction(direction), length(length), mask(mask), hits(hits), nearestOnly(nearestOnly) {
        // Back faces of a mesh are its inside, and a ray that starts inside a collider does not see it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    /// A box of its own is met here, exactly: the library's ray against one can miss it altogether, as a short ray
    /// over a large box does, and then find whatever lies below.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return LeaveBoxesToUs(proxy, mask, [this](ColliderRecord& box) { AddBoxHit(box); });
    }

    // Leaves the library's closest fraction as it is, so the search does not get shorter after a
    // box; the HitList compares distances and settles which hit is nearest.
    void AddBoxHit(ColliderRecord& collider) const {
        if (const auto entry = RayIntoBox(collider, origin, direction, length)) {
            hits.Add(collider, origin + direction * entry->Distance, entry->Normal, entry->Distance);
        }
    }

    // The value returned tells the library how far along the ray to go on looking. Handing back
    // the current fraction ignores a hit without narrowing the search, and in a search for all
    // hits it stays at its starting value throughout.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderRecord* collider = Part(result.m_collisionObject, result.m_localShapeInfo);
        if (!collider || (mask >> (collider->Layer & 31) & 1) == 0) return m_closestHitFraction;
        // A mesh has no inside to measure, so it relies on the back-face flag instead.
        if (!IsMesh(*collider) && DistanceToConvex(*collider, origin) <= 0) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        float distance = result.m_hitFraction * length;
        // A box within a body's shape: the library found it, but distance and normal are worked
        // out anew, and the hit is dropped if the exact ray misses.
        if (collider->Shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto entry = RayIntoBox(*collider, origin, direction, length);
            if (!entry) return m_closestHitFraction;
            distance = entry->Distance;
            normal = ToBullet(entry->Normal);
        }
        hits.Add(*collider, origin + direction * distance, Normalized(FromBullet(normal)), distance);
        m_collisionObject = result.m_collisionObject;
        // Uses the distance that was stored, which for a box may differ from the library's
        // fraction. The minimum keeps the search from growing longer again.
        if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, distance / length);
        return m_closestHitFraction;
    }

    Vec3 origin, direction;
    float length;
    std::uint32_t mask;
    HitList& hits;
    bool nearestOnly;
};

// The counterpart of RayHits for a moving sphere. `radius` has to equal that of the shape being
// swept, as the tests for a touching start depend on it.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(Vec3 origin, float radius, Vec3 direction, float length, std::uint32_t mask, HitList& hits,
              bool nearestOnly)
        : origin(origin),
          radius(radius),
          direction(direction),
          length(length),
          mask(mask),
          hits(hits),
          nearestOnly(nearestOnly) {}

    /// A box of its own is met here, exactly: the library's sweep can pass through a large one far from the origin.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return LeaveBoxesToUs(proxy, mask, [this](ColliderRecord& box) { AddBoxHit(box); });
    }

    void AddBoxHit(ColliderRecord& collider) const {
        if (DistanceToConvex(collider, origin) <= radius) return;
        const btTransform pose = ShapePose(collider);
        const Vec3 half = FromBullet(static_cast<const btBoxShape&>(*collider.Shape).getHalfExtentsWithMargin());
        const Vec3 from = FromBullet(pose.invXform(ToBullet(origin)));
        // The transpose of a rotation is its inverse; a direction is turned but not moved, unlike
        // the origin above.
        const Vec3 along = FromBullet(pose.getBasis().transpose() * ToBullet(direction));
        const auto distance = SphereIntoLocalBox(half, from, along, radius, length);
        if (!distance) return;
        const Vec3 centre = from + along * *distance;
        // Clamping the centre at the moment of touch gives the contact point on the box, and the
        // way from there to the centre is the normal. With half sizes of 1 and radius 0.5, centre
        // (-1.5, 0, 0) gives touch (-1, 0, 0) and normal (-1, 0, 0).
        const Vec3 touch = glm::clamp(centre, -half, half);
        hits.Add(collider, FromBullet(pose(ToBullet(touch))),
                 Normalized(FromBullet(pose.getBasis() * ToBullet(centre - touch))), *distance);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRecord* collider = Part(result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!collider || (mask >> (collider->Layer & 31) & 1) == 0) return m_closestHitFraction;
        // A sphere that starts touching a collider, or a triangle of a mesh, does not report it.
        const float startGap =
            IsMesh(*collider)
                ? DistanceToTriangle(*collider, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1,
                                     origin)
                : DistanceToConvex(*collider, origin);
        if (startGap <= radius) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, the library's hit point is already in world space here, so it is not
        // transformed as the normal may be.
        hits.Add(*collider, FromBullet(result.m_hitPointLocal), Normalized(FromBullet(normal)),
                 result.m_hitFraction * length);
        if (nearestOnly) m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    Vec3 origin;
    float radius;
    Vec3 direction;
    float length;
    std::uint32_t mask;
    HitList& hits;
    bool nearestOnly;
};

// Gathers the colliders that touch a probe. The probe is known by its address, so it must be the
// same object that is given to contactTest.
struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    OverlapHits(const btCollisionObject& probe, std::uint32_t mask) : probe(probe), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &probe && Accepts(proxy, mask);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // The library may hand over the pair in either order, and the child index has to be taken
        // from the side that is not the probe.
        const bool probeFirst = a->getCollisionObject() == &probe;
        const btCollisionObjectWrapper* other = probeFirst ? b : a;
        // The library also reports points that are near but still apart; a positive distance is a
        // gap, and gaps above 0.1 millimetres do not count.
        if (point.getDistance() > 1e-4f) return 0;
        auto* collider = static_cast<ColliderRecord*>(other->getCollisionShape()->getUserPointer());
        if (!collider) collider = PhysicsWorld::ColliderOf(other->getCollisionObject(), probeFirst ? indexB : indexA);
        if (!collider || (mask >> (collider->Layer & 31) & 1) == 0) return 0;
        // One collider can yield several contact points, so it is looked up before it is added.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        return 0;
    }

    const btCollisionObject& probe;
    std::uint32_t mask;
    std::vector<ColliderRecord*> found;
};

// Normalizing the direction makes distances come out in metres whatever length the caller passed.
std::vector<RaycastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, bool nearestOnly) {
    direction = Normalized(direction);
    maxDistance = std::min(maxDistance, Physics::NoLimit);
    // Written as a negation so that a distance that is not a number is refused as well. These
    // checks come before Ready, so a query that cannot hit costs no flush.
    if (direction == Vec3() || !(maxDistance > 0) || !IsFinite(origin)) return {};
    PhysicsWorld& physics = Ready();
    HitList hits(nearestOnly);
    RayHits callback(origin, direction, maxDistance, mask.Bits(), hits, nearestOnly);
    physics.Library().rayTest(ToBullet(origin), ToBullet(origin + direction * maxDistance), callback);
    return hits.Sorted();
}

std::vector<RaycastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                   bool nearestOnly) {
    direction = Normalized(direction);
    maxDistance = std::min(maxDistance, Physics::NoLimit);
    if (direction == Vec3() || !(maxDistance > 0) || !IsFinite(origin)) return {};
    PhysicsWorld& physics = Ready();
    HitList hits(nearestOnly);
    // Raised before both the shape and the callback are made, so that they agree and the sphere
    // never has zero size.
    radius = std::max(radius, 1e-4f);
    btSphereShape sphere(radius);
    SweepHits callback(origin, radius, direction, maxDistance, mask.Bits(), hits, nearestOnly);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * maxDistance));
    physics.Library().convexSweepTest(&sphere, from, to, callback);
    return hits.Sorted();
}

// The probe is a local object that is never added to the world, and it borrows the shape for the
// length of the call. The result is in the order of discovery, not sorted by distance.
std::vector<ColliderRecord*> Overlap(btCollisionShape& shape, const btTransform& pose, LayerMask mask) {
    PhysicsWorld& physics = Ready();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapHits callback(probe, mask.Bits());
    physics.Library().contactTest(&probe, callback);
    return std::move(callback.found);
}

std::vector<Ref<Collider>> Owners(const std::vector<ColliderRecord*>& records) {
    std::vector<Ref<Collider>> owners;
    owners.reserve(records.size());
    for (const ColliderRecord* record : records) owners.emplace_back(record->Owner);
    return owners;
}

}  // namespace

// The shape must be a box, as the cast does not check it; callers look at the shape type first.
// The pose only turns and moves, so a distance in the box's frame is the same in the world.
std::optional<BoxEntry> RayIntoBox(const ColliderRecord& box, Vec3 origin, Vec3 direction, float length) {
    const btTransform pose = ShapePose(box);
    const btVector3 half = static_cast<const btBoxShape&>(*box.Shape).getHalfExtentsWithMargin();
    const auto entry = RayIntoLocalBox(half, pose.invXform(ToBullet(origin)),
                                       pose.getBasis().transpose() * ToBullet(direction), length);
    if (!entry) return std::nullopt;
    return BoxEntry{entry->Distance, Normalized(FromBullet(pose.getBasis() * entry->Normal))};
}

// Gives the point itself back when the collider has no record or shape, is a mesh, or contains the
// point. The shape is looked at after the flush, which may have changed it.
Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (!*record) return point;
    World::Get<PhysicsWorld>().Flush();
    const ColliderRecord& own = **record;
    if (!own.Shape || IsMesh(own)) return point;
    const btTransform pose = ShapePose(own);
    return FromBullet(pose(ClosestInShape(*own.Shape, pose.invXform(ToBullet(point)))));
}

namespace Physics {

Vec3 Gravity() {
    return World::Get<PhysicsWorld>().Gravity();
}
void SetGravity(Vec3 metresPerSecondSquared) {
    World::Get<PhysicsWorld>().SetGravity(metresPerSecondSquared);
}

// Only the low five bits of a layer number count in this lookup, so 33 is read as 1.
bool LayersCollide(int a, int b) {
    return World::Get<PhysicsWorld>().LayersTouch(a, b);
}
void SetLayersCollide(int a, int b, bool collide) {
    World::Get<PhysicsWorld>().SetLayersCollide(a, b, collide);
}
LayerMask CollisionMask(int layer) {
    return LayerMask::FromBits(World::Get<PhysicsWorld>().CollisionMask(layer));
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    auto hits = CastRay(origin, direction, maxDistance, mask, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// When both ends are the same point the direction is zero, and the result is none.
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    return Raycast(from, to - from, Distance(from, to), mask);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    return CastRay(origin, direction, maxDistance, mask, false);
}

int RaycastInto(std::span<RaycastHit> buffer, Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    const auto hits = CastRay(origin, direction, maxDistance, mask, false);
    // The hits are sorted, so a short buffer loses the farthest: of 5 hits, a buffer of 3 gets the
    // nearest 3 and the function returns 3.
    const std::size_t count = std::min(buffer.size(), hits.size());
    std::copy_n(hits.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask) {
    auto hits = CastSphere(origin, radius, direction, maxDistance, mask, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask) {
    return CastSphere(origin, radius, direction, maxDistance, mask, false);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    return Owners(Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(centre)), mask));
}

int OverlapSphereInto(std::span<Ref<Collider>> buffer, Vec3 centre, float radius, LayerMask mask) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    const auto found = Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(centre)), mask);
    // Overlaps have no order by distance, so a short buffer holds whichever colliders were found
    // first.
    const std::size_t count = std::min(buffer.size(), found.size());
    for (std::size_t i = 0; i < count; ++i) buffer[i] = found[i]->Owner;
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask) {
    btBoxShape box(ToBullet(glm::max(glm::abs(halfSize), Vec3(1e-4f))));
    // The library counts the margin as part of the box and shrinks the core to suit, so it must
    // stay well below the thinnest half size. A half size of 0.1 gives 0.02; from 0.2 upwards the
    // cap of 0.04 applies.
    box.setMargin(std::min(0.04f, 0.2f * std::min({std::abs(halfSize.x), std::abs(halfSize.y), std::abs(halfSize.z)})));
    return Owners(Overlap(box, ToBullet(centre, rotation), mask));
}

}  // namespace Physics

}  // namespace Engine
