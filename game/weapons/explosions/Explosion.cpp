/*
 * Strikes everything in range of the object's position once, then hands the object back to its
 * pool. The Init overloads lead to one that stores the values, shows the effect and calls Blast,
 * which visits the colliders nearest first. Blast writes the current target point, distance,
 * direction, force and damage to fields before each Explode, and the handlers and IsBlocked read
 * them there, so they hold only for the collider being visited. Lists of entities and vehicles
 * already struck keep a body with many colliders from taking the blast twice.
 */
#include "game/weapons/explosions/Explosion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/body/Human.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/npc/combat/ExplosionSFX.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/weapons/effects/PooledEffect.h"

namespace Game::Weapons {
namespace {

// Sparing an object spares everything below it in the hierarchy; an empty entry spares nothing.
bool IsWithinAny(const Transform& hit, const std::vector<Ref<SceneObject>>& ignored) {
    return std::ranges::any_of(
        ignored, [&](const Ref<SceneObject>& spared) { return spared && hit.IsWithin(spared->GetTransform()); });
}

void Debug(const char* line) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", line);
}

}  // namespace

void Explosion::OnCreate() {
    // Taken before an Init can overwrite the fields. DeInit puts these values back, so a pooled
    // copy does not carry one blast's strength into the next.
    authored = {MaxDamage, ExplosionRange, MaxForce};
}

void Explosion::DeInit() {
    MaxDamage = authored.MaxDamage;
    ExplosionRange = authored.ExplosionRange;
    MaxForce = authored.MaxForce;
    explodedEntities.clear();
    explodedVehicles.clear();
}

// Passes the present field values on, which are the authored ones as long as DeInit has run since
// the last Init that changed them.
void Explosion::Init(const Ref<HitEntity>& initiator, const std::vector<Ref<SceneObject>>& ignoredGameObjects) {
    Init(initiator, MaxDamage, ExplosionRange, ignoredGameObjects);
}

void Explosion::Init(const Ref<HitEntity>& initiator, float maxDamage, float explosionRange, float force,
                     const std::vector<Ref<SceneObject>>& ignoredGameObjects) {
    // Must be set before the inner Init, because the whole blast happens inside that call.
    MaxForce = force;
    Init(initiator, maxDamage, explosionRange, ignoredGameObjects);
}

// The return to the pool comes last, as the effect and the blast still need this object's position
// and values. Callers should treat the explosion as given up once Init returns.
void Explosion::Init(const Ref<HitEntity>& initiator, float maxDamage, float explosionRange,
                     const std::vector<Ref<SceneObject>>& ignoredGameObjects) {
    explosionInitiator = initiator;
    MaxDamage = currentMaxDamage = maxDamage;
    ExplosionRange = explosionRange;
    EmitFx();
    Blast(ignoredGameObjects);
    PoolManager::Instance().ReturnToPool(GetObject());
}

// The scene's explosion emitter gives the bang and the effect; without one the effect alone shows.
void Explosion::EmitFx() {
    if (const Ref<Character::Extras::ExplosionSFX> emitter = Character::Extras::ExplosionSFX::Instance()) {
        emitter->Emit(GetTransform().Position(), ExplosionFxPrefab);
        return;
    }
    if (!ExplosionFxPrefab) return;
    // The pool may have no copy to give; the blast then goes on without a visible effect.
    if (SceneObject* fx = TakeEffect(*ExplosionFxPrefab, GetTransform().Position())) {
        PoolManager::Instance().ReturnToPoolWithDelay(*fx, FxLifeTime);
    }
}

