#pragma once

#include "content/Content.h"

namespace Content::Weapons {

/// The scene's shared combat effects: the weapon manager with its muzzle flashes and traces, and the blood and
/// sparks of hits.
void AddCombatEffects();

/// The pooled blast of a grenade, a rocket or a burning car: fire, smoke and sparks, a flash and a boom, with
/// `Explosion` doing the damage.
const SceneObject& ExplosionTemplate();

}  // namespace Content::Weapons
