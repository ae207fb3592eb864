#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// "Cheats": the testers' panel on a small plaza, with the hero, his screen and a quest of two steps marked, a
/// tower whose roof carries the mark on the map, for the panel's teleport, and a punching bag that measures damage.
void RegisterCheats();

/// Where the tower stands and how tall it is, in metres.
inline constexpr Vec3 CheatsTowerAt{-14, 0, 34};
inline constexpr float CheatsTowerHeight = 12;
/// Where the damage-measuring bag's gallows stands, ahead of the hero and to his left.
inline constexpr Vec3 CheatsDummyAt{-3.5f, 0, 2};

}  // namespace Content::Scenes
