/*
 * Tracks the colliders inside a trigger volume while an area is active; further layers resize its
 * sphere and deal periodic damage. Activation enables the trigger and fills the list with an
 * overlap query, after which enter and exit callbacks keep it current. The derived overrides of
 * Activate, Deactivate and the physics step run the layer below first, so the damage layer finds
 * the colliders listed before it looks up their entities. The physics step also ends an area whose
 * duration has run out, through the virtual Deactivate, so that the entity list is emptied too.
 */
#include "game/weapons/explosions/EffectArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/weapons/effects/BaseFX.h"

namespace Game::Weapons {
namespace {

constexpr float Lasting = 0.001f;  ///< Durations below this last while the area is switched on.

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const Ref<T>& listed) { return listed.Get() == &item; });
}

/// The entity whose health a collider's hits reach: a body part stands for its body.
Ref<HitEntity> EntityOf(const Collider& collider) {
    return Enemy::BodyPartDamageReciever::Behind(collider.FindInParents<HitEntity>());
}

// Projects the point onto the line and clamps to the ends: for a = (0,0,0), b = (0,4,0) and point
// (3,1,0) the share is 4 / 16 = 0.25, giving (0,1,0). Ends that all but coincide return a, which
// avoids dividing by nearly zero.
Vec3 ClosestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    const Vec3 along = b - a;
    const float squared = Dot(along, along);
    if (squared < 1e-12f) return a;
    return a + along * std::clamp(Dot(point - a, along) / squared, 0.0f, 1.0f);
}

}  // namespace

// ---- EffectArea

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Find<Collider>();
    if (TriggerCollider) {
        TriggerCollider->SetTrigger(true);
        // Kept off until Activate, which switches it on.
        TriggerCollider->SetEnabled(false);
    }
    if (VisualEffects) VisualEffects->EffectDuration = EffectDuration;
}

void EffectArea::OnEnable() {
    // An area with a duration waits for an explicit Activate instead.
    if (EffectDuration < Lasting) Activate();
}

void EffectArea::OnDisable() {
    if (EffectDuration < Lasting) Deactivate();
}

// The initiator is replaced even if the area is already active, so later ticks are dealt in the
// new one's name.
void EffectArea::Activate(const Ref<HitEntity>& initiator) {
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Time::Now();
    // Without a collider the area still counts as active and runs out its duration, but it looks
    // for nobody and starts no visuals.
    if (!TriggerCollider) return;
    TriggerCollider->SetEnabled(true);
    // Whoever already stands inside is found by query rather than left to an enter callback;
    // AddCollider drops those reported twice.
    for (const Ref<Collider>& inside : CheckTrigger(*TriggerCollider)) AddCollider(*inside);
    StartEffect();
    if (DebugLog) {
        for (const Ref<Collider>& affected : affectedColliders) Log::Info("{}", affected->GetObject().Name());
    }
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!effectIsActive) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    // Emptied by hand rather than left to exit callbacks, so the next activation starts from a
    // fresh list.
    affectedColliders.clear();
    effectIsActive = false;
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

std::vector<Ref<Collider>> EffectArea::CheckTrigger(const Collider& trigger) const {
    const Transform& pose = GetTransform();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&trigger)) {
        return Physics::OverlapSphere(pose.PointToWorld(sphere->Center()), sphere->Radius(), AffectedLayers);
    }
    if (const auto* box = dynamic_cast<const BoxCollider*>(&trigger)) {
        const Bounds bounds = box->WorldBounds();
        return Physics::OverlapBox(pose.PointToWorld(box->Center()), (bounds.Max - bounds.Min) / 2.0f, pose.Rotation(),
                                   AffectedLayers);
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&trigger)) return InsideCapsule(*capsule);
    // Any other shape is approximated by a sphere of radius 1 round the object.
    return Physics::OverlapSphere(pose.Position(), 1, AffectedLayers);
}

std::vector<Ref<Collider>> EffectArea::InsideCapsule(const CapsuleCollider& capsule) const {
    const Transform& pose = GetTransform();
    const Vec3 centre = pose.PointToWorld(capsule.Center());
    const int axis = static_cast<int>(capsule.Direction());
    Vec3 local(0);
    local[axis] = 1;
    // Half the distance between the centres of the two round ends: height 4 and radius 1 give 2 -
    // 1 = 1. A height below twice the radius is held at 0, which leaves a plain sphere.
    const float halfSegment = std::max(0.0f, capsule.Height() / 2 - capsule.Radius());
    const Vec3 a = centre - pose.Rotation() * local * halfSegment, b = centre + pose.Rotation() * local * halfSegment;
    std::vector<Ref<Collider>> found = Physics::OverlapSphere(centre, halfSegment + capsule.Radius(), AffectedLayers);
    // The sphere round the whole capsule reaches far to its sides; keep what lies within its radius of the axis.
    std::erase_if(found, [&](const Ref<Collider>& collider) {
        // Colliders are judged by their world bounds, not their exact shape, so one counts as
        // inside when its box comes within the radius.
        const Bounds box = collider->WorldBounds();
        Vec3 onAxis = ClosestOnSegment(a, b, (box.Min + box.Max) / 2.0f), inBox = glm::clamp(onAxis, box.Min, box.Max);
        // Alternate projections between the segment and the box close in on their nearest pair.
        for (int pass = 0; pass < 4; ++pass) {
            onAxis = ClosestOnSegment(a, b, inBox);
            inBox = glm::clamp(onAxis, box.Min, box.Max);
        }
        return Distance(onAxis, inBox) > capsule.Radius();
    });
    return found;
}

