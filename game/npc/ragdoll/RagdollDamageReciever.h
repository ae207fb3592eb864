#pragma once

#include "game/character/damage/HitEntity.h"

namespace Game::Enemy {

class RagdollStatus;

/// One of the main bones of a lying ragdoll: it passes its hits on to the ragdoll's health, five times as hard on
/// the head, and hurts the ragdoll when it strikes something hard.
class RagdollDamageReciever final : public HitEntity {
public:
    static constexpr float MinImpact = 6;  ///< Metres a second along the contact normal below which a blow is felt not.

    Ref<RagdollStatus> RdStatus;
    Ref<SceneObject> RecieverSensor;  ///< The water sensor, on the upper spine only.
    Ref<Transform> rootParent;
    float DamageMultiplier = 1;

    /// Speed of this bone's body, metres a second; 0 without one.
    float Magnitude() const;

    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;

private:
    void OnContactEnter(const Contact& collision) override;
};

}  // namespace Game::Enemy
