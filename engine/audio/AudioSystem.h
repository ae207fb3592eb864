#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Engine {

class AudioListener;
class AudioSource;
class SoundDevice;

/// Where the mix goes.
enum class SoundOutput {
    /// Nowhere: sources keep time and report what they play, and nothing is heard.
    Silent,
    /// The platform's sound device, or silence when it has none.
    Device,
    /// Memory, one frame's worth of sound at each frame's start, for measuring what would be heard.
    Loopback,
};

/// Plays the sources and the one-shots to the listener. Playback advances with the real-time clock, whether or not
/// anything is mixed, so what a source reports does not depend on the machine.
///
/// `World::Get` makes a silent one. The program that wants to be heard installs it first, with
/// `World::Install<AudioSystem>(SoundOutput::Device)`.
class AudioSystem final : public System {
public:
    static constexpr int LoopbackRate = 48000;  ///< Frames a second of the loopback's mix.

    explicit AudioSystem(SoundOutput output = SoundOutput::Silent);
    ~AudioSystem() override;

    SoundOutput Output() const { return output; }
    /// Whether the sound is mixed at all: false for silence and for a device that could not be opened.
    bool IsMixing() const { return device != nullptr; }

    /// Loopback only: keeps every frame's mix from now on, until it is taken.
    void StartRecording();
    /// The mix since `StartRecording`, left and right alternating at `LoopbackRate`. Recording stops.
    std::vector<float> TakeRecording();

    /// Plays a clip once at a world point, with nobody to stop it.
    void PlayAtPoint(const AudioClip& clip, Vec3 position, float volume);
    /// One-shots that have not finished.
    int OneShotCount() const { return static_cast<int>(oneShots.size()); }

private:
    friend class AudioListener;
    friend class AudioSource;

    struct OneShot {
        AudioClip Clip;
        unsigned Voice = 0;
        float Remaining = 0;  ///< Real seconds.
    };

    void BeginFrame() override;
    void PrepareToDraw() override;
    void OnPause(bool paused) override;

    void MixLoopback(float seconds);
    void AdvanceSources(float seconds);
    void AdvanceOneShots(float seconds);
    void PlaceListener();

    /// Hands out a voice of the mixer, or 0 when there is none or all are busy.
    unsigned AcquireVoice();
    void Enlist(AudioSource& source);
    void Dismiss(AudioSource& source);
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

    SoundOutput output;
    std::unique_ptr<SoundDevice> device;    ///< None when silent.
    std::vector<AudioSource*> playing;      ///< Sources between `Play` and their end.
    std::vector<AudioListener*> listeners;  ///< In the order they were switched on; the last one hears.
    std::vector<OneShot> oneShots;
    std::vector<float> mixed;  ///< The loopback's mix of one frame.
    std::vector<float> recording;
    double unmixedFrames = 0;  ///< The loopback's fraction of a frame carried to the next one.
    bool recordingOn = false;
    bool warnedOfBusyVoices = false;
};

}  // namespace Engine
