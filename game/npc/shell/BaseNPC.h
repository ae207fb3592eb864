#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/Game.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/npc/controllers/NPCControllerType.h"
#include "game/npc/voice/PhraseType.h"

namespace Engine {
class RigidBody;
}

namespace Game {
class HitEntity;
class WaterSensor;
}  // namespace Game

namespace Game::Enemy {

class BaseControllerNPC;
class BaseStatusNPC;
class SpecificNPCLinks;
class TalkingObject;

/// The pooled body of a humanoid NPC. It has no behaviour of its own: it carries one controller at a time, taken from
/// the pool by kind, turns to combat on an alarm, and goes home when it leaves the active sectors.
class BaseNPC : public Component, public IInitable {
public:
    /// Seconds after initialisation before the sector check may send the NPC home.
    static constexpr float ToCheckSectorTime = 1;

    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::None;
        Ref<const BaseControllerNPC> Controller;  ///< A template; the first link of a kind wins.
    };

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;  ///< At start and when combat ends.
    Ref<RigidBody> NPCRigidbody;
    Ref<Animator> NPCAnimator;
    Ref<SceneObject> RootModel;
    Ref<SpecificNPCLinks> SpecificNpcLinks;
    Ref<BaseStatusNPC> StatusNpc;
    Ref<TalkingObject> NPCPhrases;
    Ref<Game::WaterSensor> WaterSensor;  ///< Found among the children when unset.

    Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }

    virtual void OnAlarm(const Ref<HitEntity>& disturber);
    void Init() override;
    void DeInit() override;
    /// Throws when the template links no controller of that kind; the old one is gone by then.
    virtual void ChangeController(NPCControllerType type);
    virtual void ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller);

    void TryTalk(PhraseType phraseType);
    void DeInitCurrentController();
    void InitController(const BaseControllerNPC& controllerTemplate);

protected:
    BaseNPC() = default;
    BaseNPC(const BaseNPC&) = default;

    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }

private:
    void SlowUpdate();

    NPCControllerType currentControllerType = NPCControllerType::None;
    Ref<BaseControllerNPC> currentNpcController;
    SlowUpdateProc slowUpdateProc;
    float toCheckSectorTimer = 0;  ///< Seconds of grace left.
};

/// The shell of every humanoid NPC; it keeps hands and feet on a board while the pedestrian rides one.
class HumanoidNPC final : public BaseNPC, public KinematicsReceiver {
public:
    void Init() override;
    void DeInit() override;
    /// Called by name from the smash animation: the combat motor's ground smash in front of the NPC.
    void Smash();

private:
    void OnKinematicsPass(Animator& animator, int layer) override;
};

}  // namespace Game::Enemy
