/*
 * Hits on a body part are scaled and handed straight to the linked entity; without a link they are
 * dropped.
 */
#include "game/npc/status/BodyPartDamageReciever.h"

namespace Game::Enemy {

void BodyPartDamageReciever::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos,
                                   Vec3 hitVector, float defenceReduction, bool /*isAlertOther*/) {
    if (!RerouteEntity) return;
    // With a DamageCounter of 3, 10 points of bullet damage arrive as 30, and a melee blow of 10
    // stays 10.
    const float counter = damageType == DamageType::MeleeHit ? 1 : DamageCounter;
    RerouteEntity->OnHit(damageType, owner, damage * counter, hitPos, hitVector, defenceReduction, true);
}

Ref<HitEntity> BodyPartDamageReciever::Behind(const Ref<HitEntity>& entity) {
    const auto* part = dynamic_cast<const BodyPartDamageReciever*>(entity.Get());
    return part && part->RerouteEntity ? part->RerouteEntity : entity;
}

}  // namespace Game::Enemy
