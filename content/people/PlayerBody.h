#pragma once

#include "content/Content.h"

namespace Content::People {

/// Makes a hero the player: the body that takes damage and reads the controls, his fists, the records that wire
/// him, and the upgrade table of his stats. `hero` is a copy of the hero template, not yet switched on.
void MakePlayer(SceneObject& hero);

}  // namespace Content::People
