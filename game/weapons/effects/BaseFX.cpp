/*
 * Runs timed visual effects on one shared clock. Starting an effect sets its active flag and end
 * time; the physics step compares that time with now and calls the virtual `StopEffect`, so a
 * subclass's own shutdown also runs on expiry. The object and particle effects pair this with
 * `ActivateFX` and `DeactivateFX`, which the combo classes extend by calling their base first. The
 * area effect instead marks itself running on its first frame and keeps rescaling its particles
 * while active.
 */
#include "game/weapons/effects/BaseFX.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/startup/GameManager.h"

namespace Game::Weapons {

void BaseFX::MarkStarted() {
    effectIsActive = true;
    if (timeToStop == 0) timeToStop = Time::Now();
    // With a duration of 5, a start at 10 ends at 15. A second start at 12 moves that to 20 when
    // stackable, otherwise to 17.
    timeToStop = (StackableDuration ? timeToStop : Time::Now()) + EffectDuration;
}

void BaseFX::MarkStopped() {
    effectIsActive = false;
    // Unset again, so a later stackable start counts from its own moment, not from the old end.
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
    // Both zeros mean no automatic stop: a duration of 0 is endless, and an end time of 0 belongs
    // to an effect marked running without a start.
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

// Reached through the virtual call in `BaseParticlesVFX::StartEffect`, so starting again while
// active emits another one-shot particle from each system.
void BaseComboVFX::ActivateFX() {
    BaseParticlesVFX::ActivateFX();
    for (const Ref<ParticleSystem>& particles : OneshotParticles) {
        if (particles) particles->Emit(1);
    }
}

void TrailedComboVFX::ActivateFX() {
    BaseComboVFX::ActivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) {
        if (trail) trail->GetObject().SetActive(true);
    }
}

void TrailedComboVFX::DeactivateFX() {
    BaseComboVFX::DeactivateFX();
    for (const Ref<TrailRenderer>& trail : Trails) {
        if (trail) trail->GetObject().SetActive(false);
    }
}

void AreaVFX::OnFirstFrame() {
    const float radius = SampleCollider ? SampleCollider->Radius() : StartFromMin ? MinRadius : MaxRadius;
    defaultRadius = currRadius = radius;
    particleSystems.clear();
    particleSystems.reserve(10);
    // Must come before `SetAreaRadius`, which scales only the systems gathered here; objects
    // without one are skipped.
    for (const Ref<SceneObject>& object : GameObjects) {
        if (!object) continue;
        if (const Ref<ParticleSystem> particles = object->Find<ParticleSystem>()) particleSystems.push_back(particles);
    }
    if (DebugLog_AreaVFX && GameManager::ShowDebugs) Log::Info("AreaVFX {} started", GetObject().Name());
    SetAreaRadius(currRadius);
    MarkRunning();
}

void AreaVFX::OnPhysicsStep() {
    if (!IsActive()) return;
    CheckAutoStop();
    // Asked again because `CheckAutoStop` may just have ended the effect.
    if (IsActive()) AutoChangeSize();
}

void AreaVFX::ActivateFX() {
    currRadius = defaultRadius;
    SetAreaRadius(currRadius);
}

void AreaVFX::SetAreaRadius(float radius) {
    // With multipliers (1, 0, 2) and radius 3 the scale is (3, 1, 6).
    const auto axis = [radius](float multiplier) { return multiplier == 0 ? 1 : multiplier * radius; };
    const Vec3 scale(axis(ScaleMultiplier.x), axis(ScaleMultiplier.y), axis(ScaleMultiplier.z));
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        if (particles) particles->GetTransform().SetLocalScale(scale);
    }
}

void AreaVFX::AutoChangeSize() {
    if (SampleCollider) {
        currRadius = SampleCollider->Radius();
    } else {
        // The range is tested before growing, so the radius may pass a bound by one step and then
        // stays there: with a maximum of 3, 2.95 plus 0.1 rests at 3.05. `ActivateFX` puts the
        // default back.
        if (GrowPerSecond == 0 || currRadius < MinRadius || currRadius > MaxRadius) return;
        currRadius += GrowPerSecond * Time::Delta();
    }
    SetAreaRadius(currRadius);
}

void AreaVFX::StopParticleSystems() {
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        if (particles) particles->Stop();
    }
}

void AreaVFX::StopAndClearParticleSystems() {
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        if (particles) particles->Stop(true, true);
    }
}

}  // namespace Game::Weapons
