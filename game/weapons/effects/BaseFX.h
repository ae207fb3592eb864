#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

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

private:
    bool effectIsActive = false;
    float timeToStop = 0;  ///< Game time; 0 while unset.
};

/// Objects switched on while it runs.
class BaseGameObjectsVFX final : public BaseFX {
public:
    std::vector<Ref<SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Particle systems that play while it runs.
class BaseParticlesVFX : public BaseFX {
public:
    std::vector<Ref<ParticleSystem>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

}  // namespace Game::Weapons
