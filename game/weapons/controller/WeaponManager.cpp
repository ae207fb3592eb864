/*
 * Shows the effects of shots with one shared flash light and an emitter for each kind of shot.
 * StartShootSFX moves the light to the firing muzzle and starts a countdown, which OnFrame runs
 * until StopShootSFX turns the light off. ResetShootSFX takes light and emitters back under the
 * manager.
 */
#include "game/weapons/controller/WeaponManager.h"

#include "game/core/startup/GameplayUtils.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/effects/ShotEffects.h"

namespace Game::Weapons {

void WeaponManager::OnCreate() {
    instance = this;
    SetFlash(false);
}

void WeaponManager::OnDestroy() {
    // The check keeps a manager that is destroyed late from clearing a newer one.
    if (instance == this) instance = nullptr;
}

void WeaponManager::SetFlash(bool on) {
    if (FlashLight) FlashLight->SetActive(on);
}

void WeaponManager::StartShootSFX(Transform& muzzle, ShotSFXType type) {
    if (FlashLight) {
        FlashLight->GetTransform().SetParent(muzzle, Keep::LocalPose);
        FlashLight->GetTransform().SetLocalPosition(Vec3(0));
    }
    SetFlash(true);
    isFlashing = true;
    // A shot during a flash starts the time afresh, so rapid fire keeps the light on.
    flashTimeout = FlashDuration;
    if (const Ref<GunSFX> emitter = GetShotSFX(type)) emitter->Emit(muzzle.Position(), muzzle.Forward());
}

void WeaponManager::OnFrame() {
    if (!DoFlash || !isFlashing) return;
    flashTimeout -= Time::Delta();
    // With a duration of 0.05 and frames of 0.02, the light goes off on the third frame.
    if (flashTimeout < 0) StopShootSFX();
}

void WeaponManager::StopShootSFX() {
    SetFlash(false);
    isFlashing = false;
}

Ref<GunSFX> WeaponManager::GetShotSFX(ShotSFXType type) const {
    switch (type) {
        case ShotSFXType::AlternativeLaser: return AlternativeLaserShotSfx;
        case ShotSFXType::Laser: return LaserShotSfx;
        default: return GunShotSfx;
    }
}

void WeaponManager::StartTraceSfx(Transform& muzzle, const SceneObject& /*tracer*/, Vec3 direction,
                                  float /*traceLength*/) {
    if (const Ref<TraceSFX> traces = TraceSFX::Instance) traces->Emit(muzzle.Position(), direction);
}

void WeaponManager::ResetShootSFX() {
    StopShootSFX();
    // The light may still hang on a weapon's muzzle, and would be switched off or moved with it.
    if (FlashLight) FlashLight->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    for (const Ref<GunSFX>& emitter : {GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx}) {
        if (emitter) emitter->GetTransform().SetParent(GetTransform(), Keep::WorldPose);
    }
}

void WeaponManager::CloseWeaponPanel() {
    if (chooseWeaponPanel) chooseWeaponPanel->SetActive(false);
    if (const Ref<UI::UIGame> hud = UI::UIGame::Instance()) hud->Resume();
}

}  // namespace Game::Weapons
