#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// The free-play scene "GamePlay": the island city with its sectors and traffic graphs, sun and sky, and the hero on
/// foot by the hospital under the camera rig, with the input hub and the on-foot controls.
void RegisterGamePlay();

/// The camera that follows the hero.
inline constexpr const char* MainCameraName = "Main Camera";

/// Metres from the hospital's front door to the hero's feet at the start: up the sidewalk, clear of the door.
inline constexpr Vec3 HeroStartFromHospital{-16, 0.05f, 0};

/// Metres from the hero's start to the parked car: ahead along the sidewalk, against the kerb on his right.
inline constexpr Vec3 ParkedCarFromHeroStart{9, 0.05f, -2.1f};
/// A skateboard lies on the sidewalk a few steps behind where the hero starts.
inline constexpr Vec3 SkateboardFromHeroStart{-3, 0.05f, 2.2f};

}  // namespace Content::Scenes
