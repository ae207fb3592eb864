/*
 * Moves a shared effect object to the hit point and bursts its particles there, with one stored
 * player per kind of hit.
 */
#include "game/weapons/effects/HitEffectPlayer.h"

#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

void HitEffectPlayer::Emit(Vec3 position) {
    GetTransform().SetPosition(position);
    for (const Ref<ParticleSystem>& particles : FindAllInChildren<ParticleSystem>()) particles->Emit(EmitCount);
}

Ref<BloodHitEffect> BloodHitEffect::Instance() {
    // While nothing is stored, each call searches the scene again.
    if (!instance) instance = FindInScene<BloodHitEffect>();
    return instance;
}

Ref<SparksHitEffect> SparksHitEffect::Instance() {
    if (!instance) instance = FindInScene<SparksHitEffect>();
    return instance;
}

}  // namespace Game::Weapons
