#pragma once

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/weapons/aiming/CastResult.h"

namespace Engine {
class Camera;
class CanvasRect;
class Image;
class Toggle;
}  // namespace Engine

namespace Game {
class Player;
namespace Enemy {
class ZombieHealth;
}
}  // namespace Game

namespace Game::Weapons {

class RangedWeapon;

/// The scene's aiming service. It owns the crosshair, finds an auto-aim target under it at a fixed rate and glides the
/// crosshair onto it, and casts every hit-scan shot of the game: the player's from the gun towards the point under the
/// crosshair, the NPCs' from the muzzle along a direction.
class TargetManager final : public Component {
public:
    static constexpr float VehiclePierceRange = 4;  ///< Metres behind a car's skin where its driver is looked for.
    static constexpr const char* AutoAimKey = "AutoAim";

    static inline Ref<TargetManager> instance;
    static Ref<TargetManager> Instance() { return instance; }

    LayerMask AimingLayerMask = LayerMask::All();    ///< Layers searched for an auto-aim target.
    LayerMask ShootingLayerMask = LayerMask::All();  ///< What shots, the zombie ray and the motor's robot probe hit.
    int weaponsWithoutAim = 0;
    bool HideCrosshair = false;  ///< Set while a melee blow is wanted.
    Ref<Image> CrosshairImage;
    Color CrosshairColor = Colors::White;
    Ref<CanvasRect> CrosshairStart;     ///< The crosshair's rest position.
    float autoAimPositioningSpeed = 1;  ///< Share of the way a second that the crosshair glides.
    float aimingUpdateRate = 0.5f;      ///< Seconds between auto-aim searches.
    Vec3 crosshairImagePosition;        ///< Screen pixels where the crosshair should go.
    bool UseAutoAim = true;             ///< The stored setting.
    Ref<Toggle> AutoAimToggle;
    bool MoveCrosshair = true;   ///< The crosshair follows the auto-aim target.
    bool ColorCrosshair = true;  ///< The crosshair turns red on a target.
    Ref<Transform> AutoAimTarget;
    Ref<Engine::Camera> Camera;
    Vec3 HumanoidWeaponHoldPosition{0, 1, 0};  ///< Where a humanoid's shots start, from its feet.
    Vec3 ropeAimPosition;                      ///< Screen pixels of the crosshair's glided position.
    Vec3 autoAimOffset;                        ///< Where on the target to aim, in its own axes.
    Ref<SceneObject> Sparks;

    /// The aimed point's offset from the target's origin in world axes; zero without a target.
    Vec3 TargetLocalOffset() const;
    Vec3 RopeAimPosition() const { return ropeAimPosition; }
    /// Screen pixels of the crosshair as drawn.
    Vec3 CurrCrosshairPosition() const;
    const CastResult& LastCast() const { return castResult; }

    /// The player's and vehicles' guns: from the gun towards the point under the crosshair, spread by
    /// `scatterVector`. `direction` receives the bullet's direction.
    const CastResult& ShootFromCamera(const Ref<HitEntity>& owner, Vec3 scatterVector, Vec3& direction,
                                      float maxDistance, RangedWeapon* weapon, bool isHumanoid);
    const CastResult& ShootFromCamera(const Ref<HitEntity>& owner, Vec3 scatterVector, RangedWeapon* weapon);
    /// NPC guns without a muzzle: from the owner's hold height.
    const CastResult& ShootAt(const Ref<HitEntity>& owner, Vec3 direction, float maxDistance);
    /// NPC guns with a muzzle.
    const CastResult& ShootFromAt(const Ref<HitEntity>& owner, Vec3 fromPos, Vec3 direction, float maxDistance);
    const CastResult& CastWithRay(const Ref<HitEntity>& owner, const Ray& ray, float maxDistance);
    /// The zombie straight ahead of the camera, if any.
    Ref<Enemy::ZombieHealth> AttackOnZombie() const;
    /// The zombie along a shooter's own ray, for shots that do not come from the camera.
    Ref<Enemy::ZombieHealth> AttackOnZombie(const Ray& ray, float maxDistance) const;
    /// The camera's ray through the crosshair's rest position.
    Ray GetCameraScreenPointToRay() const;

    void ChangeAutoAim();
    void LoadAutoAim();
    void SaveAutoAim() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SlowUpdate();
    void UpdateCrosshair();
    Vec3 StartPosition() const;
    float FarClip() const;
    /// The first point under the crosshair that is not the shooter.
    Vec3 AimPoint(const Ray& screen, const Ref<HitEntity>& owner) const;
    Vec3 ShotOrigin(const Ref<HitEntity>& owner, const Transform* muzzle, bool isHumanoid) const;

    CastResult castResult;
    Ref<Game::Player> player;
    SlowUpdateProc aimSearch;
    bool searching = false;  ///< The crosshair and its rest position are set, so auto-aim runs.
};

}  // namespace Game::Weapons
