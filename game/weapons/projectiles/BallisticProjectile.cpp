/*
 * Carries a rocket or grenade from launch to blast. `Init` fixes the numbers of this flight and
 * starts it, physics moves the body, and the first contact that counts hurts what was struck, sets
 * off the blast and ends in `DeInit`. A flight that touches nothing reaches `DeInit` through the
 * base class's miss clock instead. Damage, blast and effect area all use `currentOwner`, so the
 * clearing has to come last.
 */
#include "game/weapons/projectiles/BallisticProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/explosions/EffectArea.h"
#include "game/weapons/explosions/Explosion.h"

namespace Game::Weapons {

namespace {

Ref<HitEntity> StruckEntity(const Contact& contact) {
    return contact.Other ? contact.Other->Find<HitEntity>() : nullptr;
}

}  // namespace

void BallisticProjectile::Init(const Ref<HitEntity>& projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != KeepTemplateValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != KeepTemplateValue) ProjectileDamage = projectileDamage;
    // The player's multipliers go onto these copies, so a reused projectile does not compound
    // them: 100 with a multiplier of 1.5 gives 150 on each flight, not 225 on the second.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const Ref<Player> player = projectileOwner.As<Player>()) {
        finalExplosionDamage *= player->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= player->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (!rigidBody) rigidBody = Find<RigidBody>();
    StartFlight();
    if (DetachedTrail) AttachTrail();
}

void BallisticProjectile::AttachTrail() {
    PoolManager& pools = PoolManager::Instance();
    SceneObject& smoke = pools.GetFromPool(*DetachedTrail, GetTransform().Position(), GetTransform().Rotation());
    smoke.GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    smoke.GetTransform().SetLocalPose(Vec3(0), NoRotation);
    if (const Ref<ParticleSystem> particles = smoke.FindInChildren<ParticleSystem>()) particles->Play();
    detachedTrail = smoke;
    // The smoke must leave before its parent goes back to the pool, or it would vanish with it.
    // The comparison makes a handler that belongs to an earlier flight do nothing once
    // `detachedTrail` holds other smoke or none.
    pools.AddBeforeReturnEvent(GetObject(), [this, smoke = detachedTrail](SceneObject&) {
        if (smoke && smoke == detachedTrail) DetachTrail();
    });
}

void BallisticProjectile::DetachTrail() {
    const Ref<SceneObject> smoke = detachedTrail;
    detachedTrail = nullptr;
    if (!smoke) return;
    smoke->GetTransform().SetParent(nullptr);
    if (const Ref<ParticleSystem> particles = smoke->FindInChildren<ParticleSystem>()) particles->Stop();
    PoolManager& pools = PoolManager::Instance();
    // Clearing just before the return keeps old puffs from showing when the smoke is next taken.
    pools.AddBeforeReturnEvent(smoke, [](SceneObject& returned) {
        if (const Ref<ParticleSystem> particles = returned.FindInChildren<ParticleSystem>()) particles->Clear();
    });
    pools.ReturnToPoolWithDelay(smoke, DetachedTrailLifeTime);
}

void BallisticProjectile::OnContactEnter(const Contact& contact) {
    if (!TakeContact(contact)) return;
    HitStruck(contact);
    onHit();
    DeInit();
}

void BallisticProjectile::HitStruck(const Contact& contact) {
    const Ref<HitEntity> struck = StruckEntity(contact);
    if (!struck) return;
    const Vec3 point = contact.Points.empty() ? GetTransform().Position() : contact.Points.front().Point;
    const Vec3 normal = contact.Points.empty() ? Vec3(0) : contact.Points.front().Normal;
    struck->OnHit(HitDamageType, currentOwner, ProjectileDamage, point, normal, DefenceIgnorance, true);
}

void BallisticProjectile::onHit() {
    Explode(finalExplosionDamage, ExplosionRange, finalExplosionForce);
}

void BallisticProjectile::StopFlying() {
    if (Trail) Trail->SetActive(false);
    if (rigidBody) {
        // `Launch` adds its velocity to whatever the body already has, so speed left here would
        // carry into the next shot.
        rigidBody->SetVelocity(Vec3(0));
        rigidBody->SetAngularVelocity(Vec3(0));
    }
    currentOwner = nullptr;
}

void BallisticProjectile::DeInit() {
    StopFlying();
    ReturnToPool();
}

// ---- Effect areas

void EffectAreaProjectile::OnContactEnter(const Contact& contact) {
    if (!TakeContact(contact)) return;
    HitStruck(contact);
    Explode(ExplosionDamage, ExplosionRange, std::nullopt);
    if (AreaEffectPrefab) {
        const Vec3 at = GetTransform().Position();
        // A contact with almost no impulse gives no direction to normalise, so world up is used.
        const Vec3 up = Length(contact.Impulse) > 0.00001f ? Normalized(contact.Impulse) : Axis::Up;
        effectArea = PoolManager::Instance().GetFromPool(*AreaEffectPrefab, at, LookRotation(Vec3(0) - at, up));
        effectAreaScript = effectArea->Find<EffectArea>();
        if (effectAreaScript) effectAreaScript->Activate(currentOwner);
    }
    DeInit();
}

void EffectAreaProjectile::DeInit() {
    StopFlying();
    if (effectArea) {
        // Read before the script reference is dropped below. With a delay of 5 and an effect of 10
        // seconds the area goes back after 15. After a miss there is no area and nothing is
        // scheduled.
        const float lasting = effectAreaScript ? effectAreaScript->EffectDuration : 0;
        PoolManager::Instance().ReturnToPoolWithDelay(effectArea, ReturnToPoolDelay + lasting);
    }
    effectArea = nullptr;
    effectAreaScript = nullptr;
    ReturnToPool();
}

}  // namespace Game::Weapons
