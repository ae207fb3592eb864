/*
 * Hands slider values to SoundManager, and at the first frame sets both stored values to
 * themselves, so that the setters run without a slider being moved.
 */
#include "game/core/sound/LocalSoundManager.h"

#include "game/core/sound/SoundManager.h"

namespace Game {

void LocalSoundManager::SetSoundVolume(float value) {
    SoundManager::Instance().SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value) {
    SoundManager::Instance().SetMusicValue(value);
}

void LocalSoundManager::OnFirstFrame() {
    SoundManager& sounds = SoundManager::Instance();
    sounds.SetSoundValue(sounds.GetSoundValue());
    sounds.SetMusicValue(sounds.GetMusicValue());
}

}  // namespace Game
