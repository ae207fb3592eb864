#pragma once

#include <vector>

#include "game/Game.h"
#include "game/character/damage/DamageType.h"

namespace Engine {
class CapsuleCollider;
class Collider;
class SphereCollider;
}  // namespace Engine

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

class BaseFX;

/// A lasting trigger volume that keeps track of who is inside it while it is active: for a duration, or while it
/// is switched on when it has none.
class EffectArea : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> TriggerCollider;  ///< Its own collider when not set.
    float EffectDuration = 0;       ///< Seconds; below 0.001 it lasts while it is switched on.
    LayerMask AffectedLayers = LayerMask::All();
    Ref<BaseFX> VisualEffects;
    std::vector<Ref<Collider>> affectedColliders;
    std::vector<Ref<Collider>> ignoreColliders;

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    void Activate(const Ref<HitEntity>& initiator);
    virtual void Deactivate();
    void SetIgnorable(const std::vector<Ref<Collider>>& colliders) { ignoreColliders = colliders; }

protected:
    EffectArea() = default;
    EffectArea(const EffectArea&) = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual void StartEffect() {}
    virtual void StopEffect() {}
    /// The colliders on the affected layers inside the trigger's shape now.
    std::vector<Ref<Collider>> CheckTrigger(const Collider& trigger) const;
    std::vector<Ref<Collider>> InsideCapsule(const CapsuleCollider& capsule) const;
    void AddCollider(Collider& collider);

    Ref<HitEntity> areaInitiator;
    float activationTime = 0;

private:
    bool effectIsActive = false;
};

/// An area whose sphere grows or shrinks while it is active.
class EffectGrowingArea : public EffectArea {
public:
    float MinRadius = 1, MaxRadius = 1;  ///< Metres.
    float GrowPerSecond = 0;             ///< Metres a second; 0 keeps the size.
    bool StartFromMin = true;

    void Activate() override;
    void SetAreaRadius(float radius);
    float Radius() const { return currRadius; }

protected:
    EffectGrowingArea() = default;
    EffectGrowingArea(const EffectGrowingArea&) = default;
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    float defaultRadius = 1, currRadius = 1;
};

/// An area that hurts every entity inside it at a fixed period.
class DamageOverTimeArea final : public EffectGrowingArea {
public:
    float TicPeriod = 1;  ///< Seconds.
    float DamagePerTic = 100;
    Game::DamageType DamageType = DamageType::Energy;
    std::vector<Ref<HitEntity>> affectedHitEntities;
    std::vector<Ref<HitEntity>> ignoreHitEntities;

    void Activate() override;
    void Deactivate() override;
    void SetIgnorable(const std::vector<Ref<HitEntity>>& entities) { ignoreHitEntities = entities; }

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void AddEntity(HitEntity& entity);
    void Tick();

    float lastTicTime = 0;
};

}  // namespace Game::Weapons
