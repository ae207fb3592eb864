#pragma once

#include <string_view>

#include "game/character/body/HumanRig.h"
#include "game/npc/status/BaseStatusNPC.h"

namespace Game::Enemy {

class RagdollWakeUper;

/// The health of a humanoid NPC. A knock-down or a death swaps its living model for a pooled ragdoll posed like it.
class HumanoidStatusNPC final : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;
    static constexpr float VelocityReduction = 5;
    static constexpr std::string_view HipsPath = HumanRig::HipsPath;

    bool Ragdollable = true;  ///< Collisions may knock the NPC down.
    Ref<const SceneObject> Ragdoll;
    float RagdollDestroyTime = 0;            ///< Seconds a dead NPC's ragdoll lies before it goes back to its pool.
    Ref<const SceneObject> RagdollWakeUper;  ///< Template of the wake-up component.
    bool IsTransformer = false;
    float LastWaterHeight = 0;

    void Init() override;
    void DeInit() override;
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void Drowning(float waterHight, float drowningDamageCounter = 1) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;

    void ReplaceOnRagdoll(bool canWakeUp, DamageType damageType);
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, DamageType damageType);
    void ReplaceOnRagdoll(float health, Ref<SceneObject>& initedRagdoll);
    void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initedRagdoll, DamageType damageType);
    /// The kind of power mark a ragdoll shows after damage of this type: 1 net, 2 balloon, 3 bubble, else 0.
    static int PowerMarkOf(DamageType damageType);

    /// Plays the get-up from the back or from the chest, `length` seconds long, as a body handed back by its ragdoll
    /// does.
    void PlayGetUp(bool fromBack, float length);
    /// Playing the get-up out of a fall: until it ends the body neither walks nor fights.
    bool IsStandingUp() const { return !currentRagdoll && Time::Now() < getUpEnd; }
    /// Standing up, past the blend from the pose the ragdoll lay in: a blow now lays him down again.
    bool IsGettingUp() const;

    /// None without a ragdoll.
    Ref<Transform> GetRagdollHips() const;
    Ref<SceneObject> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Enemy::RagdollWakeUper> CurrentWakeUper() const { return currentWakeUper; }
    Vec3 RagdollStartVelocity() const { return ragdollStartVelocity; }

private:
    void OnCollisionSpecific(const Contact& collision) override;
    /// The debug lines of the wake-up's three paths: a pooled one taken, one started, a corpse laid down.
    struct RagdollTrace {
        const char *pooled, *started, *corpse;
    };
    void PutOnRagdoll(bool canWakeUp, Ref<SceneObject>& initedRagdoll, DamageType damageType,
                      const RagdollTrace& trace);
    Ref<const SceneObject> ChooseRagdoll(bool canWakeUp) const;
    void CopyTransformRecurse(const Transform& source, SceneObject& ragdoll) const;
    static void WearModelsSkin(const SceneObject& model, SceneObject& ragdoll);
    void StartWakeUper(SceneObject& ragdoll, const RagdollTrace& trace);
    void LayToRest(SceneObject& ragdoll, const RagdollTrace& trace);

    Ref<SceneObject> currentRagdoll;
    Ref<Enemy::RagdollWakeUper> currentWakeUper;
    Vec3 ragdollStartVelocity;
    float getUpEnd = -1e9f;  ///< Game time the get-up clip ends.
};

}  // namespace Game::Enemy
