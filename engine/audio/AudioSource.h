#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace Engine {

class AudioSystem;
struct VoiceSettings;

/// Plays a clip on its object: positional (heard from where the object is) or flat (heard the same in both ears).
/// Whether it plays and where it is in the clip follow the real-time clock, so they also hold with no sound device
/// and while the game is paused. Switching the object or the component off stops it.
class AudioSource final : public Component {
public:
    static constexpr float HighestPitch = 3;

    const AudioClip& Clip() const { return clip; }
    /// Stops the source and rewinds it, even for the clip it already had.
    void SetClip(AudioClip newClip);

    /// 0..1, kept apart from the mute.
    float Volume() const { return volume; }
    void SetVolume(float newVolume);
    bool IsMuted() const { return muted; }
    /// A muted source goes on playing unheard.
    void SetMuted(bool mute);
    /// A factor of speed and of every frequency, 0..`HighestPitch`. 0 holds the sound where it is.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch);
    bool Loops() const { return loops; }
    void SetLoops(bool loop);
    /// Positional sources are placed at their object; flat ones, such as music, are not. New sources are flat.
    bool IsPositional() const { return positional; }
    void SetPositional(bool positionalSound);
    /// Metres within which a positional source is heard at its full volume; beyond, it falls with the distance.
    float MinDistance() const { return minDistance; }
    /// Metres beyond which it grows no quieter.
    float MaxDistance() const { return maxDistance; }
    /// The far limit is kept at or beyond the near one.
    void SetDistances(float min, float max);
    bool PlaysOnEnable() const { return playsOnEnable; }
    void SetPlaysOnEnable(bool play) { playsOnEnable = play; }

    /// From the play position, or from the start if it is already playing. Without a clip nothing plays; on a source
    /// that is switched off, or whose object is, this warns and nothing plays.
    void Play();
    /// And rewinds.
    void Stop();
    bool IsPlaying() const { return state->Playing; }
    /// Seconds into the clip, 0 when stopped unless it was set since.
    float PlayPosition() const { return state->Position; }
    /// Clamped to the clip; a playing source jumps there.
    void SetPlayPosition(float seconds);

    /// Plays a clip once at a world point on a voice of its own, at `volume` (0..1).
    static void PlayAtPoint(const AudioClip& clip, Vec3 position, float volume = 1);

    AudioSource() = default;
    AudioSource(const AudioSource& original) = default;
    ~AudioSource() override;

private:
    friend class AudioSystem;

    struct Playback {
        bool Playing = false;
        float Position = 0;  ///< Seconds into the clip.
        unsigned Voice = 0;  ///< The mixer's voice while one plays the source; 0 when none does.
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Moves the play position on by `seconds` of real time, and tells whether the source still plays.
    bool Advance(float seconds);
    void StartVoice(AudioSystem& system);
    void Finish();
    void ApplySettings();
    VoiceSettings Settings() const;
    Vec3 Place() const;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    float minDistance = 1;
    float maxDistance = 500;
    bool muted = false;
    bool loops = false;
    bool positional = false;
    bool playsOnEnable = false;
    Transient<Playback> state;
};

}  // namespace Engine
