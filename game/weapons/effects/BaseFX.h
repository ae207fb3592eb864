#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
class SphereCollider;
class TrailRenderer;
}  // namespace Engine

namespace Game::Weapons {

/// A visual effect that runs for a while: started by a buff or an area, it stops by itself `EffectDuration` after it
/// started, or later for a stackable one started again.
class BaseFX : public Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5;  ///< Seconds; 0 runs until stopped.
    bool StackableDuration = false;

    bool IsActive() const { return effectIsActive; }
    float TimeToStop() const { return timeToStop; }
    virtual void StartEffect();
    virtual void StopEffect();
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
    void CheckAutoStop();

protected:
    BaseFX() = default;
    BaseFX(const BaseFX&) = default;
    void OnPhysicsStep() override;
    void MarkStarted();
    void MarkStopped();
    /// Active without an end time, until `StartEffect` gives it one.
    void MarkRunning() { effectIsActive = true; }

private:
    bool effectIsActive = false;
    float timeToStop = 0;  ///< Game time; 0 while unset.
};

/// Objects switched on while it runs.
class BaseGameObjectsVFX final : public BaseFX {
public:
    bool DebugLog_BaseGameObjectsVFX = false;
    std::vector<Ref<SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Particle systems that play while it runs.
class BaseParticlesVFX : public BaseFX {
public:
    bool DebugLog_BaseParticlesVFX = false;
    std::vector<Ref<ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Flowing particles with a burst of one-shot ones as it starts.
class BaseComboVFX : public BaseParticlesVFX {
public:
    bool DebugLog_BaseComboVFX = false;
    std::vector<Ref<ParticleSystem>> OneshotParticles;  ///< Each gives one particle a start.

    void ActivateFX() override;
};

/// A combo look that also draws trails while it runs.
class TrailedComboVFX final : public BaseComboVFX {
public:
    bool DebugLog_TrailedComboVFX = false;
    std::vector<Ref<TrailRenderer>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Particles that cover an area: scaled by its radius, which follows a sample sphere or grows by itself from
/// `MinRadius` up to about `MaxRadius`. It runs from its first frame.
class AreaVFX final : public BaseFX {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Ref<SceneObject>> GameObjects;
    Vec3 ScaleMultiplier{1};  ///< Scale per metre of radius on each axis; a 0 keeps that axis at 1.
    Ref<SphereCollider> SampleCollider;
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

    float CurrentRadius() const { return currRadius; }
    void StartEffect() override { BaseFX::StartEffect(); }
    void StopEffect() override { BaseFX::StopEffect(); }
    void ActivateFX() override;
    void DeactivateFX() override { StopParticleSystems(); }
    /// Scales every system's object to the radius; the current radius stays as it is.
    void SetAreaRadius(float radius);
    void AutoChangeSize();
    void StopParticleSystems();
    void StopAndClearParticleSystems();

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    std::vector<Ref<ParticleSystem>> particleSystems;
    float defaultRadius = 0;
    float currRadius = 0;
};

}  // namespace Game::Weapons
