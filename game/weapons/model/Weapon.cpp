/*
 * Groundwork shared by weapons: default tuning, owner lookup, cooldown and sounds. The cooldown
 * only reads `lastAttackTime`, which the attacking code has to set.
 */
#include "game/weapons/model/Weapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/sound/PointSoundManager.h"

namespace Game::Weapons {

void Weapon::OnCreate() {
    if (AttackDistance <= 0) AttackDistance = Archetype == WeaponArchetype::Melee ? 1 : FarClipDistance();
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

// Prefers the camera manager's camera, then one found in the scene, and falls back to 1000 when
// there is neither.
float Weapon::FarClipDistance() {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    if (cameras && cameras->RenderCamera) return cameras->RenderCamera->FarClip;
    const Ref<Camera> camera = FindInScene<Camera>();
    return camera ? camera->FarClip : 1000;
}

void Weapon::Init() {
    weaponOwner = FindInParents<HitEntity>();
}

// With a delay of 1 s, an attack at 10 s blocks until 11 s, when the next is allowed.
bool Weapon::IsOnCooldown() const {
    return Time::Now() - lastAttackTime < AttackDelay;
}

void Weapon::PlaySound(AudioSource* source, const AudioClip& clip) {
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

void Weapon::PlayHitSound(Vec3 position) const {
    if (!SoundHit) return;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Find()) {
        sounds->Play3DSoundOnPoint(position, SoundHit);
    }
}

}  // namespace Game::Weapons
