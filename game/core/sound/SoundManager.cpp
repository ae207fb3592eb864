/*
 * Holds the raw volumes apart from the mute flags and combines the two only in what it sends out.
 * The setters, by value or by mute, end in `SetSoundValue` or `SetMusicValue`, which notify first
 * and then write the profile.
 */
#include "game/core/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

SoundManager& SoundManager::Instance() {
    return World::Get<SoundManager>();
}

SoundManager::SoundManager() {
    // Called only so that the preferences exist before the profile reads the volumes.
    World::Get<Preferences>();
    soundValue = BaseProfile::SoundVolume();
    musicValue = BaseProfile::MusicVolume();
}

void SoundManager::SetSoundMuted(bool muted) {
    soundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    gameSoundMuted = muted;
    SetSoundValue(soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    musicMuted = muted;
    SetMusicValue(musicValue);
}

void SoundManager::SetSoundValue(float value) {
    // With a value of 0.7 and only the game sound muted, the followers get 0.7 and 0, and 0.7 is
    // stored.
    SoundChanged.Raise(soundMuted ? 0 : value);
    GameSoundChanged.Raise(gameSoundMuted ? 0 : value);
    soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged.Raise(musicMuted ? 0 : value);
    musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

float SoundManager::GetValueByType(SoundType type) const {
    return type == SoundType::Music ? musicValue : soundValue;
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(value);
    } else {
        SetSoundValue(value);
    }
}

// Nothing is sent on adding, so a new follower has to read the current volume itself.
void SoundManager::AddValueChangeByType(SoundType type, ValueChanged handler) {
    switch (type) {
        case SoundType::Sound: SoundChanged.Add(std::move(handler)); break;
        case SoundType::Music: MusicChanged.Add(std::move(handler)); break;
        case SoundType::GameSound: GameSoundChanged.Add(std::move(handler)); break;
    }
}

void SoundManager::PlaySoundAtPosition(const AudioClip& clip, Vec3 position, SoundType type) {
    AudioSource::PlayAtPoint(clip, position, Instance().GetValueByType(type));
}

}  // namespace Game
