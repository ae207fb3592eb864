/*
 * Sets an audio source's volume once at the first frame, then again whenever the one sound signal
 * chosen by IsInGameSound is raised.
 */
#include "game/core/sound/BaseSoundController.h"

#include "engine/audio/AudioSource.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

void BaseSoundController::OnFirstFrame() {
    if (!isPlaySound) return;
    if (!audioSource) audioSource = Find<AudioSource>();
    if (!audioSource) return;
    SoundManager& sounds = SoundManager::Instance();
    ApplyVolume(sounds.GetSoundValue());
    Signal<float>& follow = IsInGameSound ? sounds.GameSoundChanged : sounds.SoundChanged;
    follow.Add(this, &BaseSoundController::ApplyVolume);
}

void BaseSoundController::ApplyVolume(float soundValue) {
    if (!audioSource) return;
    float volume = VolumeEffect * soundValue;
    // With an effect of 0.5, a sound value of 0.8 and a music value of 0.5 the source gets 0.2.
    if (IsMusicPlayer) volume *= SoundManager::Instance().GetMusicValue();
    audioSource->SetVolume(volume);
}

}  // namespace Game
