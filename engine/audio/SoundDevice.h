#pragma once

#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/math/Rotation.h"

namespace Engine {

/// How one voice sounds.
struct VoiceSettings {
    float Gain = 1;  ///< 0..1; 0 for a muted source.
    float Pitch = 1;
    bool Loops = false;
    /// Placed in the world and heard from the listener's place; otherwise heard the same in both ears wherever it is.
    bool Positional = false;
    float MinDistance = 1;    ///< Metres within which a positional sound is at full volume.
    float MaxDistance = 500;  ///< Metres beyond which it grows no quieter.
};

/// The sound library's device and context, which mixes the voices: either the system's output or a loopback that
/// mixes into memory when asked. A voice is one of the library's sources, named by a number; 0 is none. Clips are
/// uploaded on first use and let go once nobody holds them. The gain limiter is on, so the mix cannot clip. Nothing
/// clicks: the library ramps every change of gain and fades a voice in when it starts, and a voice that is let go
/// fades out before it stops.
class SoundDevice {
public:
    /// Null when the platform has no sound device.
    static std::unique_ptr<SoundDevice> OpenOutput();
    /// Null when the library cannot mix into memory.
    static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    SoundDevice(const SoundDevice&) = delete;
    ~SoundDevice();

    /// 0 when every voice is busy.
    unsigned AcquireVoice();
    /// Hands the voice back. It fades out quickly and then stops.
    void ReleaseVoice(unsigned voice);
    /// Lets `seconds` of real time pass for the voices that fade out.
    void Advance(float seconds);

    /// Plays `clip` from `offset` seconds in on a voice that is not playing; `position` is the world point of a
    /// positional voice. A voice is started only once: to jump, start another and release this one.
    void Start(unsigned voice, const AudioClip& clip, float offset, const VoiceSettings& settings, Vec3 position);
    void Adjust(unsigned voice, const VoiceSettings& settings);
    /// Only for a positional voice.
    void Place(unsigned voice, Vec3 position);

    void PlaceListener(Vec3 position, Quat rotation);

    /// Loopback only: mixes the next `stereo.size() / 2` frames, left and right alternating.
    void Render(std::span<float> stereo);

    /// Holds the output while the program is in the background.
    void SetPaused(bool paused);

    int VoiceLimit() const;

private:
    struct Library;

    explicit SoundDevice(std::unique_ptr<Library> library);

    unsigned BufferFor(const AudioClip& clip);
    void ForgetUnheldBuffers();

    std::unique_ptr<Library> library;
};

}  // namespace Engine
