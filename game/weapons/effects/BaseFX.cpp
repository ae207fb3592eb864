#include "game/weapons/effects/BaseFX.h"

#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

void BaseFX::MarkStarted() {
    effectIsActive = true;
    if (timeToStop == 0) timeToStop = Time::Now();
    timeToStop = (StackableDuration ? timeToStop : Time::Now()) + EffectDuration;
}

void BaseFX::MarkStopped() {
    effectIsActive = false;
    timeToStop = 0;
}

void BaseFX::StartEffect() {
    MarkStarted();
}

void BaseFX::StopEffect() {
    MarkStopped();
}

void BaseFX::OnPhysicsStep() {
    if (effectIsActive) CheckAutoStop();
}

void BaseFX::CheckAutoStop() {
    if (EffectDuration != 0 && timeToStop != 0 && Time::Now() >= timeToStop) StopEffect();
}

void BaseGameObjectsVFX::StartEffect() {
    ActivateFX();
    MarkStarted();
}

void BaseGameObjectsVFX::StopEffect() {
    DeactivateFX();
    MarkStopped();
}

void BaseGameObjectsVFX::ActivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) {
        if (object) object->SetActive(true);
    }
}

void BaseGameObjectsVFX::DeactivateFX() {
    for (const Ref<SceneObject>& object : GameObjects) {
        if (object) object->SetActive(false);
    }
}

void BaseParticlesVFX::StartEffect() {
    MarkStarted();
    ActivateFX();
}

void BaseParticlesVFX::StopEffect() {
    MarkStopped();
    DeactivateFX();
}

void BaseParticlesVFX::ActivateFX() {
    for (const Ref<ParticleSystem>& particles : ParticleEffects) {
        if (particles) particles->Play();
    }
}

void BaseParticlesVFX::DeactivateFX() {
    for (const Ref<ParticleSystem>& particles : ParticleEffects) {
        if (particles) particles->Stop();
    }
}

}  // namespace Game::Weapons
