#pragma once

#include <string>
#include <vector>

#include "game/character/body/HumanRig.h"
#include "game/character/damage/HitEntity.h"

namespace Engine {
class RigidBody;
}

namespace Game {
class CharacterWaterSensor;
}

namespace Game::Enemy {

class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of a ragdoll that stands in for a living body: it is registered as a living ragdoll while it lies,
/// and its hits and death reach the body it stands for.
class RagdollStatus final : public HitEntity {
public:
    /// The rig's bones whose hits reach the ragdoll's health: hips, head, upper spine, arms and thighs.
    static inline const std::vector<std::string> SourcedBonesNames = {
        HumanRig::HipsBone, "rig:Head", "rig:Chest", "rig:LeftArm", "rig:RightArm", "rig:LeftThigh", "rig:RightThigh"};
    static constexpr float HeadDamageMultiplier = 5;

    Ref<RagdollWakeUper> wakeUper;
    Ref<const SceneObject> BoneSource;  ///< Template of the water sensor that rides on the upper spine.
    Ref<CharacterWaterSensor> WaterSensor;
    float canNotWakeUpSpeed = 0.1f;  ///< Metres a second of any hurtable bone above which the body is still moving.
    Ref<SceneObject> mainRootObject;
    std::vector<Ref<RagdollDamageReciever>> damageRecievers;

    void Init(float maxHp, float currentHp, const Game::Defence& newDefence, SceneObject& rootObject,
              Factions::Faction newFaction);
    void DeInit();
    /// Waits for the body to come to rest, then lets it get up. While a bone still moves, the body tries again
    /// every second, and a stuck player is helped loose.
    void CheckWakeUpAbility();
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;
    /// A body whose chest went under lies still for good: it floats and drowns.
    void Drowning(float waterDepth, float drowningDamageCounter = 1) override;

    /// Throws the whole body at once: every bone's speed changes by `force`, the struck one's by half as much again.
    void ApplyForce(const RigidBody& appliedBodyPart, Vec3 force);
    /// Where the body lies: its hips, or the root without them.
    Vec3 BodyPosition() const;
    /// Ends the ragdoll as a corpse after that many seconds of game time.
    void EndLater(float seconds);

    static constexpr float FirstRestCheck = 2;  ///< Seconds after the fall.
    static constexpr float RestCheckEvery = 1;

private:
    void CheckRest();
    void AddDamageRecievers(SceneObject& rootObject);
    void AttachSensor(RagdollDamageReciever& spine);
};

}  // namespace Game::Enemy
