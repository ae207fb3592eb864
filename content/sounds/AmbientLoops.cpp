#include "content/sounds/AmbientLoops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/Synth.h"

namespace Content::Sounds::Ambient {

namespace {

using Synth::Buffer;
using Synth::SampleRate;

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float Overlap = 1.5f;  ///< Seconds rendered past the loop's end and blended into its start.
constexpr float Forever = 1e9f;  ///< A decay that never shows.

/// A buffer for a loop: its length plus the stretch that is blended back into its start.
Buffer LoopBuffer() {
    return Buffer(LoopSeconds + Overlap);
}

float Seconds(std::size_t index) {
    return static_cast<float>(index) / SampleRate;
}

/// A slow swell that repeats exactly `cycles` times a loop, so that it meets itself at the seam.
float Swell(float t, int cycles, float phase = 0) {
    return 0.5f + 0.5f * std::sin(Tau * (static_cast<float>(cycles) * t / LoopSeconds + phase));
}

/// Blends the overlap into the start with equal power, cuts it off and makes the clip, its peak at `peak`.
AudioClip FinishLoop(Buffer& buffer, std::string name, float peak) {
    std::vector<float>& samples = buffer.Samples();
    const auto length = static_cast<std::size_t>(LoopSeconds * SampleRate);
    const std::size_t overlap = samples.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        const float in = std::sin(share * Tau / 4), out = std::cos(share * Tau / 4);
        samples[i] = samples[i] * in + samples[length + i] * out;
    }
    samples.resize(length);
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest > 0)
        for (float& sample : samples) sample *= peak / loudest;
    return AudioClip(std::move(name), std::move(samples), SampleRate);
}

/// A one-pole low-pass over the whole buffer, to round off what a sum of harmonics leaves too bright.
void Soften(Buffer& buffer, float cutoffHz) {
    const float factor = 1 - std::exp(-Tau * cutoffHz / SampleRate);
    float smooth = 0;
    for (float& sample : buffer.Samples()) sample = smooth += factor * (sample - smooth);
}

/// Each loop draws its noise from a stream of its own, so that it comes out the same whichever loop is made first,
/// and loops can be made side by side.
RandomStream Noise(unsigned loop) {
    return RandomStream(0x41'4d'42 + loop);
}

AudioClip MakeWaves() {
    RandomStream noise = Noise(0);
    Buffer roar = LoopBuffer();
    roar.AddNoise(noise, 0.6f, 0, roar.Seconds(), Forever, 500, 60);
    Buffer hiss = LoopBuffer();
    hiss.AddNoise(noise, 0.5f, 0, hiss.Seconds(), Forever, 3500, 700);
    std::vector<float>& samples = roar.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = Seconds(i);
        // Three breakers a loop, each a quick rise and a long wash; the roar breathes with them more gently.
        const float breaker = std::pow(Swell(t, 3), 3.0f) * 0.8f + 0.2f * Swell(t, 5, 0.3f);
        samples[i] = samples[i] * (0.45f + 0.55f * Swell(t, 3, 0.1f)) + hiss.Samples()[i] * breaker;
    }
    return FinishLoop(roar, "ambient-waves", 0.5f);
}

AudioClip MakeWindInLeaves() {
    RandomStream noise = Noise(1);
    Buffer wind = LoopBuffer();
    wind.AddNoise(noise, 0.5f, 0, wind.Seconds(), Forever, 2800, 400);
    Buffer rustle = LoopBuffer();
    rustle.AddNoise(noise, 0.4f, 0, rustle.Seconds(), Forever, 6000, 2500);
    std::vector<float>& samples = wind.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = Seconds(i);
        const float gust = 0.25f + 0.5f * Swell(t, 2) * Swell(t, 7, 0.4f) + 0.25f * Swell(t, 11, 0.7f);
        samples[i] = (samples[i] + rustle.Samples()[i] * Swell(t, 13, 0.2f)) * gust;
    }
    return FinishLoop(wind, "ambient-wind-in-leaves", 0.35f);
}

