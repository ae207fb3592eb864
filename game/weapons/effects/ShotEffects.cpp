/*
 * Gathers the child particle systems once, inactive ones included, then poses the object and plays
 * that same list for each shot.
 */
#include "game/weapons/effects/ShotEffects.h"

#include "engine/render/ParticleSystem.h"

namespace Game::Weapons {

void GunSFX::OnCreate() {
    emmiters = FindAllInChildren<ParticleSystem>(Inactive::Include);
}

void GunSFX::Emit(Vec3 position, Vec3 direction) {
    GetTransform().SetPose(position, LookRotation(direction));
    for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Play();
}

}  // namespace Game::Weapons
