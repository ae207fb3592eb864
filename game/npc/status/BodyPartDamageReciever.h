#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Enemy {

/// A collider on a part of a living body, the head for one, that passes its hits on to the body's health, multiplied.
class BodyPartDamageReciever final : public HitEntity {
public:
    Ref<HitEntity> RerouteEntity;
    float DamageCounter = 1;  ///< Blows land at their own weight.

    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;

    /// The body whose health a hit on `entity` reaches: its owner for a body part, else the entity itself.
    static Ref<HitEntity> Behind(const Ref<HitEntity>& entity);
};

}  // namespace Game::Enemy
