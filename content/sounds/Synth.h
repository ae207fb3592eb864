#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"

/// A small synthesiser for the game's short sounds: oscillators and noise shaped by envelopes and simple filters,
/// mixed into a buffer that is finished with soft edges and a safe peak, so that nothing clicks or clips.
namespace Content::Synth {

inline constexpr int SampleRate = 22050;

/// Mono samples at `SampleRate`.
class Buffer {
public:
    explicit Buffer(float seconds);

    std::size_t Size() const { return samples.size(); }
    float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }
    std::vector<float>& Samples() { return samples; }

    /// A sine gliding from one frequency to another, at `gain`, from `start` seconds for `length` seconds; its
    /// loudness falls from 1 with the time constant `decay` (seconds).
    void AddTone(float fromHz, float toHz, float gain, float start, float length, float decay);
    /// Odd harmonics of a tone, for horns and buzzes; `brightness` 0..1 sets how strong the upper ones are.
    void AddBuzz(float hz, float gain, float start, float length, float brightness);
    /// Noise through a one-pole low-pass of `cutoffHz` (and a high-pass of `lowCutHz` when above 0), decaying.
    void AddNoise(RandomStream& random, float gain, float start, float length, float decay, float cutoffHz,
                  float lowCutHz = 0);

    /// Fades both ends over a few milliseconds and scales the loudest sample to `peak`.
    Engine::AudioClip Finish(std::string name, float peak = 0.8f);

private:
    /// The range of sample indices that [start, start + length) seconds covers.
    std::pair<std::size_t, std::size_t> Span(float start, float length) const;

    std::vector<float> samples;
};

}  // namespace Content::Synth