void EffectArea::AddCollider(Collider& collider) {
    if (Holds(ignoreColliders, collider) || Holds(affectedColliders, collider)) return;
    affectedColliders.push_back(collider);
}

// The overlap query filters by layer itself; callbacks do not, so the mask is applied here.
void EffectArea::OnTriggerEnter(Collider& other) {
    if (AffectedLayers.Contains(other.GetObject().Layer())) AddCollider(other);
}

void EffectArea::OnTriggerExit(Collider& other) {
    std::erase(affectedColliders, Ref<Collider>(other));
}

// A duration of exactly 0 sets no time limit; such an area ends only through a call to Deactivate,
// as OnDisable makes.
void EffectArea::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

// ---- EffectGrowingArea

void EffectGrowingArea::OnCreate() {
    // The base comes first because it finds the collider that SetAreaRadius resizes.
    EffectArea::OnCreate();
    defaultRadius = currRadius = StartFromMin ? MinRadius : MaxRadius;
    SetAreaRadius(currRadius);
}

// Goes back to the starting size whatever the last activation reached; calling it on an active
// area resets the size as well.
void EffectGrowingArea::Activate() {
    EffectArea::Activate();
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

// Only a sphere changes size; with another shape Radius() moves on while the collider stays as it
// is.
void EffectGrowingArea::SetAreaRadius(float radius) {
    if (auto* sphere = dynamic_cast<SphereCollider*>(TriggerCollider.Get())) sphere->SetRadius(radius);
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // The limits are inclusive because the radius starts on one of them. A negative GrowPerSecond
    // shrinks the area, which suits a start from MaxRadius.
    if (!IsActive() || GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
    currRadius += GrowPerSecond * Time::Delta();
    SetAreaRadius(currRadius);
}

// ---- DamageOverTimeArea

void DamageOverTimeArea::Activate() {
    // Has to run first, as it fills affectedColliders. Several parts of one body lead to the same
    // entity, which AddEntity lists once.
    EffectGrowingArea::Activate();
    for (const Ref<Collider>& inside : affectedColliders) {
        if (const Ref<HitEntity> entity = EntityOf(*inside)) AddEntity(*entity);
    }
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnTriggerEnter(Collider& other) {
    EffectArea::OnTriggerEnter(other);
    if (const Ref<HitEntity> entity = EntityOf(other)) AddEntity(*entity);
}

void DamageOverTimeArea::OnTriggerExit(Collider& other) {
    EffectArea::OnTriggerExit(other);
    if (const Ref<HitEntity> entity = EntityOf(other)) std::erase(affectedHitEntities, entity);
}

void DamageOverTimeArea::AddEntity(HitEntity& entity) {
    if (Holds(ignoreHitEntities, entity) || Holds(affectedHitEntities, entity)) return;
    affectedHitEntities.push_back(entity);
    // A body given back to its pool leaves no trigger behind it, and must not be hurt wherever it is taken next.
    const Ref<HitEntity> victim = entity;
    // The callback may outlive this area, so it holds a Ref and tests it before touching the list.
    const Ref<DamageOverTimeArea> area = this;
    if (const Ref<PoolManager> pools = PoolManager::Find()) {
        pools->AddBeforeReturnEvent(entity, [area, victim](SceneObject&) {
            if (area) std::erase(area->affectedHitEntities, victim);
        });
    }
}

void DamageOverTimeArea::OnPhysicsStep() {
    EffectGrowingArea::OnPhysicsStep();
    // Tested after the base step, so an area that expires in this step deals no further tick. The
    // first tick comes at once if a full period has passed since the last one, even one from an
    // earlier activation.
    if (IsActive() && Time::Now() - lastTicTime >= TicPeriod) Tick();
}

void DamageOverTimeArea::Tick() {
    // One switched off now is spared this tick but stays listed: it is still inside, and no new entry would list it.
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity; });
    // Walks a copy, since a hit can send its victim back to the pool, and the callback from
    // AddEntity then erases from the list itself.
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        if (entity && entity->IsRunning()) {
            entity->OnHit(DamageType, areaInitiator, DamagePerTic, Vec3(0), Vec3(0), 0, true);
        }
    }
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || entity->Dead; });
    // Counts from now rather than from the due time, so late ticks are not made up: with period 1,
    // a tick at 1.02 makes the next due at 2.02.
    lastTicTime = Time::Now();
}

}  // namespace Game::Weapons
