#include "game/npc/ragdoll/RagdollDamageReciever.h"

#include "game/npc/ragdoll/RagdollStatus.h"

namespace Game::Enemy {

void RagdollDamageReciever::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction, bool /*isAlertOther*/) {
    if (RdStatus)
        RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction, true);
    SpecifficEffect(hitPos);
}

}  // namespace Game::Enemy
