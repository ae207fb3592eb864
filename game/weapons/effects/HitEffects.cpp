#include "game/weapons/effects/HitEffects.h"

#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/effects/PooledEffect.h"

namespace Game::Weapons {

void BloodHitEffect::OnCreate() {
    emmiters = FindAllInChildren<ParticleSystem>(Inactive::Include);
    instance = this;
}

void BloodHitEffect::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    if (BloodSFXPrefabs.empty()) {
        for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Play();
        return;
    }
    const Ref<const SceneObject>& splash = BloodSFXPrefabs[Random().Range(0, static_cast<int>(BloodSFXPrefabs.size()))];
    if (!splash) return;
    if (SceneObject* copy = TakeEffect(*splash, position))
        PoolManager::Instance().ReturnToPoolWithDelay(*copy, SplashLifeTime);
}

void SparksHitEffect::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    for (const Ref<ParticleSystem>& particles : m_Particles) {
        if (particles) particles->Emit(countEmit);
    }
}

}  // namespace Game::Weapons
