/*
 * Shows hits at a world point in one of two ways: a pooled splash that lives on its own, or the
 * component's own emitters, moved there and fired. The emitters are shared, so a new hit moves
 * them away from the last one, while pooled splashes can overlap. Each component stores itself in
 * a static `instance` on creation, so the latest one created serves the callers. The screen splash
 * works apart from these, turning a countdown into an alpha.
 */
#include "game/weapons/effects/HitEffects.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenEffect.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/effects/PooledEffect.h"

namespace Game::Weapons {

void BloodHitEffect::OnCreate() {
    emmiters = FindAllInChildren<ParticleSystem>(Inactive::Include);
    instance = this;
}

namespace {

/// A pooled splash chosen at random, which goes back after its life; false when there are no templates.
bool PooledSplash(const std::vector<Ref<const SceneObject>>& prefabs, Vec3 position) {
    if (prefabs.empty()) return false;
    const Ref<const SceneObject>& splash = prefabs[Random().Range(0, static_cast<int>(prefabs.size()))];
    // An empty entry still counts as handled, as does a pool that gives no copy, so the caller
    // does not fall back to its own emitters.
    if (!splash) return true;
    if (SceneObject* copy = TakeEffect(*splash, position))
        PoolManager::Instance().ReturnToPoolWithDelay(*copy, BloodHitEffect::SplashLifeTime);
    return true;
}

void PlayAll(const std::vector<Ref<ParticleSystem>>& emitters) {
    for (const Ref<ParticleSystem>& emitter : emitters) {
        if (emitter) emitter->Play();
    }
}

}  // namespace

void BloodHitEffect::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    if (!PooledSplash(BloodSFXPrefabs, position)) PlayAll(emmiters);
}

void SparksHitEffect::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        if (particles) particles->Emit(countEmit);
    }
}

void PlacedSFX::OnCreate() {
    emmiters = FindAllInChildren<ParticleSystem>(Inactive::Include);
}

void PlacedSFX::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    PlayAll(emmiters);
}

void BloodSFX::OnCreate() {
    // The base fills `emmiters`, which the fallback in `Emit` plays.
    PlacedSFX::OnCreate();
    instance = this;
}

void BloodSFX::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    if (!PooledSplash(BloodSFXPrefabs, position)) PlayAll(emmiters);
}

void SparksSFX::OnCreate() {
    PlacedSFX::OnCreate();
    instance = this;
}

void WaterSpraySFX::OnCreate() {
    PlacedSFX::OnCreate();
    instance = this;
}

float BloodScreenSplash::Alpha() const {
    if (FadeoutTimer <= 0 || timeout <= 0) return 0;
    // With a fade of 1 s and `MaxAlpha` 0.5, 0.4 s left gives 0.2. The cap holds the alpha at
    // `MaxAlpha` if the fade time is shortened midway.
    return MaxAlpha * std::min(timeout / FadeoutTimer, 1.0f);
}

void BloodScreenSplash::OnFrame() {
    // May run far below zero without effect, since `Hit` sets the countdown afresh and `Alpha`
    // treats negatives as 0.
    timeout -= Time::Delta();
    if (!Look) return;
    const float alpha = Alpha();
    Look->SetEnabled(alpha > 0);
    Look->Parameters["uSplash"].w = alpha;
}

}  // namespace Game::Weapons
