/*
 * Plays an explosion's sound and picture at a point. Emit starts the sound first, then either
 * plays the emitter's own particle systems, gathered at creation, or takes an effect from the pool
 * and books its return.
 */
#include "game/npc/combat/ExplosionSFX.h"

#include "engine/render/ParticleSystem.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/weapons/effects/PooledEffect.h"

namespace Game::Character::Extras {

void ExplosionSFX::OnCreate() {
    instance = this;
    // Inactive children are gathered too, as the list is not built again later.
    emmiters = FindAllInChildren<ParticleSystem>(Inactive::Include);
}

Ref<ExplosionSFX> ExplosionSFX::Instance() {
    if (!instance) instance = FindInScene<ExplosionSFX>();
    return instance;
}

void ExplosionSFX::Emit(Vec3 pos, const Ref<const SceneObject>& prefub, const AudioClip* customSound,
                        float customVolume) {
    ExplosionPrefab = prefub;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        if (customSound) {
            sounds->PlaySoundAtPoint(pos, *customSound, customVolume);
        } else {
            sounds->PlaySoundAtPoint(pos, TypeOfSound::Explosion);
        }
    }
    if (!prefub) {
        // The particle systems are children, so moving this object brings them to the explosion.
        GetTransform().SetPosition(pos);
        for (const Ref<ParticleSystem>& emitter : emmiters) {
            if (emitter) emitter->Play();
        }
        return;
    }
    // TakeEffect may give nothing; then there is no effect to return and only the sound is heard.
    if (SceneObject* effect = Weapons::TakeEffect(*prefub, pos)) {
        PoolManager::Instance().ReturnToPoolWithDelay(*effect, PrefabDestructTime);
    }
}

}  // namespace Game::Character::Extras
