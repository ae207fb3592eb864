#include "engine/audio/SoundDevice.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include <alsa/asoundlib.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

/// Voices beyond this many are not worth their mixing time on a phone.
constexpr int MostVoices = 96;

/// The library's space is right-handed with -z ahead; ours is left-handed with +z ahead.
void ToLibrary(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

/// Real seconds a released voice takes to fall silent. The library ramps a change of gain over one mixing update,
/// which lasts some 20 to 45 ms; stopping a voice cuts it at once, which clicks.
constexpr float FadeTime = 0.1f;

struct FadingVoice {
    ALuint Voice = 0;
    float Remaining = FadeTime;
};

struct UploadedClip {
    std::weak_ptr<const void> Owner;
    ALuint Buffer = 0;
};

void IgnoreSoundLayerError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card the mixer and the system's sound layer under it each print their own complaints on the
/// standard error stream; the player is told in one line of the game's own. A log level that a developer set is kept.
void QuietLibraryLogs() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreSoundLayerError);
}

std::vector<float> ClampedSamples(const AudioClip& clip) {
    std::vector<float> samples(clip.Samples().begin(), clip.Samples().end());
    for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
    return samples;
}

}  // namespace

struct SoundDevice::Library {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    bool Loopback = false;
    std::vector<ALuint> Voices;                   ///< Every source made so far.
    std::vector<ALuint> FreeVoices;               ///< Stopped, and playing for nobody.
    std::vector<FadingVoice> Fading;              ///< Let go of, and falling silent before they stop.
    std::map<std::uint64_t, UploadedClip> Clips;  ///< By clip serial.
    std::size_t ClipsAtLastSweep = 0;

    ~Library() {
        if (Context) {
            alcMakeContextCurrent(Context);
            if (!Voices.empty()) alDeleteSources(static_cast<ALsizei>(Voices.size()), Voices.data());
            for (const auto& [serial, uploaded] : Clips) alDeleteBuffers(1, &uploaded.Buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) alcCloseDevice(Device);
    }

    /// Plain stereo without head-related filters, so that left and right are what a loudspeaker pair gets, and the
    /// limiter that keeps a loud mix from clipping.
    bool MakeContext(const std::vector<ALCint>& formatAttributes) {
        std::vector<ALCint> attributes = formatAttributes;
        attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE,
                                             ALC_MONO_SOURCES, MostVoices, 0});
        Context = alcCreateContext(Device, attributes.data());
        if (!Context || !alcMakeContextCurrent(Context)) return false;
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        return true;
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenOutput() {
    QuietLibraryLogs();
    auto library = std::make_unique<Library>();
    library->Device = alcOpenDevice(nullptr);
    if (!library->Device || !library->MakeContext({})) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(library)));
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    QuietLibraryLogs();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto library = std::make_unique<Library>();
    library->Loopback = true;
    library->Device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!library->Device) return nullptr;
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   sampleRate};
    if (!library->MakeContext(format)) return nullptr;
    return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(library)));
}

SoundDevice::SoundDevice(std::unique_ptr<Library> library) : library(std::move(library)) {}

SoundDevice::~SoundDevice() = default;

int SoundDevice::VoiceLimit() const {
    return MostVoices;
}

unsigned SoundDevice::AcquireVoice() {
    if (library->FreeVoices.empty()) {
        if (library->Voices.size() >= MostVoices) return 0;
        ALuint voice = 0;
        alGetError();
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return 0;
        library->Voices.push_back(voice);
        return voice;
    }
    const ALuint voice = library->FreeVoices.back();
    library->FreeVoices.pop_back();
    return voice;
}

void SoundDevice::ReleaseVoice(unsigned voice) {
    if (voice == 0) return;
    alSourcef(voice, AL_GAIN, 0);
    library->Fading.push_back({voice});
}

