/*
 * Chooses at most one effect for a finished shot, testing for water before looking at what was
 * hit.
 */
#include "game/weapons/effects/ShotImpact.h"

#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/weapons/effects/HitEffects.h"

namespace Game::Weapons {

void ShowShotImpact(const CastResult& result) {
    if (result.TargetType == TargetType::Enemy && result.HitEntity) return;
    // Steps back from the hit to where the ray began: a hit at z = 30, direction +z and length 30
    // give z = 0.
    const Vec3 origin = result.HitPosition - result.HitVector * result.RayLength;
    if (const auto water = Physics::Linecast(origin, result.HitPosition, {Layer::Water})) {
        if (const Ref<WaterSpraySFX> spray = WaterSpraySFX::Instance()) spray->Emit(water->Point);
        // Water settles the choice even without a spray emitter, so the bed below shows no sparks.
        return;
    }
    if (result.TargetType == TargetType::None) return;
    if (result.HitEntity && result.HitEntity->HitEffect == HitEffectType::Blood) {
        if (const Ref<BloodSFX> blood = BloodSFX::Instance()) blood->Emit(result.HitPosition);
        return;
    }
    if (const Ref<SparksSFX> sparks = SparksSFX::Instance()) sparks->Emit(result.HitPosition);
}

}  // namespace Game::Weapons
