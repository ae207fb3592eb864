/*
 * Renders short mono sounds by adding voices into one float buffer: gliding sines, harmonic buzzes
 * and filtered noise each add to what is already there, so voices may overlap in time. Seconds
 * become sample indices in one shared helper, which clips them to the buffer's length. Finishing
 * comes last, since it scales the whole mix and moves the samples out into the clip.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Synth {

namespace {

constexpr float Tau = 2 * std::numbers::pi_v<float>;
constexpr float EdgeSeconds = 0.004f;  ///< Fade at each end, so the first and last samples are silent.
constexpr float AttackSeconds = 0.002f;

/// A smoothing factor for a one-pole filter of that cutoff.
float PoleFactor(float cutoffHz) {
    // At 22050 samples a second a cutoff of 1000 Hz gives 1 - exp(-0.285), about 0.25: each sample
    // moves the filter a quarter of the way to its input.
    return 1 - std::exp(-Tau * cutoffHz / SampleRate);
}

float Envelope(float t, float decay) {
    // The short rise from 0 keeps a voice that starts mid-buffer from clicking. `decay` divides,
    // so it must be above 0.
    const float attack = std::min(1.0f, t / AttackSeconds);
    return attack * std::exp(-t / decay);
}

}  // namespace

Buffer::Buffer(float seconds) : samples(static_cast<std::size_t>(seconds * SampleRate), 0.0f) {}

std::pair<std::size_t, std::size_t> Buffer::Span(float start, float length) const {
    // `start` must not be negative, as these are unsigned indices. In a buffer of 0.5 s, a voice
    // at 0.25 s lasting 0.5 s gets 5512 to 11025, cut from 16537.
    const auto first = std::min(samples.size(), static_cast<std::size_t>(start * SampleRate));
    const auto last = std::min(samples.size(), static_cast<std::size_t>((start + length) * SampleRate));
    return {first, last};
}

void Buffer::AddTone(float fromHz, float toHz, float gain, float start, float length, float decay) {
    const auto [first, last] = Span(start, length);
    float phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / SampleRate;
        const float hz = fromHz + (toHz - fromHz) * std::min(1.0f, t / length);
        // Summing the phase keeps the wave continuous while the frequency glides; sin(Tau * hz *
        // t) with a changing hz would overshoot the pitch.
        phase += Tau * hz / SampleRate;
        samples[i] += gain * Envelope(t, decay) * std::sin(phase);
    }
}

void Buffer::AddBuzz(float hz, float gain, float start, float length, float brightness) {
    const auto [first, last] = Span(start, length);
    const float release = 0.03f;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / SampleRate;
        // Rises over 10 ms and falls over the last 30 ms. A buzz shorter than 40 ms never reaches
        // full level: one of 20 ms peaks at 0.5.
        const float shape = std::min({1.0f, t / 0.01f, (length - t) / release});
        // The odd harmonics come from one sine and cosine by the recurrence
        // sin((k + 2)x) = 2 cos(2x) sin(kx) - sin((k - 2)x), which is far cheaper than a sine for each.
        const float angle = Tau * hz * t;
        const float sine = std::sin(angle), cosine = std::cos(angle);
        const float twiceCos2 = 2 * (2 * cosine * cosine - 1);
        float below = -sine, current = sine;  // sin((k - 2)x) and sin(kx), from k = 1
        float wave = 0;
        float weight = 1;
        for (int harmonic = 1; harmonic <= 9; harmonic += 2) {
            // With a brightness of 0.5 the third harmonic gets 0.5 / 3 and the fifth 0.25 / 5.
            wave += weight * current / static_cast<float>(harmonic);
            weight *= brightness;
            const float next = twiceCos2 * current - below;
            below = current;
            current = next;
        }
        samples[i] += gain * std::max(0.0f, shape) * wave;
    }
}

void Buffer::AddNoise(RandomStream& random, float gain, float start, float length, float decay, float cutoffHz,
                      float lowCutHz) {
    const auto [first, last] = Span(start, length);
    const float low = PoleFactor(cutoffHz);
    const float high = lowCutHz > 0 ? PoleFactor(lowCutHz) : 0;
    float smooth = 0, rumble = 0;
    for (std::size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / SampleRate;
        smooth += low * (random.Range(-1.0f, 1.0f) - smooth);
        // `rumble` follows the slow part of the noise, and subtracting it is the high-pass. With
        // `high` at 0 it stays 0 and takes nothing away.
        rumble += high * (smooth - rumble);
        samples[i] += gain * Envelope(t, decay) * (smooth - rumble);
    }
}

Engine::AudioClip Buffer::Finish(std::string name, float peak) {
    // 88 samples at this rate, or half of a shorter buffer so that the two fades never overlap. An
    // empty buffer gives 0, and the loop that divides by it is skipped.
    const std::size_t edge = std::min(samples.size() / 2, static_cast<std::size_t>(EdgeSeconds * SampleRate));
    for (std::size_t i = 0; i < edge; ++i) {
        const float fade = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= fade;
        samples[samples.size() - 1 - i] *= fade;
    }
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // Measured after the fades, so the peak is that of the finished sound. A silent buffer stays
    // silent instead of dividing by 0.
    if (loudest > 0) {
        for (float& sample : samples) sample *= peak / loudest;
    }
    return Engine::AudioClip(std::move(name), std::move(samples), SampleRate);
}

}  // namespace Content::Synth
