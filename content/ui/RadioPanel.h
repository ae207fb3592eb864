#pragma once

#include "content/Content.h"

namespace Game {
class RadioManager;
}

namespace Content::Interface {

/// Adds the car radio to the scene: its manager with the stations, a flat source at the music volume, and under `hud`
/// the "RadioPanel" that shows while it plays, under the bars at the top left,: the station's badge and name between a
/// back and a forward button, which hold the "Radio" axis at -1 and 1 while pressed.
Game::RadioManager& AddRadio(SceneObject& hud);

}  // namespace Content::Interface
