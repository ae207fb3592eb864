#pragma once

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Weapons {

/// Switches its object off `Delay` seconds after it was switched on: a pooled effect that tidies itself away.
class DelayedDisableObject final : public Component {
public:
    float Delay = 0;

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;
    float delayTimer = 0;
};

/// Plays its particle system whenever its object is switched on, stops it when switched off.
class EmitOnEnable final : public Component {
public:
    Ref<ParticleSystem> emitter;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays its particle system when switched on and stops it after `DelayBeforeFade` + `StartedFadeProgress` seconds.
class FadeOutParticles final : public Component {
public:
    float DelayBeforeFade = 0;
    float StartedFadeProgress = 1;
    Ref<ParticleSystem> emitter;
    float minEmission = 0, maxEmission = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    float delayTimer = 0;
    float fadeOutProgress = 0;
};

/// Keeps its particles moving on real time while the game is paused, so that a menu's effects stay alive.
class UnscaledTimeParticle final : public Component {
public:
    Ref<ParticleSystem> m_ParticleSystem;

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Game::Weapons
