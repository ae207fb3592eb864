#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A sound held in memory as samples. It is a cheap handle: copies share the samples, which never change, and compare
/// equal. A default-constructed clip is none.
class AudioClip {
public:
    AudioClip() = default;

    /// `samples` lie in -1..1 (louder ones are clamped when mixed) and alternate left and right when there are two
    /// channels. Throws `std::invalid_argument` for a channel count other than 1 or 2, a rate outside 1 to 192000 Hz,
    /// a sample count that does not fill whole frames, or a sample that is not finite.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate, int channels = 1);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip& other) const { return data == other.data; }

    /// Empty for none.
    const std::string& Name() const;
    /// Seconds.
    float Length() const;
    int SampleRate() const;
    int Channels() const;
    /// Samples per channel.
    int FrameCount() const;
    std::span<const float> Samples() const;

    /// Tells one set of samples from another for as long as the program runs; 0 for none.
    std::uint64_t Serial() const;

    /// Shares the samples' lifetime, so that a copy of the mixer's can tell when nobody holds the clip any longer.
    std::weak_ptr<const void> Watch() const { return data; }

private:
    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace Engine
