#pragma once

#include "game/Game.h"
#include "game/character/damage/Defence.h"
#include "game/core/Layers.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/ragdoll/RagdollState.h"

namespace Game {
class HitEntity;
}

namespace Game::Enemy {

class HumanoidStatusNPC;

/// Lets a knocked-down ragdoll stand up again: once it has lain still for a while, its body takes the ragdoll's
/// place and the ragdoll is put away.
class RagdollWakeUper final : public Component {
public:
    float WakeUpDelay = 2;    ///< Seconds of game time before it may stand up.
    float StillSpeed = 0.5f;  ///< Metres a second of the hips below which the ragdoll lies still.
    LayerMask RayLayerMask{Layer::Terrain, Layer::Default, Layer::SimpleStaticObject};  ///< What a body stands up on.
    float MaxHp = 100, CurrentHp = 100;
    Game::Defence Defence;
    Factions::Faction Faction = Factions::Faction::NoneFaction;

    RagdollState CurrentState() const { return state; }

    /// Binds the ragdoll under whose hips this sits to the body it stands in for.
    void Init(SceneObject& origin, float maxHp, float currentHp, const Game::Defence& defence,
              Factions::Faction faction);
    void SetRagdollWakeUpStatus(bool wakeUp) { canWakeUp = wakeUp; }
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
    void OnPhysicsStep() override;
    void WakeUp();

    SceneObject* Ragdoll() const;
    void StandNpcUp(HumanoidStatusNPC& npc);
    void EndAsCorpse(HumanoidStatusNPC& npc, bool callOnDieEvent);

    Ref<SceneObject> origin;
    RagdollState state = RagdollState::Animated;
    bool canWakeUp = true;
    float lyingSince = 0;  ///< Game time.
};

}  // namespace Game::Enemy