/// A bird's phrase: a few quick glides around its own pitch.
void Song(Buffer& buffer, RandomStream& random, float start) {
    const float pitch = random.Range(2200.0f, 4200.0f);
    const int notes = random.Range(2, 7);
    float t = start;
    for (int note = 0; note < notes; ++note) {
        const float length = random.Range(0.04f, 0.12f);
        const float from = pitch * random.Range(0.85f, 1.2f);
        buffer.AddTone(from, from * random.Range(0.7f, 1.35f), 0.25f, t, length, length * 0.6f);
        t += length + random.Range(0.02f, 0.09f);
    }
}

AudioClip MakeBirds() {
    RandomStream noise = Noise(2);
    Buffer birds = LoopBuffer();
    RandomStream random(0xb1'4d);
    for (float t = 0.2f; t < LoopSeconds; t += random.Range(0.6f, 2.2f)) Song(birds, random, t);
    birds.AddNoise(noise, 0.03f, 0, birds.Seconds(), Forever, 5000, 1500);
    return FinishLoop(birds, "ambient-birds", 0.45f);
}

AudioClip MakeTrafficHum() {
    RandomStream noise = Noise(3);
    Buffer hum = LoopBuffer();
    hum.AddNoise(noise, 0.6f, 0, hum.Seconds(), Forever, 260, 35);
    for (float hz : {48.0f, 61.0f, 73.5f}) hum.AddBuzz(hz, 0.07f, 0, hum.Seconds(), 0.3f);
    // Cars going by: a swell of tyre noise and a low engine that rises and falls.
    RandomStream random(0xca'45);
    for (float t = 0.5f; t < LoopSeconds; t += random.Range(2.0f, 4.5f)) {
        const float length = random.Range(2.5f, 4.0f);
        Buffer pass(length);
        pass.AddNoise(random, 0.5f, 0, length, Forever, 900, 150);
        const float engine = random.Range(70.0f, 120.0f);
        pass.AddTone(engine * 1.1f, engine * 0.85f, 0.2f, 0, length, Forever);
        const auto first = static_cast<std::size_t>(t * SampleRate);
        for (std::size_t i = 0; i < pass.Size() && first + i < hum.Size(); ++i) {
            const float bell = std::sin(std::numbers::pi_v<float> * Seconds(i) / length);
            hum.Samples()[first + i] += pass.Samples()[i] * bell * bell;
        }
    }
    Soften(hum, 1500);
    return FinishLoop(hum, "ambient-traffic-hum", 0.45f);
}

AudioClip MakeVoices() {
    RandomStream noise = Noise(4);
    Buffer voices = LoopBuffer();
    RandomStream random(0x70'1c);
    // Several talkers at once, each a run of syllables on a pitch of its own that rises and falls.
    for (int talker = 0; talker < 9; ++talker) {
        const float pitch = random.Range(95.0f, 240.0f);
        for (float t = random.Range(0.0f, 2.0f); t < LoopSeconds + Overlap;) {
            const float syllable = random.Range(0.09f, 0.22f);
            voices.AddBuzz(pitch * random.Range(0.88f, 1.15f), 0.05f, t, syllable, 0.75f);
            t += syllable + (random.Value() < 0.15f ? random.Range(0.4f, 1.2f) : random.Range(0.01f, 0.06f));
        }
    }
    Soften(voices, 900);
    voices.AddNoise(noise, 0.015f, 0, voices.Seconds(), Forever, 1800, 300);
    return FinishLoop(voices, "ambient-voices", 0.3f);
}

}  // namespace

const AudioClip& Waves() {
    static const AudioClip clip = MakeWaves();
    return clip;
}

const AudioClip& WindInLeaves() {
    static const AudioClip clip = MakeWindInLeaves();
    return clip;
}

const AudioClip& Birds() {
    static const AudioClip clip = MakeBirds();
    return clip;
}

const AudioClip& TrafficHum() {
    static const AudioClip clip = MakeTrafficHum();
    return clip;
}

const AudioClip& Voices() {
    static const AudioClip clip = MakeVoices();
    return clip;
}

}  // namespace Content::Sounds::Ambient
