#pragma once

#include "content/Content.h"

namespace Game {
class UnderwaterEffect;
}

namespace Content::Environment {

/// The look under the sea: fog and clear colour of the water. It must exist before the player, whose surface sensor
/// reports the water to it.
Game::UnderwaterEffect& AddUnderwaterLook();

/// The ripple and tint of the picture under water, on the camera that draws the game; the look switches it.
void AddUnderwaterDistortion(Game::UnderwaterEffect& look, SceneObject& camera);

}  // namespace Content::Environment
