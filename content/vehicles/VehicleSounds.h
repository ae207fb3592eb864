#pragma once

#include "engine/audio/AudioClip.h"

namespace Content::Vehicles {

/// The warning sounds of emergency cars, synthesised.
struct HornSounds {
    Engine::AudioClip Siren;  ///< A two-tone wail, high and low, that loops without a seam.
};
const HornSounds& Horns();

}  // namespace Content::Vehicles
