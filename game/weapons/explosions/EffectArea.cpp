#include "game/weapons/explosions/EffectArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/effects/BaseFX.h"

namespace Game::Weapons {
namespace {

constexpr float Lasting = 0.001f;  ///< Durations below this last while the area is switched on.

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const Ref<T>& listed) { return listed.Get() == &item; });
}

}  // namespace

// ---- EffectArea

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Find<Collider>();
    if (TriggerCollider) {
        TriggerCollider->SetTrigger(true);
        TriggerCollider->SetEnabled(false);
    }
    if (VisualEffects) VisualEffects->EffectDuration = EffectDuration;
}

void EffectArea::OnEnable() {
    if (EffectDuration < Lasting) Activate();
}

void EffectArea::OnDisable() {
    if (EffectDuration < Lasting) Deactivate();
}

void EffectArea::Activate(const Ref<HitEntity>& initiator) {
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    if (effectIsActive) return;
    effectIsActive = true;
    activationTime = Time::Now();
    if (!TriggerCollider) return;
    TriggerCollider->SetEnabled(true);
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
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&trigger)) {
        // The capsule's reach round its centre: a little generous at the ends' edges.
        const float reach = std::max(capsule->Radius(), capsule->Height() / 2);
        return Physics::OverlapSphere(pose.PointToWorld(capsule->Center()), reach, AffectedLayers);
    }
    return Physics::OverlapSphere(pose.Position(), 1, AffectedLayers);
}

void EffectArea::AddCollider(Collider& collider) {
    if (Holds(ignoreColliders, collider) || Holds(affectedColliders, collider)) return;
    affectedColliders.push_back(collider);
}

void EffectArea::OnTriggerEnter(Collider& other) {
    if (AffectedLayers.Contains(other.GetObject().Layer())) AddCollider(other);
}

void EffectArea::OnTriggerExit(Collider& other) {
    std::erase(affectedColliders, Ref<Collider>(other));
}

void EffectArea::OnPhysicsStep() {
    if (effectIsActive && EffectDuration != 0 && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

// ---- EffectGrowingArea

void EffectGrowingArea::OnCreate() {
    EffectArea::OnCreate();
    defaultRadius = currRadius = StartFromMin ? MinRadius : MaxRadius;
    SetAreaRadius(currRadius);
}

void EffectGrowingArea::Activate() {
    EffectArea::Activate();
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void EffectGrowingArea::SetAreaRadius(float radius) {
    if (auto* sphere = dynamic_cast<SphereCollider*>(TriggerCollider.Get())) sphere->SetRadius(radius);
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    if (!IsActive() || GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
    currRadius += GrowPerSecond * Time::Delta();
    SetAreaRadius(currRadius);
}

// ---- DamageOverTimeArea

void DamageOverTimeArea::Activate() {
    EffectGrowingArea::Activate();
    for (const Ref<Collider>& inside : affectedColliders) {
        if (const Ref<HitEntity> entity = inside->FindInParents<HitEntity>()) AddEntity(*entity);
    }
}

void DamageOverTimeArea::Deactivate() {
    EffectGrowingArea::Deactivate();
    affectedHitEntities.clear();
}

void DamageOverTimeArea::OnTriggerEnter(Collider& other) {
    EffectArea::OnTriggerEnter(other);
    if (const Ref<HitEntity> entity = other.FindInParents<HitEntity>()) AddEntity(*entity);
}

void DamageOverTimeArea::OnTriggerExit(Collider& other) {
    EffectArea::OnTriggerExit(other);
    if (const Ref<HitEntity> entity = other.FindInParents<HitEntity>()) std::erase(affectedHitEntities, entity);
}

void DamageOverTimeArea::AddEntity(HitEntity& entity) {
    if (Holds(ignoreHitEntities, entity) || Holds(affectedHitEntities, entity)) return;
    affectedHitEntities.push_back(entity);
    // A body given back to its pool leaves no trigger behind it, and must not be hurt wherever it is taken next.
    const Ref<HitEntity> victim = entity;
    const Ref<DamageOverTimeArea> area = this;
    if (const Ref<PoolManager> pools = FindInScene<PoolManager>()) {
        pools->AddBeforeReturnEvent(entity, [area, victim](SceneObject&) {
            if (area) std::erase(area->affectedHitEntities, victim);
        });
    }
}

void DamageOverTimeArea::OnPhysicsStep() {
    EffectGrowingArea::OnPhysicsStep();
    if (IsActive() && Time::Now() - lastTicTime >= TicPeriod) Tick();
}

void DamageOverTimeArea::Tick() {
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || !entity->IsRunning(); });
    for (const Ref<HitEntity>& entity : std::vector(affectedHitEntities)) {
        if (entity) entity->OnHit(DamageType, areaInitiator, DamagePerTic, Vec3(0), Vec3(0), 0, true);
    }
    std::erase_if(affectedHitEntities, [](const Ref<HitEntity>& entity) { return !entity || entity->Dead; });
    lastTicTime = Time::Now();
}

}  // namespace Game::Weapons
