#pragma once

#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

/// The game's short tunes, synthesised: loops for the menus and the streets, and the tense one of a timed quest.
namespace Content::Music {

/// Made once and shared.
const std::vector<AudioClip>& MenuClips();
const AudioClip& StreetsClip();
const AudioClip& CountdownClip();

/// Adds the music player, with its tunes, to the scene being built; a later scene's copy gives way to the first.
void AddMusicPlayer();

}  // namespace Content::Music
