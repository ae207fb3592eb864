/*
 * Keeps one audio source across scene loads and changes its clip for menus, gameplay and timed
 * quests. PlayTimeQuestClip and StopTimeQuestClip form a pair: the first silences and blocks the
 * radio and remembers whether it was playing, the second lifts the block and may switch it on
 * again. A scene load clears the mute and ends a quest clip that is still set.
 */
#include "game/core/sound/BackgroundMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/save/SystemSettingsList.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/sound/radio/RadioManager.h"
#include "game/core/startup/Constants.h"

namespace Game {

void BackgroundMusic::OnCreate() {
    if (instance && instance != this) {
        // A duplicate leaves before it subscribes to anything, and the stored instance stays as it
        // is.
        Destroy(GetObject());
        return;
    }
    GetObject().KeepAcrossScenes();
    AudioSource& source = GetAudioSource();
    SoundManager& sounds = SoundManager::Instance();
    source.SetVolume(sounds.GetMusicValue());
    sounds.MusicChanged.Add(this, &BackgroundMusic::FollowMusicVolume);
    Scenes::Loaded().Add(this, &BackgroundMusic::OnSceneLoaded);
    instance = this;
    source.Play();
}

void BackgroundMusic::OnDestroy() {
    if (instance == this) instance = nullptr;
}

AudioSource& BackgroundMusic::GetAudioSource() {
    if (!thisAudio) thisAudio = Find<AudioSource>();
    if (!thisAudio) thisAudio = GetObject().Add<AudioSource>();
    return *thisAudio;
}

void BackgroundMusic::FollowMusicVolume(float value) {
    if (thisAudio) thisAudio->SetVolume(MusicVolumeFactor * value);
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (const Ref<RadioManager> radio = RadioManager::Instance()) {
        // Once the radio is silenced it no longer reports playing, so a repeated call would forget
        // it; the "or" keeps the first answer until the quest clip stops.
        radioBeforeQuest = radioBeforeQuest || radio->IsPlaying();
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    AudioSource& source = GetAudioSource();
    source.SetClip(TimeQuestClip);
    source.SetLoops(true);
    if (!source.IsPlaying()) source.Play();
}

// The radio comes back only in the vehicle whose radio the quest silenced.
void BackgroundMusic::StopTimeQuestClip() {
    AudioSource& source = GetAudioSource();
    source.Stop();
    source.SetLoops(false);
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (!radio) return;
    radio->BlockRadio = false;
    if (radioBeforeQuest && PlayerInteractionsManager::PlayerInVehicle()) radio->EnableRadio();
    radioBeforeQuest = false;
}

void BackgroundMusic::PlayOther() {
    AudioSource& source = GetAudioSource();
    if (Scenes::CurrentName() == NameOf(Constants::Scenes::GamePlay)) {
        source.SetClip(gameplayBGSound);
    } else if (!Clips.empty()) {
        std::size_t index = static_cast<std::size_t>(Random().Range(0, static_cast<int>(Clips.size())));
        // If the draw hits the current clip, the next one is taken, wrapping at the end: with
        // three clips, 2 becomes 0. A single clip wraps to itself and plays again.
        if (Clips[index] == source.Clip()) index = (index + 1) % Clips.size();
        source.SetClip(Clips[index]);
    }
    source.Play();
}

bool BackgroundMusic::HasPlayClips() {
    // Reads the saved flag afresh on every call, with false as the fallback.
    playClips = BaseProfile::LoadValue(NameOf(SystemSettingsList::PerformanceDetected), false);
    return playClips;
}

// The player mutes the music while driving and a timed quest loops its own clip; neither outlives the scene, so
// a new scene must not inherit silence or a countdown's tune.
void BackgroundMusic::OnSceneLoaded(const std::string& /*scene*/) {
    AudioSource& source = GetAudioSource();
    source.SetMuted(false);
    // The first test keeps an unset quest clip from matching a source that has no clip.
    if (TimeQuestClip && source.Clip() == TimeQuestClip) {
        // Has to come before PlayOther, as it stops the source and would silence the newly chosen
        // clip.
        StopTimeQuestClip();
        PlayOther();
    }
}

}  // namespace Game
