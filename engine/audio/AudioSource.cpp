/*
 * Keeps a source's playback state by the clock and mirrors it to a mixer voice when there is one.
 * Starting, and seeking while playing, go through `StartVoice`, which takes a voice and enlists
 * the source with the audio system; from then on that system calls `Advance` each frame. Stopping
 * or reaching the end goes through `Finish`, which gives the voice back. Setters store their value
 * first and pass it on only while the source plays.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

AudioSource::~AudioSource() {
    // The system lists playing sources by bare pointer, so one that dies while playing must be
    // taken off first.
    if (!state->Playing) return;
    if (AudioSystem* system = World::Find<AudioSystem>()) system->Dismiss(*this);
}

void AudioSource::SetClip(AudioClip newClip) {
    Stop();
    clip = std::move(newClip);
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    ApplySettings();
}

void AudioSource::SetMuted(bool mute) {
    muted = mute;
    ApplySettings();
}

void AudioSource::SetPitch(float newPitch) {
    pitch = Clamp(newPitch, 0, HighestPitch);
    ApplySettings();
}

void AudioSource::SetLoops(bool loop) {
    loops = loop;
    ApplySettings();
}

void AudioSource::SetPositional(bool positionalSound) {
    positional = positionalSound;
    ApplySettings();
    // `ApplySettings` sends no world position, and a voice that was flat sits at the origin, so it
    // is placed now rather than at the next `PrepareToDraw`.
    if (positional && state->Playing && World::Get<AudioSystem>().device) {
        World::Get<AudioSystem>().device->Place(state->Voice, Place());
    }
}

void AudioSource::SetDistances(float min, float max) {
    minDistance = std::max(min, 0.0f);
    maxDistance = std::max(max, minDistance);
    ApplySettings();
}

void AudioSource::Play() {
    // Not `IsRunning`: a neighbour's create hook may start the sound before this component's enable hook has run.
    if (!IsEnabled() || !GetObject().IsActive()) {
        Log::Warning("{} cannot play: its sound source is switched off", Path());
        return;
    }
    if (!clip || clip.FrameCount() == 0) return;
    // A stopped source keeps a position set beforehand: set to 3 s, the first `Play` starts there
    // and a second one restarts from 0.
    if (state->Playing) state->Position = 0;
    StartVoice(World::Get<AudioSystem>());
}

void AudioSource::Stop() {
    if (state->Playing) Finish();
    state->Position = 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    state->Position = Clamp(seconds, 0, clip.Length());
    if (state->Playing) StartVoice(World::Get<AudioSystem>());
}

void AudioSource::PlayAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    World::Get<AudioSystem>().PlayAtPoint(clip, position, volume);
}

void AudioSource::OnEnable() {
    if (playsOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::Advance(float seconds) {
    const float length = clip.Length();
    state->Position += seconds * pitch;
    if (state->Position < length) return true;
    if (loops && length > 0) {
        // The overshoot is kept so that the loop stays in time: in a 2 s clip, 1.5 s plus 0.75 s
        // wraps to 0.25 s.
        state->Position = std::fmod(state->Position, length);
        return true;
    }
    Finish();
    state->Position = 0;
    return false;
}

/// A fresh voice for every start, so that the one that played fades out instead of jumping to the new place.
void AudioSource::StartVoice(AudioSystem& system) {
    // The released voice is still fading, so `AcquireVoice` cannot hand the same one back. A new
    // voice of 0 leaves the source playing unheard.
    if (system.device) system.device->ReleaseVoice(state->Voice);
    state->Voice = system.AcquireVoice();
    state->Playing = true;
    system.Enlist(*this);
    if (system.device) system.device->Start(state->Voice, clip, state->Position, Settings(), Place());
}

void AudioSource::Finish() {
    state->Playing = false;
    if (AudioSystem* system = World::Find<AudioSystem>()) system->Dismiss(*this);
}

void AudioSource::ApplySettings() {
    if (!state->Playing) return;
    if (AudioSystem* system = World::Find<AudioSystem>(); system && system->device) {
        system->device->Adjust(state->Voice, Settings());
    }
}

VoiceSettings AudioSource::Settings() const {
    return {.Gain = muted ? 0 : volume,
            .Pitch = pitch,
            .Loops = loops,
            .Positional = positional,
            .MinDistance = minDistance,
            .MaxDistance = maxDistance};
}

Vec3 AudioSource::Place() const {
    return GetTransform().Position();
}

}  // namespace Engine
