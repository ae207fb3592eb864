#pragma once

#include "content/Content.h"

namespace Content::Panels {

inline constexpr const char* PowerUpStatusName = "PowerUps";

/// Under the health and stamina bars, a round badge for each running power-up: its picture, a dial that fills as
/// its time runs out, and the time left. A tap tells what it does.
void AddPowerUpStatus(SceneObject& hud);

}  // namespace Content::Panels
