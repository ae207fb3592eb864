#include "engine/physics/WheelCollider.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

constexpr int GripIterations = 8;
/// Rolling resistance: the share of the load that holds a free wheel back, and the bearings' spin decay per second.
constexpr float RollingResistance = 0.012f;
constexpr float BearingDrag = 0.1f;

/// The nearest solid ground under a wheel: neither its own body nor a trigger, and on a layer that its layer meets.
struct GroundRay final : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(Vec3 top, Vec3 down, float reach, const BodyRecord& own, std::uint32_t mask)
        : ClosestRayResultCallback(ToBullet(top), ToBullet(top + down * reach)),
          top(top),
          down(down),
          reach(reach),
          own(own),
          mask(mask) {}

    /// A box of its own is met here, exactly, as casts meet it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Proxy* other = PhysicsWorld::ProxyOf(object);
        if (!other || other->Trigger || other->Body == &own || (other->Layers & mask) == 0) return false;
        if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        const_cast<GroundRay&>(*this).MeetBox(*object);
        return false;
    }

    void MeetBox(const btCollisionObject& object) {
        ColliderRecord* collider = PhysicsWorld::ColliderOf(&object, -1);
        if (!collider || (mask >> (collider->Layer & 31) & 1) == 0) return;
        const auto entry = RayIntoBox(*collider, top, down, reach);
        if (!entry || entry->Distance / reach >= m_closestHitFraction) return;
        m_closestHitFraction = entry->Distance / reach;
        m_collisionObject = &object;
        m_hitNormalWorld = ToBullet(entry->Normal);
        m_hitPointWorld = ToBullet(top + down * entry->Distance);
        hit = collider;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = PhysicsWorld::ColliderOf(object, child);
        if (!collider || (mask >> (collider->Layer & 31) & 1) == 0) return m_closestHitFraction;
        hit = collider;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    Vec3 top, down;  ///< World space: the top of the wheel's travel, and the way down its suspension.
    float reach;     ///< Metres: the travel and the radius.
    const BodyRecord& own;
    std::uint32_t mask;
    ColliderRecord* hit = nullptr;
};

/// How hard it is to change the body's velocity along `direction` at `arm` from its centre: the inverse of its mass
/// there.
float InverseMassAlong(const btRigidBody& body, const btVector3& arm, const btVector3& direction) {
    const btVector3 turn = body.getInvInertiaTensorWorld() * arm.cross(direction);
    return body.getInvMass() + direction.dot(turn.cross(arm));
}

}  // namespace

/// One grounded wheel's share of the grip solver.
struct Grip {
    WheelRecord* Wheel;
    btVector3 Arm, GroundArm, Forward, Side;
    float Load;
    float Forwards = 0, Sideways = 0, Braking = 0;  ///< Impulses so far in this step.
};

WheelCollider::~WheelCollider() {
    if (*record) {
        if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
    }
}

void WheelCollider::OnEnable() {
    World::Get<PhysicsWorld>().Join(*this);
}

void WheelCollider::OnDisable() {
    if (PhysicsWorld* physics = World::Find<PhysicsWorld>()) physics->Leave(*this);
}

void WheelCollider::OnReparented() {
    if (!*record) return;
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
    physics.Leave(*this);
    physics.Join(*this);
}

bool WheelCollider::IsGrounded() const {
    return *record && (*record)->Grounded;
}

float WheelCollider::Rpm() const {
    return *record ? (*record)->Spin * 60 / (2 * Pi) : 0;
}

float WheelCollider::SuspensionTravel() const {
    return *record && (*record)->Body ? (*record)->Travel : SuspensionDistance;
}

float WheelCollider::SpinAngle() const {
    return *record ? (*record)->SpinAngle : 0;
}

Vec3 WheelCollider::WorldPosition() const {
    if (!*record || !(*record)->Body) return GetTransform().Position() - GetTransform().Up() * SuspensionDistance;
    return (*record)->Position;
}

Quat WheelCollider::WorldRotation() const {
    if (!*record || !(*record)->Body) return GetTransform().Rotation();
    return (*record)->Rotation;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!IsGrounded()) return false;
    hit = (*record)->Hit;
    return true;
}

