#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace Content::Weapons {

/// The upper body's layer of a person's graph: holding, shooting and reloading guns, and the blows of melee weapons.
/// Its shooting states fire the weapon holder and its blows arm the weapon's triggers. This is the hero's: in flight,
/// hovering, gliding, on the rope and on a wall a gun at rest leaves the arms to the move's own pose until he aims or
/// fires.
void AddCombatLayer(Engine::AnimatorGraph& graph);

/// The same layer for a body whose weapons another holder keeps: `shooting` goes on every shooting state and
/// `striking` on every blow.
void AddCombatLayer(Engine::AnimatorGraph& graph, const Engine::BehaviourMaker& shooting,
                    const Engine::BehaviourMaker& striking);

}  // namespace Content::Weapons
