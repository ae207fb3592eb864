/*
 * Small components that tie an object or its particle system to enabling, disabling and the
 * passing of time.
 */
#include "game/weapons/effects/ParticleHelpers.h"

#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

void DelayedDisableObject::OnFrame() {
    if (delayTimer > 0) delayTimer -= Time::Delta();
    // A delay of zero or less switches the object off on its first frame.
    if (delayTimer <= 0) GetObject().SetActive(false);
}

void EmitOnEnable::OnCreate() {
    emitter = Find<ParticleSystem>();
}

void EmitOnEnable::OnEnable() {
    if (emitter) emitter->Play();
}

void EmitOnEnable::OnDisable() {
    if (emitter) emitter->Stop();
}

void FadeOutParticles::OnCreate() {
    emitter = Find<ParticleSystem>();
}

void FadeOutParticles::OnEnable() {
    delayTimer = DelayBeforeFade;
    fadeOutProgress = StartedFadeProgress;
    if (emitter) emitter->Play();
}

void FadeOutParticles::OnFrame() {
    if (!emitter || !emitter->IsPlaying()) return;
    // The two countdowns run one after the other, and only while the emitter plays: a delay of 2
    // and a progress of 1 stop it after about 3 seconds. Nothing dims meanwhile.
    if (delayTimer > 0) {
        delayTimer -= Time::Delta();
        return;
    }
    if (fadeOutProgress > 0) {
        fadeOutProgress -= Time::Delta();
        return;
    }
    emitter->Stop();
}

void UnscaledTimeParticle::OnEnable() {
    m_ParticleSystem = Find<ParticleSystem>();
}

void UnscaledTimeParticle::OnFrame() {
    // With game time almost stopped, particles are advanced by real time instead, so they keep
    // moving through a pause.
    if (m_ParticleSystem && Time::Scale() < 0.01f) m_ParticleSystem->Simulate(Time::RealDelta(), true);
}

}  // namespace Game::Weapons
