#pragma once

#include "content/Content.h"

namespace Content::Scenes {

/// The camera kit's zombie sample on the demonstration plaza: the hero, walked and set fighting by clicks through
/// the point-and-click driver, zombies and cave worms that hunt him, his health bar and the tally of the kills.
/// Answers the hero, for the camera to follow.
Transform& ZombieSample(float plazaSize);

/// Where the sample's spawner stands, in the world.
inline constexpr Vec3 ZombieSpawnPoint{-16, 0, -16};

}  // namespace Content::Scenes
