/*
 * Flies a missile in one of two modes chosen by the `Init` overload. The plain one leaves the
 * movement to physics and merely holds the collider back near the muzzle. The others make the body
 * kinematic and let `OnPhysicsStep` place it along straight legs through `Advance`, with
 * `EndFirstLeg` switching from the launch leg to the final one. Both modes share the contact
 * handling and `DeInit`, which resets flags, body and collider for the next flight.
 */
#include "game/weapons/projectiles/HomingProjectile.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/character/damage/HitEntity.h"
#include "game/npc/status/BodyPartDamageReciever.h"

namespace Game::Weapons {

void HomingProjectile::Prepare(const Ref<HitEntity>& projectileOwner, DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (!rigidBody) rigidBody = Find<RigidBody>();
    if (!sphereCollider) sphereCollider = Find<SphereCollider>();
    // Legs and the arming distance are measured from here, so the missile must already stand at
    // the muzzle when `Init` is called.
    startPosition = GetTransform().Position();
    homingStep = 0;
    homingToFirstPos = true;
    homingToTarget = haveTarget = havePosition = isSimple = false;
    currentTarget = nullptr;
    StartFlight();
}

void HomingProjectile::Init(const Ref<HitEntity>& projectileOwner, float /*explosionMaxDamage*/, float projectileDamage,
                            DamageType damageType, float damageReduction) {
    Prepare(projectileOwner, damageType, damageReduction);
    ProjectileDamage = projectileDamage;
    currentTargetPos = startPosition + FirstPoint;
    havePosition = isSimple = true;
    // It cannot strike its launcher at the muzzle: the collider waits until it is clear.
    if (sphereCollider) sphereCollider->SetEnabled(false);
}

void HomingProjectile::StartPath(float explosionMaxDamage, float projectileDamage) {
    if (explosionMaxDamage != KeepTemplateValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != KeepTemplateValue) ProjectileDamage = projectileDamage;
    const Transform& own = GetTransform();
    // Needs the `startPosition` set by `Prepare`. With the default `FirstPoint` the missile rises
    // 3 metres along its own up axis while going 2 forward, a leg of about 3.6 metres.
    currentTargetPos =
        startPosition + own.Right() * FirstPoint.x + own.Up() * FirstPoint.y + own.Forward() * FirstPoint.z;
    if (rigidBody) rigidBody->SetKinematic(true);
}

void HomingProjectile::Init(Vec3 position, const Ref<HitEntity>& projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    Prepare(projectileOwner, damageType, damageReduction);
    StartPath(explosionMaxDamage, projectileDamage);
    endPosition = position;
    havePosition = true;
}

void HomingProjectile::Init(const Ref<HitEntity>& target, const Ref<HitEntity>& projectileOwner,
                            float explosionMaxDamage, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    Prepare(projectileOwner, damageType, damageReduction);
    StartPath(explosionMaxDamage, projectileDamage);
    // A missile sent after a head's hit box chases the body the head belongs to.
    currentTarget = Enemy::BodyPartDamageReciever::Behind(target);
    // Stays true after the target has gone, which keeps the missile on the chasing branch, flying
    // to the last `endPosition`.
    haveTarget = static_cast<bool>(currentTarget);
    // Filled in at launch so that a target lost during the first leg still leaves a point to fly
    // to.
    if (currentTarget) endPosition = currentTarget->GetTransform().Position() + currentTarget->NPCShootVectorOffset();
}

void HomingProjectile::OnPhysicsStep() {
    Projectile::OnPhysicsStep();
    // The base step may just have ended the flight through `DeInit`, and a returned missile must
    // not be moved.
    if (!flying) return;
    if (isSimple) {
        if (sphereCollider && !sphereCollider->IsEnabled() &&
            Distance(GetTransform().Position(), startPosition) >= ColliderArmingDistance) {
            sphereCollider->SetEnabled(true);
        }
        return;
    }
    if (homingToFirstPos) {
        if (Advance(currentTargetPos) <= 0.1f) EndFirstLeg();
        return;
    }
    if (!homingToTarget) return;
    if (haveTarget) {
        // A target that has gone is chased no further: the missile keeps to where it last saw it.
        if (currentTarget && currentTarget->GetObject().IsActive()) {
            endPosition = currentTarget->GetTransform().Position() + currentTarget->NPCShootVectorOffset();
        }
        Advance(endPosition);
    } else if (havePosition && Advance(endPosition) <= 0.01f) {
        // From here on it hangs at the point until something touches it or the miss clock runs
        // out.
        havePosition = false;
    }
}

// The position is worked out afresh from the leg's start, so a moving target swings the whole
// line. With 5 metres flown and the target 20 from the start, the missile is a quarter of the way;
// if the target moves out to 25, the same 5 metres are a fifth.
float HomingProjectile::Advance(Vec3 to) {
    homingStep += Time::Delta() * Speed;
    const float length = Distance(startPosition, to);
    // A leg without length counts as finished, which avoids a division by zero, and the clamp
    // keeps the missile from overshooting.
    const float fraction = length > 0 ? std::clamp(homingStep / length, 0.0f, 1.0f) : 1.0f;
    Transform& own = GetTransform();
    own.SetPosition(startPosition + (to - startPosition) * fraction);
    own.LookAt(to);
    return Distance(own.Position(), to);
}

void HomingProjectile::EndFirstLeg() {
    homingToFirstPos = false;
    homingToTarget = true;
    startPosition = GetTransform().Position();
    // Without this the metres of the first leg would count towards the second, and the missile
    // would jump ahead.
    homingStep = 0;
    if (sphereCollider) sphereCollider->SetEnabled(true);
}

void HomingProjectile::OnContactEnter(const Contact& contact) {
    if (!TakeContact(contact)) return;
    if (const Ref<HitEntity> struck = contact.Other ? contact.Other->Find<HitEntity>() : nullptr) {
        const Vec3 point = contact.Points.empty() ? GetTransform().Position() : contact.Points.front().Point;
        const Vec3 normal = contact.Points.empty() ? Vec3(0) : contact.Points.front().Normal;
        struck->OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, point, normal, 0, true);
    }
    onHit();
    DeInit();
}

void HomingProjectile::onHit() {
    Explode(ExplosionDamage, ExplosionRange, std::nullopt);
}

void HomingProjectile::DeInit() {
    if (Trail) Trail->SetActive(false);
    if (rigidBody) {
        if (!rigidBody->IsKinematic()) {
            rigidBody->SetVelocity(Vec3(0));
            rigidBody->SetAngularVelocity(Vec3(0));
        }
        // `Launch` applies its velocity change before it calls `Init`, and a kinematic body would
        // ignore it, so the body must go back ready for a plain shot.
        rigidBody->SetKinematic(false);
    }
    if (sphereCollider) sphereCollider->SetEnabled(false);
    currentOwner = nullptr;
    currentTarget = nullptr;
    homingToFirstPos = homingToTarget = haveTarget = havePosition = isSimple = false;
    ReturnToPool();
}

}  // namespace Game::Weapons
