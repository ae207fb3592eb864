#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/Game.h"

namespace Game::Weapons {
class WeaponController;
}

namespace Game {

/// On a shooting state of a body's animator: fires the weapon holder once per pass through the state, and plays the
/// state at the weapon's rate of fire.
class ShootingAssistant final : public StateBehaviour {
public:
    static constexpr const char* ShootSpeedParameter = "ShootSpeed";

    void OnEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnAdvance(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<Weapons::WeaponController> weaponController;
    bool shooted = false;
    float rearmedInPass = -1;  ///< The pass, counted from 0, whose last tenth re-armed the shot.
};

/// On a melee state: tells the weapon holder, once per entry, which blow has started, so that the weapon arms the
/// blow's trigger.
class MeleeHitAssistant final : public StateBehaviour {
public:
    static constexpr const char* MeleeParameter = "Melee";

    void OnEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnAdvance(Animator& animator, const StateInfo& state, int layer) override;

private:
    Ref<Weapons::WeaponController> weaponController;
    bool previousInteger = false;
    int meleeAttackState = 0;
};

}  // namespace Game
