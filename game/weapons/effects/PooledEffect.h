#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// A copy of an effect's template from its pool, or none when the pool can give no more: a missing splash or line
/// must never cost the hit that it would have shown.
SceneObject* TakeEffect(const SceneObject& prefab, Vec3 position, Quat rotation = NoRotation);

}  // namespace Game::Weapons
