#pragma once

#include "game/weapons/aiming/CastResult.h"

namespace Game::Weapons {

/// Shows where a shot ended that hurt nobody: a splash where its line first met the water, sparks on walls, the
/// ground and metal, blood on a body it may not hurt. A hurt entity shows its own hit effect.
void ShowShotImpact(const CastResult& result);

}  // namespace Game::Weapons
