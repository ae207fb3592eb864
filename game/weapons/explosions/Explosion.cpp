#include "game/weapons/explosions/Explosion.h"

#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/PoolManager.h"

namespace Game::Weapons {

void Explosion::Init(const Ref<HitEntity>& by, const std::vector<Ref<SceneObject>>& ignored) {
    initiator = by;
    const Vec3 centre = GetTransform().Position();
    std::set<Ref<HitEntity>> hurt;
    std::set<Ref<RigidBody>> pushed;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, Range, Hits)) {
        if (!collider || IsIgnored(collider->GetTransform(), ignored)) continue;
        const Vec3 point = collider->ClosestPoint(centre);
        const float share = 1 - Clamp01(Distance(point, centre) / Range);
        if (const Ref<HitEntity> victim = collider->FindInParents<HitEntity>(); victim && hurt.insert(victim).second) {
            victim->OnHit(DamageType::Explosion, initiator, Damage * share, point, Normalized(point - centre));
        }
        if (const Ref<RigidBody> body = collider->AttachedBody(); body && pushed.insert(body).second) {
            body->AddExplosionForce(Force, centre, Range);
        }
    }
    PoolManager::Instance().ReturnToPoolWithDelay(GetObject(), LifeTime);
}

bool Explosion::IsIgnored(const Transform& hit, const std::vector<Ref<SceneObject>>& ignored) const {
    for (const Ref<SceneObject>& spared : ignored) {
        if (spared && hit.IsWithin(spared->GetTransform())) return true;
    }
    return false;
}

}  // namespace Game::Weapons
