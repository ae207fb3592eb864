#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

/// Long synthesised loops for the city's ambient zones. Each one's end runs into its start, so it loops without a seam.
namespace Content::Sounds::Ambient {

/// Seconds of every loop.
inline constexpr float LoopSeconds = 20;

/// Made once and shared.
const AudioClip& Waves();         ///< Surf: swells of hiss on a low roar.
const AudioClip& WindInLeaves();  ///< Gusts through the park's trees.
const AudioClip& Birds();         ///< Chirps and short songs.
const AudioClip& TrafficHum();    ///< Engines near and far, and cars going by.
const AudioClip& Voices();        ///< The murmur of a crowd.

}  // namespace Content::Sounds::Ambient
