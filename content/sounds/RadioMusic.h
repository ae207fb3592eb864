#pragma once

#include <vector>

#include "content/Content.h"
#include "game/core/sound/radio/RadioManager.h"

/// The car radio's stations and their synthesised songs.
namespace Content::Sounds::Radio {

/// "Harbour FM", bright pop with a drum kit, and "Night Drive", slow songs of pads and arpeggios. The songs are made
/// once and shared; the records are fresh, so each radio keeps its own place in them.
std::vector<RadioManager::RadioStation> Stations();

/// The songs of each station, made once and shared.
const std::vector<AudioClip>& HarbourClips();
const std::vector<AudioClip>& NightClips();

}  // namespace Content::Sounds::Radio
