/*
 * Keeps the flight state that the projectile kinds share: `StartFlight` opens a flight,
 * `TakeContact` lets one contact through, and `ReturnToPool` closes it.
 */
#include "game/weapons/projectiles/Projectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/explosions/Explosion.h"

namespace Game::Weapons {

void Projectile::Init(const Ref<HitEntity>& projectileOwner) {
    // Zero is a real value, unlike `KeepTemplateValue`: a `BallisticProjectile` launched this way
    // keeps its own hit damage, but its blast does none.
    Init(projectileOwner, 0, KeepTemplateValue, DamageType::Explosion, 0);
}

void Projectile::StartFlight() {
    flightTime = 0;
    exploded = false;
    flying = true;
    if (Trail) Trail->SetActive(true);
}

void Projectile::OnPhysicsStep() {
    if (!flying) return;
    flightTime += Time::Delta();
    if (flightTime >= MissLifeTime) DeInit();
}

bool Projectile::TakeContact(const Contact& contact) {
    if (exploded || !flying) return false;
    // Comparing with the owner's root covers everything in his hierarchy. Such a touch leaves
    // `exploded` unset, so the flight goes on.
    if (currentOwner && contact.Other && contact.Other->GetTransform().IsWithin(currentOwner->GetTransform().Root())) {
        return false;
    }
    exploded = true;
    return true;
}

void Projectile::Explode(float damage, float range, std::optional<float> force) {
    if (!ExplosionPrefab) return;
    SceneObject& blast = PoolManager::Instance().GetFromPool(*ExplosionPrefab, GetTransform().Position(), NoRotation);
    Explosion& explosion = *blast.Find<Explosion>();
    if (force) {
        explosion.Init(currentOwner, damage, range, *force, {});
    } else {
        explosion.Init(currentOwner, damage, range, {});
    }
}

void Projectile::ReturnToPool() {
    flying = false;
    // An object the pool does not take back is hidden instead.
    if (!PoolManager::Instance().ReturnToPool(GetObject())) GetObject().SetActive(false);
}

}  // namespace Game::Weapons