void Explosion::Blast(const std::vector<Ref<SceneObject>>& ignored) {
    const Vec3 centre = GetTransform().Position();
    std::vector<Ref<Collider>> reached = Physics::OverlapSphere(centre, ExplosionRange, AffectedLayerMask);
    std::erase_if(reached, [&](const Ref<Collider>& collider) {
        return !collider || IsWithinAny(collider->GetTransform(), ignored);
    });
    const auto nearestPoint = [&](const Ref<Collider>& collider) {
        // Uses the world bounds rather than the exact shape. A centre inside the box is its own
        // nearest point, which gives distance 0 and the full share.
        const Bounds box = collider->WorldBounds();
        return glm::clamp(centre, box.Min, box.Max);
    };
    // Each body takes the blast once, at its part nearest the centre, whatever order the overlap lists its parts in.
    std::ranges::stable_sort(reached, {},
                             [&](const Ref<Collider>& collider) { return Distance(centre, nearestPoint(collider)); });
    for (const Ref<Collider>& collider : reached) {
        currentTargetPos = nearestPoint(collider);
        currentDistance = Distance(centre, currentTargetPos);
        currentDirection = Normalized(currentTargetPos - centre);
        // Falls off in a straight line: 2 metres from the centre of a 10 metre blast the share is
        // 0.8, so 100 damage becomes 80. The floor of 0 keeps damage and force from turning
        // negative.
        const float share = std::max(0.0f, 1 - currentDistance / ExplosionRange);
        currentForce = MaxForce * share;
        currentDamage = currentMaxDamage * share;
        Explode(*collider);
    }
    explodedEntities.clear();
    explodedVehicles.clear();
}

// The first match wins, so the order matters. A body part is tested before a HitEntity among its
// parents, so that its hit goes through RerouteEntity, and a ragdoll mark counts only where no
// entity was found.
ExplodableTypes Explosion::KindOf(const Collider& collider) const {
    if (collider.Find<PseudoDynamicObject>()) return ExplodableTypes::PDO;
    if (collider.Find<Enemy::BodyPartDamageReciever>()) return ExplodableTypes::BodyPartDMGReceiver;
    if (collider.Find<HitEntity>() || collider.FindInParents<HitEntity>()) return ExplodableTypes::HitEntity;
    if (collider.Find<Enemy::RagdollMark>()) return ExplodableTypes::Ragdoll;
    return ExplodableTypes::None;
}

void Explosion::Explode(Collider& collider) {
    switch (KindOf(collider)) {
        case ExplodableTypes::PDO:
            // Cover is tested here because this case bypasses ExplodeHitEntity and
            // ExplodeRigidbody, which make the test for the others.
            if (!IsBlocked()) {
                collider.Find<PseudoDynamicObject>()->ReplaceOnDynamic(
                    currentDirection * currentForce * ForceMultipliers.PDO, Vec3(0));
            }
            break;
        case ExplodableTypes::BodyPartDMGReceiver:
            Debug(" # ExplodeBodyPart");
            if (const Ref<HitEntity> body = collider.Find<Enemy::BodyPartDamageReciever>()->RerouteEntity) {
                ExplodeHitEntity(*body);
            }
            break;
        case ExplodableTypes::HitEntity:
            Debug(" # ExplodableTypes.HitEntity");
            ExplodeHitEntity(*collider.FindInParents<HitEntity>());
            break;
        case ExplodableTypes::Ragdoll:
            // A collider without a body passes null, which ExplodeRigidbody ignores.
            ExplodeRigidbody(collider.AttachedBody().Get(), currentDirection * currentForce * ForceMultipliers.ragdoll);
            break;
        default:
            // A vehicle without a health of its own is still thrown by the blast.
            if (ChangeHumanOnRagdoll) {
                if (const Ref<Vehicle::DrivableVehicle> vehicle = collider.FindInParents<Vehicle::DrivableVehicle>()) {
                    ExplodeVehicle(*vehicle);
                }
            }
            break;
    }
}

