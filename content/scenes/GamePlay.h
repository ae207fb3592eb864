#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// The free-play scene "GamePlay": the island city with its sectors and traffic graphs, sun and sky.
void RegisterGamePlay();

/// The first place of the scene's camera: on the sidewalk by the hospital, looking along the street.
inline constexpr const char* MainCameraName = "Main Camera";

}  // namespace Content::Scenes
