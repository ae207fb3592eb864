#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// The services every game scene carries: its manager, pools, stashing of sector objects, graphics quality with
/// its waiting panel, one-shot sounds, the music, and the gameplay screen's pause. The scene makes its own sector grid.
void AddCoreServices();

}  // namespace Content::Scenes
