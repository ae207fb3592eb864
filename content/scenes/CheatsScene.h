#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// "Cheats": the testers' panel on a small plaza, with the hero, his screen and a quest of two steps marked, and a
/// tower whose roof carries the mark on the map, for the panel's teleport.
void RegisterCheats();

/// Where the tower stands and how tall it is, in metres.
inline constexpr Vec3 CheatsTowerAt{-14, 0, 34};
inline constexpr float CheatsTowerHeight = 12;

}  // namespace Content::Scenes
