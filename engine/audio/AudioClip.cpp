/*
 * Keeps a sound's samples in one constant block that is checked once, when the clip is made, so
 * the accessors can divide by its rate and channel count without checking again. A clip without
 * data answers with zeros, an empty name and no samples.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

struct AudioClip::Data {
    std::string Name;
    std::vector<float> Samples;
    int SampleRate = 0;
    int Channels = 0;
    std::uint64_t Serial = 0;
};

namespace {

constexpr int HighestSampleRate = 192000;

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last{0};
    // Counts from 1, so 0 is left for a clip without data; the atomic keeps numbers distinct
    // across threads.
    return ++last;
}

void Validate(const std::string& name, const std::vector<float>& samples, int sampleRate, int channels) {
    if (channels != 1 && channels != 2) {
        throw std::invalid_argument(fmt::format("Sound \"{}\" has {} channels; 1 or 2 can be played", name, channels));
    }
    if (sampleRate < 1 || sampleRate > HighestSampleRate) {
        throw std::invalid_argument(fmt::format("Sound \"{}\" has a sample rate of {} Hz", name, sampleRate));
    }
    // Relies on the channel check above, as a count of 0 could not divide. Seven samples in stereo
    // are refused.
    if (samples.size() % channels != 0) {
        throw std::invalid_argument(fmt::format("Sound \"{}\" ends in the middle of a frame", name));
    }
    for (const float sample : samples) {
        if (!std::isfinite(sample))
            throw std::invalid_argument(fmt::format("Sound \"{}\" has a sample that is not finite", name));
    }
}

// Lives as long as the program, so `Name` can return a reference to it.
const std::string noName;

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels) {
    // Must run before the name and samples are moved away.
    Validate(name, samples, sampleRate, channels);
    data = std::make_shared<const Data>(Data{std::move(name), std::move(samples), sampleRate, channels, NextSerial()});
}

const std::string& AudioClip::Name() const {
    return data ? data->Name : noName;
}

float AudioClip::Length() const {
    // 96000 stereo samples at 48000 Hz are 48000 frames, so 1 second.
    return data ? float(FrameCount()) / float(data->SampleRate) : 0;
}

int AudioClip::SampleRate() const {
    return data ? data->SampleRate : 0;
}

int AudioClip::Channels() const {
    return data ? data->Channels : 0;
}

int AudioClip::FrameCount() const {
    return data ? static_cast<int>(data->Samples.size()) / data->Channels : 0;
}

std::span<const float> AudioClip::Samples() const {
    return data ? std::span<const float>(data->Samples) : std::span<const float>();
}

std::uint64_t AudioClip::Serial() const {
    return data ? data->Serial : 0;
}

}  // namespace Engine