void SoundDevice::Advance(float seconds) {
    std::erase_if(library->Fading, [&](FadingVoice& fading) {
        fading.Remaining -= seconds;
        if (fading.Remaining > 0) return false;
        alSourceStop(fading.Voice);
        alSourcei(fading.Voice, AL_BUFFER, 0);
        library->FreeVoices.push_back(fading.Voice);
        return true;
    });
}

void SoundDevice::Start(unsigned voice, const AudioClip& clip, float offset, const VoiceSettings& settings,
                        Vec3 position) {
    const ALuint buffer = BufferFor(clip);
    if (voice == 0 || buffer == 0) return;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(voice, settings);
    if (settings.Positional) Place(voice, position);
    alSourcef(voice, AL_SEC_OFFSET, offset);
    alSourcePlay(voice);
}

void SoundDevice::Adjust(unsigned voice, const VoiceSettings& settings) {
    if (voice == 0) return;
    alSourcef(voice, AL_GAIN, settings.Gain);
    alSourcef(voice, AL_PITCH, settings.Pitch);
    alSourcei(voice, AL_LOOPING, settings.Loops ? AL_TRUE : AL_FALSE);
    // A flat voice sits on the listener, which the library mixes equally into both ears at any distance settings.
    alSourcei(voice, AL_SOURCE_RELATIVE, settings.Positional ? AL_FALSE : AL_TRUE);
    alSourcei(voice, AL_SOURCE_SPATIALIZE_SOFT, settings.Positional ? AL_TRUE : AL_FALSE);
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.MinDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.MaxDistance);
    alSourcef(voice, AL_ROLLOFF_FACTOR, settings.Positional ? 1.0f : 0.0f);
    if (!settings.Positional) alSource3f(voice, AL_POSITION, 0, 0, 0);
}

void SoundDevice::Place(unsigned voice, Vec3 position) {
    if (voice == 0) return;
    ALfloat place[3];
    ToLibrary(position, place);
    alSourcefv(voice, AL_POSITION, place);
}

void SoundDevice::PlaceListener(Vec3 position, Quat rotation) {
    ALfloat place[3];
    ToLibrary(position, place);
    alListenerfv(AL_POSITION, place);
    ALfloat orientation[6];
    ToLibrary(rotation * Axis::Forward, orientation);
    ToLibrary(rotation * Axis::Up, orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundDevice::Render(std::span<float> stereo) {
    if (!library->Loopback || stereo.size() < 2) return;
    alcRenderSamplesSOFT(library->Device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

void SoundDevice::SetPaused(bool paused) {
    if (library->Loopback) return;
    if (paused) {
        alcDevicePauseSOFT(library->Device);
    } else {
        alcDeviceResumeSOFT(library->Device);
    }
}

unsigned SoundDevice::BufferFor(const AudioClip& clip) {
    if (!clip || clip.FrameCount() == 0) return 0;
    if (const auto uploaded = library->Clips.find(clip.Serial()); uploaded != library->Clips.end()) {
        return uploaded->second.Buffer;
    }
    ForgetUnheldBuffers();
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const std::vector<float> samples = ClampedSamples(clip);
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), clip.SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Warning("Sound \"{}\" could not be handed to the mixer", clip.Name());
        return 0;
    }
    library->Clips.emplace(clip.Serial(), UploadedClip{clip.Watch(), buffer});
    return buffer;
}

/// A clip that nobody holds any more is playing nowhere, since every voice's owner holds its clip. Sweeping only when
/// the count has doubled keeps uploads cheap.
void SoundDevice::ForgetUnheldBuffers() {
    if (library->Clips.size() < 2 * library->ClipsAtLastSweep + 16) return;
    std::erase_if(library->Clips, [](const auto& entry) {
        if (!entry.second.Owner.expired()) return false;
        alDeleteBuffers(1, &entry.second.Buffer);
        return true;
    });
    library->ClipsAtLastSweep = library->Clips.size();
}

}  // namespace Engine
