#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Enemy {

class RagdollStatus;

/// One of the main bones of a lying ragdoll: it passes its hits on to the ragdoll's health, five times as hard on
/// the head.
class RagdollDamageReciever final : public HitEntity {
public:
    Ref<RagdollStatus> RdStatus;
    Ref<Transform> rootParent;
    float DamageMultiplier = 1;

    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
};

}  // namespace Game::Enemy