Ref<RigidBody> WheelCollider::AttachedBody() const {
    return *record && (*record)->Body ? (*record)->Body->Owner : nullptr;
}

void PhysicsWorld::Join(WheelCollider& wheel) {
    auto& record = *wheels.emplace_back(std::make_unique<WheelRecord>());
    record.Owner = &wheel;
    *wheel.record = &record;
}

void PhysicsWorld::Leave(WheelCollider& wheel) {
    WheelRecord* record = *wheel.record;
    if (!record) return;
    if (record->Body) std::erase(record->Body->Wheels, record);
    *wheel.record = nullptr;
    std::erase_if(wheels, [&](const auto& owned) { return owned.get() == record; });
}

void PhysicsWorld::FindWheelBodies() {
    for (auto& wheel : wheels) {
        if (wheel->Body) continue;
        RigidBody* body = BodyAbove(*wheel->Owner);
        if (!body || !*body->record) continue;
        wheel->Body = *body->record;
        wheel->Body->Wheels.push_back(wheel.get());
    }
}

void PhysicsWorld::SolveWheels(BodyRecord& record) {
    btRigidBody& body = *record.Body;
    if (record.Owner->IsKinematic()) return;
    if (!body.isActive()) {
        // Only a motor wakes a resting car; otherwise the wheels keep their poses.
        const bool driven = std::any_of(record.Wheels.begin(), record.Wheels.end(),
                                        [](const WheelRecord* wheel) { return wheel->Owner->MotorTorque != 0; });
        if (!driven) return;
        body.activate(true);
    }
    const float dt = Time::PhysicsStep;
    static thread_local std::vector<Grip> grips;
    grips.clear();
    FindGroundBelow(record);
    for (WheelRecord* wheel : record.Wheels) {
        if (SenseGround(record, *wheel)) {
            const WheelCollider& owner = *wheel->Owner;
            const Transform& node = owner.GetTransform();
            const Vec3 up = node.Up();
            const Vec3 normal = wheel->Hit.Normal;
            const Vec3 heading = AngleAxis(owner.SteerAngle, up) * node.Forward();
            const Vec3 forward = Normalized(heading - normal * Dot(heading, normal));
            const Vec3 applied = wheel->Hit.Point + normal * owner.ForceAppPointDistance;
            Grip grip{
                wheel,
                ToBullet(applied) - body.getCenterOfMassPosition(),
                wheel->GroundBody ? ToBullet(applied) - wheel->GroundBody->getCenterOfMassPosition() : btVector3(),
                ToBullet(forward),
                ToBullet(Cross(normal, forward)),
                0};
            grip.Load = Suspend(record, *wheel, grip.Arm, grip.GroundArm);
            grips.push_back(grip);
        }
        WheelCollider& owner = *wheel->Owner;
        const float inertia = std::max(0.01f, 0.5f * owner.WheelMass * owner.Radius * owner.Radius);
        wheel->Spin += owner.MotorTorque * dt / inertia;
        if (!wheel->Grounded) {
            const float brake = std::max(0.0f, owner.BrakeTorque) * dt / inertia;
            wheel->Spin = std::abs(wheel->Spin) <= brake ? 0 : wheel->Spin - std::copysign(brake, wheel->Spin);
            wheel->Spin *= std::max(0.0f, 1 - BearingDrag * dt);
        }
    }
    for (int iteration = 0; iteration < GripIterations; ++iteration) {
        for (Grip& grip : grips) ApplyGrip(record, grip, iteration == 0);
    }
    for (WheelRecord* wheel : record.Wheels) PoseWheel(*wheel);
}

