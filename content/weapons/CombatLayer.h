#pragma once

#include "engine/animation/AnimatorGraph.h"

namespace Content::Weapons {

/// The upper body's layer of a person's graph: holding, shooting and reloading guns, and the blows of melee weapons.
/// Its shooting states fire the weapon holder and its blows arm the weapon's triggers.
void AddCombatLayer(Engine::AnimatorGraph& graph);

}  // namespace Content::Weapons