void Explosion::ExplodeHitEntity(HitEntity& entity) {
    // A part behind cover returns before the entity is listed, so a farther part of the same body
    // with a clear line can still take the blast, at its own smaller share.
    if (!entity.IsEnabled() || IsBlocked()) return;
    if (std::ranges::find(explodedEntities, Ref<HitEntity>(entity)) != explodedEntities.end()) return;
    Debug(" # ExplodeHitEntity");
    entity.OnHit(DamageType, explosionInitiator, currentDamage, currentTargetPos, currentDirection, 0, true);
    explodedEntities.push_back(entity);
    // Comes after the damage, so the Dead tests in KnockDown see the state that OnHit left.
    if (ChangeHumanOnRagdoll) KnockDown(entity);
}

void Explosion::KnockDown(HitEntity& entity) {
    // The upward 1 is added after scaling, so it stays the same however weak the push is.
    const Vec3 push = currentDirection * currentForce * ForceMultipliers.human + Vec3(0, 1, 0);
    if (auto* human = dynamic_cast<Human*>(&entity)) {
        if (!human->Dead && !human->RDExpInvul()) human->ReplaceOnRagdoll(true, push, false);
    } else if (auto* npc = dynamic_cast<Enemy::HumanoidStatusNPC*>(&entity)) {
        Debug(" # _Explode NPC");
        if (!npc->Dead && npc->Ragdollable) npc->ReplaceOnRagdoll(true, push, DamageType::Bullet);
    } else if (const Ref<Vehicle::DrivableVehicle> vehicle = entity.FindInParents<Vehicle::DrivableVehicle>()) {
        ExplodeVehicle(*vehicle);
    } else if (auto* lying = dynamic_cast<Enemy::RagdollStatus*>(&entity)) {
        // If the hips are not found, the body is null and no push follows.
        const Ref<Transform> hips = lying->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
        ExplodeRigidbody(hips ? hips->Find<RigidBody>().Get() : nullptr,
                         currentDirection * currentForce * ForceMultipliers.ragdoll);
    }
}

void Explosion::ExplodeRigidbody(RigidBody* body, Vec3 push, Vec3 spin) {
    // The shared gate for ragdolls and vehicles: a body behind cover, missing or lighter than
    // MinMassToBeExploded stays unmoved.
    if (IsBlocked() || !body || body->Mass() < MinMassToBeExploded) return;
    body->AddForce(push, ForceMode::Impulse);
    if (LengthSquared(spin) > 0) body->AddTorque(spin, ForceMode::Impulse);
}

// Up by a random share, so that no two blasts throw a car alike, and over about the line across the push.
void Explosion::ExplodeVehicle(Vehicle::DrivableVehicle& vehicle) {
    if (std::ranges::find(explodedVehicles, Ref<Vehicle::DrivableVehicle>(vehicle)) != explodedVehicles.end()) return;
    // Listed because a vehicle can be reached both through its entity and through colliders that
    // have none.
    explodedVehicles.push_back(vehicle);
    const Ref<RigidBody> body = vehicle.MainRigidbody();
    if (!body) return;
    const bool heavy = vehicle.GetVehicleType() == Vehicle::VehicleType::Tank;
    const float factor = heavy ? ForceMultipliers.hevyVehicle : ForceMultipliers.car;
    const float lift = Random().Range(0.3f, 1.0f);
    const Vec3 push = (currentDirection + Vec3(0, lift, 0)) * factor * currentForce;
    // Picks the sense of the spin by whether the struck point lies below the centre. A push along
    // (1,0,0) crossed with up gives (0,0,1); its y of 0 makes the side -1, so the spin points
    // along (0,0,-1). A vertical push gives a zero cross product and no spin.
    const float side = currentDirection.y < 0 ? 1.0f : -1.0f;
    const Vec3 spin = Cross(currentDirection, Axis::Up) * side * currentForce * factor * body->Mass();
    ExplodeRigidbody(body.Get(), push, spin);
}

// Any collider on the blocker layers between the centre and the present target point counts as
// cover, so currentTargetPos must be set first.
bool Explosion::IsBlocked() const {
    return Physics::Linecast(GetTransform().Position(), currentTargetPos, ExplosionBlockerLayerMask).has_value();
}

}  // namespace Game::Weapons
