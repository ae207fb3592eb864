#pragma once

#include <optional>

#include "game/Game.h"
#include "game/character/damage/Defence.h"
#include "game/core/Layers.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/ragdoll/RagdollState.h"

namespace Engine {
class Animator;
}

namespace Game {
class HitEntity;
}

namespace Game::Enemy {

class HumanoidStatusNPC;

/// Lets a knocked-down ragdoll stand up again: once its status finds it at rest, its body takes the ragdoll's
/// place, getting up from the back or the chest as it lay, and the ragdoll is put away.
class RagdollWakeUper final : public Component {
public:
    static constexpr float StuckTime = 10;  ///< Seconds a player may lie moving before being helped loose.
    static constexpr float StuckBlastRadius = 10, StuckBlastForce = 500, StuckDamage = 10;
    static constexpr float StraightenEvery = 3;  ///< Seconds between two straightenings of a stuck player's bones.

    LayerMask RayLayerMask{Layer::Terrain, Layer::Default, Layer::SimpleStaticObject};  ///< What a body stands up on.
    float MaxHp = 100, CurrentHp = 100;
    Game::Defence Defence;
    Factions::Faction Faction = Factions::Faction::NoneFaction;
    float WakeUpFromChestAnimLength = 1.6f, WakeUpFromBackAnimationLength = 1.6f;  ///< Seconds of either get-up.

    RagdollState CurrentState() const { return state; }

    /// Binds the ragdoll under whose hips this sits to the body it stands in for.
    void Init(SceneObject& origin, float maxHp, float currentHp, const Game::Defence& defence,
              Factions::Faction faction);
    /// `true` on a ragdoll at rest hands it back to its body, which gets up from the back or the chest; `false` on
    /// one getting up lays it down again to wait for rest anew.
    void SetRagdollWakeUpStatus(bool wakeUp);
    /// A player's ragdoll that has moved for too long is wedged: heavy things about it are blown away, it is
    /// hurt, and now and then its bones are straightened.
    void TryWakeup();
    /// Seconds that the body's get-up takes, as chosen when it was handed back.
    float CurrentReplaceTime() const { return currentReplaceTime; }
    /// Ends the ragdoll. A body that lives on stands up at once when asked `instantly`; a dead NPC's ragdoll stays
    /// as a corpse for its destroy time.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);
    /// A hit on the lying body: the player loses as much health; an NPC that was standing up falls again.
    void OnHealthChange(float amount);
    /// An NPC's ragdoll under water gives up getting up and floats at `waterDepth`, the world height it drowns at.
    void Drowning(float waterDepth);
    static void SetupRagdollMark(SceneObject& hips);

    bool IsPlayer() const;
    Ref<HitEntity> OriginHitEntity() const;

private:
    void WakeUp(std::optional<bool> getUpFromBack);
    void StraightenBones();
    void LayUnderHips(Transform& body, bool onBack) const;
    void BlendFrom(const SceneObject& ragdoll, const Ref<SceneObject>& model, const Ref<Animator>& animator) const;

    SceneObject* Ragdoll() const;
    void StandNpcUp(HumanoidStatusNPC& npc, bool onBack);
    void EndAsCorpse(HumanoidStatusNPC& npc, bool callOnDieEvent);

    Ref<SceneObject> origin;
    RagdollState state = RagdollState::Animated;
    float currentReplaceTime = 0;
    float rdEndTime = -100, knockdownTime = 0, resistTime = -100;  ///< Game times.
};

}  // namespace Game::Enemy
