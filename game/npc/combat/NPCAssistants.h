#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Game.h"

namespace Game::Enemy {

class SmartHumanoidWeaponController;

/// On a shooting state of an NPC's graph: fires the combat controller's current weapon once per pass of the state,
/// which the weapon's attack delay paces.
class NPCShootingAssistant final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnAdvance(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    bool shooted = false;
    int passes = 0;  ///< Whole passes of the state fired so far.
};

/// On a striking state of an NPC's graph: starts the blow of the current melee weapon once, as the state starts.
class NPCMeleeHitAssistant final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnAdvance(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<SmartHumanoidWeaponController> weaponController;
    int meleeAttackState = 0;
    bool hitted = false;
};

/// The weapon holder of the combat controller that the animated NPC carries now; none under another controller.
Ref<SmartHumanoidWeaponController> CurrentNpcWeaponController(const Animator& animator);

}  // namespace Game::Enemy
