/*
 * Drives playback once a frame and owns the mixer device, which is null when the output is silent;
 * timekeeping runs regardless. `BeginFrame` mixes the loopback, moves fades on, then the sources
 * and one-shots; `PrepareToDraw` sends the places of the listener and the positional sources.
 * Sources enter the playing list through `Enlist` and leave through `Dismiss`, which also returns
 * their voice, while one-shots hold their own voice and clip until their time runs out.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::unique_ptr<SoundDevice> OpenDevice(SoundOutput output) {
    switch (output) {
        case SoundOutput::Silent: return nullptr;
        case SoundOutput::Device: {
            auto device = SoundDevice::OpenOutput();
            if (!device) Log::Info("There is no sound device: the game plays silently");
            return device;
        }
        case SoundOutput::Loopback: {
            auto device = SoundDevice::OpenLoopback(AudioSystem::LoopbackRate);
            // A missing output device falls back to silence, but a missing loopback throws, so
            // `MixLoopback` can rely on a device.
            if (!device) throw std::runtime_error("The sound library cannot mix into memory");
            return device;
        }
    }
    return nullptr;
}

}  // namespace

AudioSystem::AudioSystem(SoundOutput output) : output(output), device(OpenDevice(output)) {}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system, and their voice numbers mean nothing once its device is
    // gone.
    for (AudioSource* source : playing) source->state->Voice = 0;
}

void AudioSystem::StartRecording() {
    if (output != SoundOutput::Loopback) throw std::logic_error("Only a loopback mix can be recorded");
    recording.clear();
    recordingOn = true;
}

std::vector<float> AudioSystem::TakeRecording() {
    recordingOn = false;
    return std::exchange(recording, {});
}

void AudioSystem::PlayAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    if (!clip || clip.FrameCount() == 0) return;
    // Listed even with voice 0, so that the count and the timing are the same when unheard. The
    // pitch stays 1, so the clip's length is also its duration in real time.
    OneShot& shot = oneShots.emplace_back(OneShot{clip, AcquireVoice(), clip.Length()});
    if (device) device->Start(shot.Voice, clip, 0, {.Gain = Clamp01(volume), .Positional = true}, position);
}

void AudioSystem::BeginFrame() {
    const float seconds = Time::RealDelta();
    // Mixing comes first, so that the elapsed time is rendered before any voice stops. Fades
    // advance before the sources do, so that a voice released in this frame does not lose this
    // frame's time from its fade.
    MixLoopback(seconds);
    if (device) device->Advance(seconds);
    AdvanceSources(seconds);
    AdvanceOneShots(seconds);
}

void AudioSystem::PrepareToDraw() {
    PlaceListener();
    if (!device) return;
    for (AudioSource* source : playing) {
        // Flat voices are skipped because they are held at the listener's own position.
        if (source->positional) device->Place(source->state->Voice, source->Place());
    }
}

void AudioSystem::OnPause(bool paused) {
    if (device) device->SetPaused(paused);
}

/// What the voices were told during the last frame is heard over the time that has passed since.
void AudioSystem::MixLoopback(float seconds) {
    if (output != SoundOutput::Loopback) return;
    unmixedFrames += double(seconds) * LoopbackRate;
    const auto frames = static_cast<std::size_t>(unmixedFrames);
    // At 1/1024 s a call, 46.875 frames give 46 now and carry 0.875, so the next call renders 47.
    unmixedFrames -= double(frames);
    mixed.resize(frames * 2);
    device->Render(mixed);
    if (recordingOn) recording.insert(recording.end(), mixed.begin(), mixed.end());
}

void AudioSystem::AdvanceSources(float seconds) {
    // A source that ends leaves the list, which is walked from the back for that reason.
    for (std::size_t index = playing.size(); index-- > 0;) {
        AudioSource& source = *playing[index];
        // Started by a neighbour's hook and switched off before its own enable hook came: nothing told it to stop.
        if (!source.IsEnabled() || !source.GetObject().IsActive()) {
            source.Stop();
        } else {
            source.Advance(seconds);
        }
    }
}

void AudioSystem::AdvanceOneShots(float seconds) {
    std::erase_if(oneShots, [&](OneShot& shot) {
        shot.Remaining -= seconds;
        if (shot.Remaining > 0) return false;
        if (device) device->ReleaseVoice(shot.Voice);
        return true;
    });
}

void AudioSystem::PlaceListener() {
    if (!device) return;
    if (listeners.empty()) {
        device->PlaceListener({}, NoRotation);
        return;
    }
    const Transform& ears = listeners.back()->GetTransform();
    device->PlaceListener(ears.Position(), ears.Rotation());
}

unsigned AudioSystem::AcquireVoice() {
    if (!device) return 0;
    const unsigned voice = device->AcquireVoice();
    // The caller gets the 0 each time, but the warning is given once per system.
    if (voice == 0 && !warnedOfBusyVoices) {
        Log::Warning("All {} voices are busy: further sounds play unheard", device->VoiceLimit());
        warnedOfBusyVoices = true;
    }
    return voice;
}

void AudioSystem::Enlist(AudioSource& source) {
    // Restarting or seeking a playing source enlists it again, so it must not be added twice.
    if (std::ranges::find(playing, &source) == playing.end()) playing.push_back(&source);
}

void AudioSystem::Dismiss(AudioSource& source) {
    std::erase(playing, &source);
    if (device) device->ReleaseVoice(source.state->Voice);
    source.state->Voice = 0;
}

void AudioSystem::AddListener(AudioListener& listener) {
    RemoveListener(listener);
    listeners.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener) {
    std::erase(listeners, &listener);
}

}  // namespace Engine
