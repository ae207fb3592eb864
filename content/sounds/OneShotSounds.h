#pragma once

#include <vector>

#include "content/Content.h"
#include "game/core/sound/PointSoundManager.h"

/// The game's short sounds, synthesised: steps, landings, blows, crashes, splashes, horns and jingles.
namespace Content::Sounds {

/// The one-shot sounds of every kind, several takes of those heard often, and the named ones ("Splash",
/// "QwestFailed"). Made once and shared.
const std::vector<PointSoundManager::AudioClipConfig>& OneShotClips();

/// Takes of a footstep on pavement, for the humanoid body.
const std::vector<AudioClip>& Footsteps();

/// The pooled object that point sounds play on: a positional source heard at full volume within 2 m.
const SceneObject& PointSoundTemplate();

/// Adds the configured point-sound service to the scene being built.
PointSoundManager& AddPointSounds();

}  // namespace Content::Sounds