/// One search of the broad phase for a body's wheels together, round the rays of all of them, instead of one
/// search of its trees for each ray. Nothing moves in the broad phase while they are cast.
void PhysicsWorld::FindGroundBelow(const BodyRecord& record) {
    struct Gather final : btDbvt::ICollide {
        explicit Gather(std::vector<const btDbvtNode*>& leaves) : leaves(leaves) {}
        void Process(const btDbvtNode* leaf) override { leaves.push_back(leaf); }
        std::vector<const btDbvtNode*>& leaves;
    };
    groundBelow.clear();
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (const WheelRecord* wheel : record.Wheels) {
        const WheelCollider& owner = *wheel->Owner;
        const Transform& node = owner.GetTransform();
        const btVector3 top = ToBullet(node.Position());
        const btVector3 bottom = top - ToBullet(node.Up()) * (owner.SuspensionDistance + owner.Radius);
        low.setMin(top);
        low.setMin(bottom);
        high.setMax(top);
        high.setMax(bottom);
    }
    // Well clear of the rounding in a ray's own test of a box.
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    const btDbvtVolume around = btDbvtVolume::FromMM(low - margin, high + margin);
    Gather gather(groundBelow);
    auto& trees = static_cast<btDbvtBroadphase&>(*broadphase).m_sets;
    // The library's ray visits the moving tree before the fixed one, each depth first with the second child first,
    // as this search does: the leaves come in the order the ray would meet them.
    for (const btDbvt& tree : trees) tree.collideTV(tree.m_root, around, gather);
}

namespace {

/// What the library's world does for a ray, over the leaves found beforehand instead of its trees: the same test of
/// each leaf's box, the same leaves in the same order, and the same test of what each holds, so the same hit.
void CastOver(const std::vector<const btDbvtNode*>& leaves, btCollisionWorld::RayResultCallback& ray, btVector3 from,
              btVector3 to) {
    btTransform fromPose = btTransform::getIdentity(), toPose = btTransform::getIdentity();
    fromPose.setOrigin(from);
    toPose.setOrigin(to);
    btVector3 direction = to - from;
    direction.normalize();
    btVector3 inverse;
    unsigned int signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    const btScalar length = direction.dot(to - from);
    for (const btDbvtNode* leaf : leaves) {
        const btVector3 bounds[2] = {leaf->volume.Mins(), leaf->volume.Maxs()};
        btScalar nearest = 1;
        if (!btRayAabb2(from, inverse, signs, bounds, nearest, 0, length)) continue;
        if (ray.m_closestHitFraction == 0) continue;
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!ray.needsCollision(object->getBroadphaseHandle())) continue;
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), ray);
    }
}

}  // namespace

bool PhysicsWorld::SenseGround(const BodyRecord& record, WheelRecord& wheel) {
    const WheelCollider& owner = *wheel.Owner;
    const Transform& node = owner.GetTransform();
    const Vec3 top = node.Position();
    const Vec3 up = node.Up();
    const float reach = owner.SuspensionDistance + owner.Radius;
    GroundRay ray(top, -up, reach, record, CollisionMask(owner.GetObject().Layer()));
    CastOver(groundBelow, ray, ray.m_rayFromWorld, ray.m_rayToWorld);
    wheel.GroundBody = nullptr;
    wheel.Grounded = ray.hasHit() && ray.hit;
    if (!wheel.Grounded) {
        wheel.Travel = owner.SuspensionDistance;
        wheel.Hit = {};
        return false;
    }
    const float distance = ray.m_closestHitFraction * reach;
    wheel.Travel = Clamp(distance - owner.Radius, 0, owner.SuspensionDistance);
    wheel.Hit.Point = FromBullet(ray.m_hitPointWorld);
    wheel.Hit.Normal = Normalized(FromBullet(ray.m_hitNormalWorld));
    wheel.Hit.Ground = ray.hit->Owner;
    if (auto* ground = const_cast<btRigidBody*>(btRigidBody::upcast(ray.m_collisionObject));
        ground && !ground->isStaticOrKinematicObject()) {
        wheel.GroundBody = ground;
    }
    // Compression is counted from full extension, and goes on past the top when the body sinks lower still.
    wheel.Hit.Force = owner.SuspensionDistance - (distance - owner.Radius);
    return true;
}

