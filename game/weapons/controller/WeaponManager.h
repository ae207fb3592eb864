#pragma once

#include "game/Game.h"
#include "game/weapons/model/ShotSFXType.h"

namespace Game::Weapons {

class GunSFX;

/// The scene's shared shot effects: the muzzle light, the muzzle emitters of each kind and the bullet traces.
class WeaponManager final : public Component {
public:
    static constexpr float TracerDestroyTime = 1;

    static inline Ref<WeaponManager> instance;
    static Ref<WeaponManager> Instance() { return instance; }

    Ref<SceneObject> FlashLight;  ///< A glow that stands in for the muzzle light; shown while it burns.
    Ref<GunSFX> GunShotSfx, LaserShotSfx, AlternativeLaserShotSfx;
    bool DoFlash = true;
    float FlashDuration = 0.1f;  ///< Seconds.
    Ref<SceneObject> chooseWeaponPanel;

    void StartShootSFX(Transform& muzzle, ShotSFXType type);
    /// A trace from the muzzle along the direction.
    void StartTraceSfx(Transform& muzzle, const SceneObject& tracer, Vec3 direction, float traceLength);
    void StopShootSFX();
    Ref<GunSFX> GetShotSFX(ShotSFXType type) const;
    /// Takes the shared effects back from a player model that is about to go.
    void ResetShootSFX();
    void CloseWeaponPanel();

    bool IsFlashing() const { return isFlashing; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void SetFlash(bool on);

    float flashTimeout = 0;
    bool isFlashing = false;
};

}  // namespace Game::Weapons
