#pragma once

#include "game/weapons/projectiles/Projectile.h"

namespace Engine {
class SphereCollider;
}

namespace Game::Weapons {

/// A missile. Launched plainly it flies under physics like a rocket; sent after a target it flies a scripted path:
/// first to a point off the launcher, then in straight legs to the target's aim point, re-read every step, or to a
/// fixed point where it waits. A target that has gone leaves the missile flying to the point it was last seen at.
class HomingProjectile final : public Projectile {
public:
    static constexpr float ColliderArmingDistance = 1.2f;  ///< Metres off the muzzle before a plain launch can hit.

    Vec3 FirstPoint{0, 3, 2};  ///< The first leg's offset: world axes for a plain launch, the missile's own otherwise.
    float Speed = 10;          ///< Metres a second along the path.

    using Projectile::Init;
    /// The launcher's plain shot, which keeps the template's explosion damage.
    void Init(const Ref<HitEntity>& projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction) override;
    void Init(Vec3 position, const Ref<HitEntity>& projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(const Ref<HitEntity>& target, const Ref<HitEntity>& projectileOwner, float explosionMaxDamage,
              float projectileDamage, DamageType damageType, float damageReduction);
    void DeInit() override;

    bool HomesToTarget() const { return haveTarget; }
    Vec3 CurrentTargetPosition() const { return currentTargetPos; }

private:
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void onHit() override;

    void Prepare(const Ref<HitEntity>& projectileOwner, DamageType damageType, float damageReduction);
    void StartPath(float explosionMaxDamage, float projectileDamage);
    /// Moves along the leg from `startPosition` towards `to`; answers the distance left.
    float Advance(Vec3 to);
    void EndFirstLeg();

    float homingStep = 0;  ///< Metres along the current leg.
    Vec3 currentTargetPos, endPosition, startPosition;
    Ref<HitEntity> currentTarget;
    bool homingToFirstPos = false, homingToTarget = false, haveTarget = false, havePosition = false;
    bool isSimple = false;
    Ref<SphereCollider> sphereCollider;
};

}  // namespace Game::Weapons
