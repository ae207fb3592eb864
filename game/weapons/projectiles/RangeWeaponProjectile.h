#pragma once

#include "game/weapons/ranged/RangedWeapon.h"

namespace Engine {
class RigidBody;
}

namespace Game::Weapons {

class HomingProjectile;

/// A launcher: a gun with the whole state, cartridge and reload of any other, whose shots are pooled projectiles
/// launched from the muzzle. A shot at a wall within a metre bursts at once, where it would have struck.
class RangeWeaponProjectile final : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;  ///< Metres; nearer aim points are hit point-blank.
    static constexpr float MissedAimDistance = 100;  ///< Metres ahead of the camera aimed at when the view is open.

    Ref<const SceneObject> Projectile;  ///< The projectile template.
    float ProjectileSpeedRate = 50;     ///< Metres a second of the launch.
    float CurveRate = 0;                ///< Share of the launch speed added upwards, for a grenade's arc.
    Ref<RigidBody> BaseRigidbody;       ///< A carrier whose velocity the projectile inherits; none for a person.

    using RangedWeapon::Attack;
    void Attack(const Ref<HitEntity>& owner) override;
    void Attack(const Ref<HitEntity>& owner, Vec3 direction) override;
    void HomingAttack(const Ref<HitEntity>& owner, Vec3 targetPosition);
    void HomingAttack(const Ref<HitEntity>& owner, const Ref<HitEntity>& target);

private:
    Vec3 InheritedVelocity() const;
    /// The template's blast and projectile damage where the shot meets the entity or wall it was aimed at.
    void HitPointBlank(const Ref<HitEntity>& owner, const Ref<HitEntity>& struck, Vec3 aimPoint, Vec3 direction);
    /// A projectile from the pool at the muzzle, launched along `direction` and told who fired it.
    void Launch(const Ref<HitEntity>& owner, Vec3 direction);
    SceneObject* TakeProjectile() const;
    /// A homing projectile from the pool at the muzzle; none when the template has none.
    Ref<HomingProjectile> TakeMissile() const;
    Vec3 MuzzlePosition() const;
};

/// A purely visual bullet that flies straight ahead.
class DummyBulletMove final : public Component {
public:
    float speed = 10;  ///< Metres a second.

private:
    void OnAfterFrame() override;
};

}  // namespace Game::Weapons
