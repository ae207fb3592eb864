#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/System.h"
#include "game/Game.h"
#include "game/core/sound/SoundType.h"

namespace Game {

/// The game's volumes: a stored sound value and music value, and three mute flags that are not stored. Everything
/// that makes sound reads a volume when it starts and follows one of the change notifications, which carry the
/// effective volume (0 while that kind is muted). One lives as long as the program's world.
class SoundManager final : public System {
public:
    using ValueChanged = Callback<float>;

    Signal<float> SoundChanged;
    Signal<float> GameSoundChanged;  ///< The sound value under the mute that pausing sets.
    Signal<float> MusicChanged;

    /// Made on first use, with the volumes the save store holds.
    static SoundManager& Instance();

    SoundManager();

    bool SoundMuted() const { return soundMuted; }
    bool GameSoundMuted() const { return gameSoundMuted; }
    bool MusicMuted() const { return musicMuted; }
    /// Each sets its flag and sends the current value again, so that every follower hears 0 or the value at once.
    void SetSoundMuted(bool muted);
    void SetGameSoundMuted(bool muted);
    void SetMusicMuted(bool muted);

    /// Sends the value (0 where muted) to the sound and the game-sound followers, then stores it: followers see the
    /// old value in `GetSoundValue` and use the one they are given. No range is enforced.
    void SetSoundValue(float value);
    void SetMusicValue(float value);
    /// The stored values, never 0 because of a mute.
    float GetSoundValue() const { return soundValue; }
    float GetMusicValue() const { return musicValue; }

    float GetValueByType(SoundType type) const;
    void SetValueByType(float value, SoundType type);
    void AddValueChangeByType(SoundType type, ValueChanged handler);

    /// Plays the clip once at the position, at the music value for `Music` and the sound value otherwise.
    static void PlaySoundAtPosition(const AudioClip& clip, Vec3 position, SoundType type);

private:
    float soundValue = -1;
    float musicValue = -1;
    bool soundMuted = false;
    bool gameSoundMuted = false;
    bool musicMuted = false;
};

}  // namespace Game
