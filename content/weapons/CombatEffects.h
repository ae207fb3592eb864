#pragma once

#include "content/Content.h"

namespace Game {
class Player;
}

namespace Content::Weapons {

/// What shows on the hero himself: the red rim on the screen when he is hurt and the wind streaks of super-flight.
void AddHeroEffects(Game::Player& hero);

/// The scene's shared combat effects: the weapon manager with its muzzle flashes and traces, and the blood and
/// sparks of hits.
void AddCombatEffects();

/// The pooled blast of a grenade, a rocket or a burning car: fire, smoke and sparks, a flash and a boom, with
/// `Explosion` doing the damage.
const SceneObject& ExplosionTemplate();

}  // namespace Content::Weapons