float PhysicsWorld::Suspend(BodyRecord& record, WheelRecord& wheel, const btVector3& arm, const btVector3& groundArm) {
    btRigidBody& body = *record.Body;
    const WheelCollider& owner = *wheel.Owner;
    const btVector3 up = ToBullet(owner.GetTransform().Up());
    const float compression = wheel.Hit.Force;
    btVector3 velocity = body.getVelocityInLocalPoint(arm);
    if (wheel.GroundBody) velocity -= wheel.GroundBody->getVelocityInLocalPoint(groundArm);
    const float force = std::max(0.0f, owner.Spring * compression - owner.Damper * velocity.dot(up));
    wheel.Hit.Force = force;
    const btVector3 impulse = up * force * Time::PhysicsStep;
    body.applyImpulse(impulse, arm);
    if (wheel.GroundBody) {
        wheel.GroundBody->activate(true);
        wheel.GroundBody->applyImpulse(-impulse, groundArm);
    }
    return force;
}

void PhysicsWorld::ApplyGrip(BodyRecord& record, Grip& grip, bool measure) {
    btRigidBody& body = *record.Body;
    WheelRecord& wheel = *grip.Wheel;
    const WheelCollider& owner = *wheel.Owner;
    const float dt = Time::PhysicsStep;
    const float radius = std::max(0.01f, owner.Radius);
    const float inertia = std::max(0.01f, 0.5f * owner.WheelMass * radius * radius);
    auto slipVelocity = [&] {
        btVector3 velocity = body.getVelocityInLocalPoint(grip.Arm);
        if (wheel.GroundBody) velocity -= wheel.GroundBody->getVelocityInLocalPoint(grip.GroundArm);
        return velocity;
    };
    auto push = [&](const btVector3& impulse) {
        body.applyImpulse(impulse, grip.Arm);
        if (wheel.GroundBody) wheel.GroundBody->applyImpulse(-impulse, grip.GroundArm);
    };

    // Along the rolling direction the tyre and the ground try to agree, within what the load allows.
    btVector3 velocity = slipVelocity();
    const float slip = velocity.dot(grip.Forward) - wheel.Spin * radius;
    const float forwardLimit = owner.ForwardGrip * grip.Load * dt;
    const float along = InverseMassAlong(body, grip.Arm, grip.Forward) + radius * radius / inertia;
    const float forwards = Clamp(grip.Forwards - slip / along, -forwardLimit, forwardLimit);
    push(grip.Forward * (forwards - grip.Forwards));
    wheel.Spin -= (forwards - grip.Forwards) * radius / inertia;
    grip.Forwards = forwards;

    // The brake holds the spin at zero as far as its torque reaches, and never turns it backwards.
    const float brakeLimit = (std::max(0.0f, owner.BrakeTorque) + RollingResistance * grip.Load * radius) * dt;
    const float braking = Clamp(grip.Braking - wheel.Spin * inertia, -brakeLimit, brakeLimit);
    wheel.Spin += (braking - grip.Braking) / inertia;
    grip.Braking = braking;

    // Across it the tyre grips until the load is used up.
    velocity = slipVelocity();
    const float across = velocity.dot(grip.Side);
    const float sideLimit = owner.SidewaysGrip * grip.Load * dt;
    const float sideways =
        Clamp(grip.Sideways - across / InverseMassAlong(body, grip.Arm, grip.Side), -sideLimit, sideLimit);
    push(grip.Side * (sideways - grip.Sideways));
    grip.Sideways = sideways;

    if (measure) {
        wheel.Hit.ForwardSlip = slip;
        wheel.Hit.SidewaysSlip = across;
    }
}

void PhysicsWorld::PoseWheel(WheelRecord& wheel) {
    const WheelCollider& owner = *wheel.Owner;
    const Transform& node = owner.GetTransform();
    const Vec3 up = node.Up();
    wheel.SpinAngle = std::remainder(wheel.SpinAngle + wheel.Spin * Time::PhysicsStep, 2 * Pi);
    wheel.Position = node.Position() - up * wheel.Travel;
    wheel.Rotation =
        AngleAxis(owner.SteerAngle, up) * node.Rotation() * AngleAxis(Degrees(wheel.SpinAngle), Axis::Right);
}

}  // namespace Engine
