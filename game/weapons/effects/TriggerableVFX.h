#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Weapons {

/// Particles that something in the game switches on and off through events that it joins on its first frame.
class TriggerableVFX : public Component {
public:
    bool ShowDebug = false;
    std::vector<Ref<ParticleSystem>> ParticleSystems;

    void StartVFX();
    void StopVFX();
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
};

/// Particles that run while the player super-flies.
class VFXTriggerableOnFly final : public TriggerableVFX {
public:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    void OnFirstFrame() override;
};

}  // namespace Game::Weapons
