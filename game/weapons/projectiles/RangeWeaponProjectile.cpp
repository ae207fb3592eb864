/*
 * Turns a launcher's attack into a projectile in flight. The camera-aimed attack finds an aim
 * point first and then either launches towards it or, when the obstacle is too near, deals the hit
 * and blast on the spot. The directed attack goes straight to `Launch`, which gives the shot its
 * velocity, while the homing attacks take a missile and leave the path to its `Init`. Each of them
 * passes `PrepareAttack` before anything is taken from the pool, and a completed attack ends with
 * the alarm.
 */
#include "game/weapons/projectiles/RangeWeaponProjectile.h"

#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/explosions/Explosion.h"
#include "game/weapons/projectiles/HomingProjectile.h"

namespace Game::Weapons {

namespace {

const Weapons::Projectile* ProjectileOf(const Ref<const SceneObject>& prefab) {
    return prefab ? prefab->Find<Weapons::Projectile>().Get() : nullptr;
}

/// The shooter's own body in the line of a steep shot is neither a wall to burst against nor a point to aim at.
bool IsShooter(const Ref<HitEntity>& owner, const Ref<SceneObject>& struck) {
    return owner && struck && struck->GetTransform().IsWithin(owner->GetTransform());
}

}  // namespace

Vec3 RangeWeaponProjectile::InheritedVelocity() const {
    return BaseRigidbody ? BaseRigidbody->Velocity() : Vec3(0);
}

Vec3 RangeWeaponProjectile::MuzzlePosition() const {
    return Muzzle ? Muzzle->Position() : GetTransform().Position();
}

void RangeWeaponProjectile::Attack(const Ref<HitEntity>& owner) {
    if (DebugLog) Log::Info("Not Prepared___1");
    if (!PrepareAttack()) return;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming) return;
    Vec3 direction;
    const CastResult result = aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    const Ref<Camera> camera = aiming->Camera ? aiming->Camera : Camera::Main();
    const Vec3 eye = camera ? camera->GetTransform().Position() : MuzzlePosition();
    // When the ray meets nothing, or only the shooter, a point far along the view ray gives the
    // muzzle something to converge on.
    const Vec3 aimPoint = result.TargetObject && !IsShooter(owner, result.TargetObject)
                              ? result.HitPosition
                              : eye + direction * MissedAimDistance;
    // The shooter's own body in the line of a steep shot is no wall to burst against.
    if (result.TargetObject && !IsShooter(owner, result.TargetObject) && result.RayLength < MinDistanceForShoot) {
        HitPointBlank(owner, result.HitEntity, aimPoint, direction);
    } else {
        // The muzzle sits beside the eye, so the camera's direction would miss the aim point. With
        // the muzzle at (1, 1, 0) and the aim point at (0, 2, 10), the shot leaves along (-1, 1,
        // 10), normalised.
        Vec3 launch = Normalized(aimPoint - MuzzlePosition());
        const Vec3 muzzleForward = Muzzle ? Muzzle->Forward() : GetTransform().Forward();
        // An aim point behind the muzzle would send the shot backwards, so the camera's direction
        // is used instead.
        if (Dot(launch, muzzleForward) < 0) launch = direction;
        Launch(WeaponOwner(), launch);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HitPointBlank(const Ref<HitEntity>& owner, const Ref<HitEntity>& struck, Vec3 aimPoint,
                                          Vec3 direction) {
    // No projectile is taken from the pool at this range: damage, type and blast are read from the
    // template itself. The class name is qualified because the member `Projectile` hides it.
    const Weapons::Projectile* shot = ProjectileOf(Projectile);
    if (!shot) return;
    if (struck) {
        if (DebugLog) Log::Info("{}", struck->Name());
        struck->OnHit(shot->HitDamageType, WeaponOwner(), shot->ProjectileDamage, aimPoint, direction, 0, true);
    }
    if (shot->ExplosionPrefab) {
        SceneObject& blast = PoolManager::Instance().GetFromPool(*shot->ExplosionPrefab, aimPoint, NoRotation);
        blast.Find<Explosion>()->Init(owner ? owner : WeaponOwner(), shot->ExplosionDamage, shot->ExplosionRange,
                                      shot->ExplosionForce, {});
    }
}

SceneObject* RangeWeaponProjectile::TakeProjectile() const {
    if (!Projectile) {
        Log::Error("{} has no projectile", WeaponName);
        return nullptr;
    }
    const Transform& muzzle = Muzzle ? *Muzzle : GetTransform();
    // The rotation matters as well as the position, since a homing missile lays its first leg
    // along its own axes.
    return &PoolManager::Instance().GetFromPool(*Projectile, muzzle.Position(), muzzle.Rotation());
}

Ref<HomingProjectile> RangeWeaponProjectile::TakeMissile() const {
    SceneObject* taken = TakeProjectile();
    if (!taken) return nullptr;
    if (const Ref<HomingProjectile> missile = taken->Find<HomingProjectile>()) return missile;
    // A launcher loaded with plain rockets cannot steer them: the rocket goes back rather than hang at the muzzle.
    Log::Error("{} has no homing projectile", WeaponName);
    PoolManager::Instance().ReturnToPool(*taken);
    return nullptr;
}

void RangeWeaponProjectile::Launch(const Ref<HitEntity>& owner, Vec3 direction) {
    SceneObject* taken = TakeProjectile();
    if (!taken) return;
    Weapons::Projectile& shot = *taken->Find<Weapons::Projectile>();
    if (const Ref<RigidBody> body = taken->Find<RigidBody>()) {
        // A velocity change ignores mass, so these are plain speeds. With a launcher moving at
        // (10, 0, 0), a rate of 30, a direction of (1, 0, 0) and a `CurveRate` of 0.1, the shot
        // gains (40, 3, 0).
        body->AddForce(InheritedVelocity() + ProjectileSpeedRate * (direction + CurveRate * Axis::Up),
                       ForceMode::VelocityChange);
    }
    // The weapon's `Damage` replaces the projectile's own hit damage, while the blast keeps the
    // template's explosion damage.
    shot.Init(owner, Weapons::Projectile::KeepTemplateValue, Damage, WeaponDamageType, DefenceIgnorence);
}

void RangeWeaponProjectile::Attack(const Ref<HitEntity>& owner, Vec3 direction) {
    if (!PrepareAttack()) return;
    if (DebugLog) Log::Info("Prepared___1");
    // Normalised so that the length of the caller's vector does not change the launch speed.
    Launch(owner, Normalized(direction));
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(const Ref<HitEntity>& owner, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    if (DebugLog) Log::Info("Prepared___2");
    if (const Ref<HomingProjectile> missile = TakeMissile()) {
        missile->Init(targetPosition, owner, Weapons::Projectile::KeepTemplateValue, Damage, WeaponDamageType,
                      DefenceIgnorence);
    }
    OnShootAlarm(owner, nullptr);
}

void RangeWeaponProjectile::HomingAttack(const Ref<HitEntity>& owner, const Ref<HitEntity>& target) {
    if (!PrepareAttack()) return;
    if (owner == target) return;
    if (DebugLog) Log::Info("Prepared___2");
    if (const Ref<HomingProjectile> missile = TakeMissile()) {
        missile->Init(target, owner, Weapons::Projectile::KeepTemplateValue, Damage, WeaponDamageType,
                      DefenceIgnorence);
    }
    OnShootAlarm(owner, target);
}

void DummyBulletMove::OnAfterFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 metres a
    // second, a frame of 0.02 seconds moves it 1.2 metres.
    GetTransform().Move(GetTransform().Forward() * speed * Time::Delta());
}

}  // namespace Game::Weapons
