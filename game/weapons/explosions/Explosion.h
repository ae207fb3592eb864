#pragma once

#include <vector>

#include "game/character/damage/DamageType.h"
#include "game/core/pools/IInitable.h"
#include "game/weapons/explosions/Effect.h"
#include "game/weapons/explosions/ForceMultipliers.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game {
class HitEntity;
}

namespace Game::Vehicle {
class DrivableVehicle;
}

namespace Game::Weapons {

/// What an explosion found under a collider it reached.
enum class ExplodableTypes { None = 0, Rigidbody = 1, HitEntity = 2, BodyPartDMGReceiver = 3, PDO = 4, Ragdoll = 5 };

/// A pooled blast. Set off, it shows its effect, hurts and pushes everything within its range at once, less towards
/// the edge and not through walls, and goes back to its pool in the same call.
class Explosion final : public Effect, public IInitable {
public:
    static constexpr float MinMassToBeExploded = 4.5f;  ///< Lighter bodies are not pushed.
    static constexpr float FxLifeTime = 4;              ///< Seconds the effect shows before it goes back.

    LayerMask AffectedLayerMask = LayerMask::All();
    LayerMask ExplosionBlockerLayerMask;
    Ref<const SceneObject> ExplosionFxPrefab;
    float ExplosionRange = 10;  ///< Metres.
    float MaxDamage = 100;      ///< At the centre.
    Game::DamageType DamageType = DamageType::Explosion;
    float MinDamageToReplaceHumanOnRagdoll = 10;
    bool ChangeHumanOnRagdoll = false;  ///< Knocks the living down and pushes vehicles.
    float MaxForce = 1000;              ///< Impulse at the centre, newton seconds.
    Character::ForceMultipliers ForceMultipliers;

    /// With the template's own damage and range.
    void Init(const Ref<HitEntity>& initiator, const std::vector<Ref<SceneObject>>& ignoredGameObjects);
    void Init(const Ref<HitEntity>& initiator, float maxDamage, float explosionRange,
              const std::vector<Ref<SceneObject>>& ignoredGameObjects);
    void Init(const Ref<HitEntity>& initiator, float maxDamage, float explosionRange, float force,
              const std::vector<Ref<SceneObject>>& ignoredGameObjects);

    const Ref<HitEntity>& Initiator() const { return explosionInitiator; }

private:
    // The pool's hooks: a copy taken again starts with its template's tuning.
    void Init() override {}
    void DeInit() override;
    void OnCreate() override;

    void EmitFx();
    void Blast(const std::vector<Ref<SceneObject>>& ignored);
    void Explode(Collider& collider);
    ExplodableTypes KindOf(const Collider& collider) const;
    void ExplodeHitEntity(HitEntity& entity);
    void KnockDown(HitEntity& entity);
    /// Pushes a body of 4.5 kg or more that the blast reaches.
    void ExplodeRigidbody(RigidBody* body, Vec3 push, Vec3 spin = Vec3(0));
    /// Throws a vehicle up and away from the centre, spinning it over, once per blast.
    void ExplodeVehicle(Vehicle::DrivableVehicle& vehicle);
    bool IsBlocked() const;

    Ref<HitEntity> explosionInitiator;
    Vec3 currentTargetPos, currentDirection;
    float currentMaxDamage = 0, currentForce = 0, currentDistance = 0, currentDamage = 0;
    std::vector<Ref<HitEntity>> explodedEntities;
    std::vector<Ref<Vehicle::DrivableVehicle>> explodedVehicles;
    struct Tuning {
        float MaxDamage = 100, ExplosionRange = 10, MaxForce = 1000;
    } authored;  ///< As the template set them.
};

}  // namespace Game::Weapons
