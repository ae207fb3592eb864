#pragma once

#include <optional>

#include "game/Game.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class RigidBody;
struct Contact;
}  // namespace Engine

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// A pooled physical shot of a launcher: a rocket, a grenade, a missile. It flies from the muzzle, and the first
/// thing it touches takes its damage and the blast of its explosion; then it goes back to its pool. One that touches
/// nothing goes back after `MissLifeTime`, so that shots into the sky never use up the pool.
class Projectile : public Component {
public:
    static constexpr float MissLifeTime = 30;  ///< Seconds of flight before a shot that hit nothing is taken back.
    /// Keeps the template's value in the `Init` overloads.
    static constexpr float KeepTemplateValue = -1;

    Ref<const SceneObject> ExplosionPrefab;  ///< An `Explosion` template.
    Ref<SceneObject> Trail;                  ///< Shown while flying.
    float ExplosionRange = 5;                ///< Metres.
    float ExplosionDamage = 100;             ///< At the blast's centre.
    float ExplosionForce = 1000;             ///< Newton seconds at the centre.
    float ProjectileDamage = 50;             ///< To whatever it strikes.
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;

    virtual void onHit() {}
    /// Launched by someone who pays nothing for the blast.
    virtual void Init(const Ref<HitEntity>& projectileOwner);
    virtual void Init(const Ref<HitEntity>& projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) = 0;
    /// Stops it, clears it and gives it back to its pool.
    virtual void DeInit() = 0;

    bool HasExploded() const { return exploded; }
    const Ref<HitEntity>& Owner() const { return currentOwner; }

protected:
    Projectile() = default;
    Projectile(const Projectile&) = default;

    void OnPhysicsStep() override;
    /// The blast at the projectile's position, ignoring nothing.
    void Explode(float damage, float range, std::optional<float> force);
    /// Starts the flight: the miss clock, the trail and the one blast it may still have.
    void StartFlight();
    /// Whether this contact is the first that counts: later ones of the same flight, and touches of whoever launched
    /// it, are ignored.
    bool TakeContact(const Contact& contact);
    void ReturnToPool();

    Ref<HitEntity> currentOwner;
    Ref<RigidBody> rigidBody;
    float flightTime = 0;  ///< Seconds since the launch.
    bool exploded = false;
    bool flying = false;
};

}  // namespace Game::Weapons
