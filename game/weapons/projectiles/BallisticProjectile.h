#pragma once

#include "game/weapons/projectiles/Projectile.h"

namespace Engine {
class ParticleSystem;
struct Contact;
}  // namespace Engine

namespace Game::Weapons {

class EffectArea;

/// A rocket or a grenade: it flies under physics with the velocity of its launch and explodes where it first strikes.
/// The player's blasts grow with his explosion stats.
class BallisticProjectile : public Projectile {
public:
    Ref<const SceneObject> DetachedTrail;  ///< A particle template that follows the flight and lingers after it.
    float DetachedTrailLifeTime = 3;       ///< Seconds the lingering smoke stays.

    using Projectile::Init;
    void Init(const Ref<HitEntity>& projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    void DeInit() override;

    float FinalExplosionDamage() const { return finalExplosionDamage; }
    float FinalExplosionForce() const { return finalExplosionForce; }

protected:
    void OnContactEnter(const Contact& contact) override;
    /// The struck entity's share: the projectile's own damage at the first contact point.
    void HitStruck(const Contact& contact);
    void onHit() override;
    void StopFlying();

    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;

private:
    void AttachTrail();
    /// Leaves the smoke where it is: it stops emitting and goes back after its lifetime.
    void DetachTrail();

    Ref<SceneObject> detachedTrail;
};

/// A grenade that leaves a lasting effect area where it lands, besides its blast.
class EffectAreaProjectile final : public BallisticProjectile {
public:
    Ref<const SceneObject> AreaEffectPrefab;  ///< An `EffectArea` template.
    float ReturnToPoolDelay = 5;              ///< Seconds the area lingers after its effect.

    void DeInit() override;

private:
    void OnContactEnter(const Contact& contact) override;

    Ref<SceneObject> effectArea;
    Ref<EffectArea> effectAreaScript;
};

}  // namespace Game::Weapons
