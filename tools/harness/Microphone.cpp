/*
 * Installs a loopback sound system in the world, records its mix, and splits the interleaved
 * samples into a `Recording` that can be cut and measured. The microphone must exist before the
 * world has any audio system; after that, `Start` comes before `Stop`.
 */
#include "tools/harness/Microphone.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace Harness {
using namespace Engine;

Recording Recording::Slice(double from, double to) const {
    const auto frame = [&](double seconds) {
        // Negative times become frame 0 and late ones the end. At a rate of 1000, 0.25 seconds is
        // frame 250.
        return std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0.0, seconds) * SampleRate), 0, Left.size());
    };
    // A `to` before `from` gives an empty slice, not a reversed range.
    const std::size_t first = frame(from), last = std::max(first, frame(to));
    return {{Left.begin() + first, Left.begin() + last}, {Right.begin() + first, Right.begin() + last}, SampleRate};
}

float Recording::Rms(const std::vector<float>& channel) {
    // Avoids dividing zero by zero for an empty channel.
    if (channel.empty()) return 0;
    double sum = 0;
    for (const float sample : channel) sum += double(sample) * sample;
    return static_cast<float>(std::sqrt(sum / double(channel.size())));
}

float Recording::Peak() const {
    float peak = 0;
    for (const auto* channel : {&Left, &Right}) {
        for (const float sample : *channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Recording::LargestStep() const {
    float step = 0;
    for (const auto* channel : {&Left, &Right}) {
        // Starting at 1 gives each sample a predecessor, so channels of no or one sample add
        // nothing. Samples 0.1, 0.4, -0.2 give a step of 0.6.
        for (std::size_t index = 1; index < channel->size(); ++index) {
            step = std::max(step, std::abs((*channel)[index] - (*channel)[index - 1]));
        }
    }
    return step;
}

Microphone::Microphone() {
    if (World::Find<AudioSystem>())
        throw std::logic_error("The world already has its sound: make the microphone first");
    World::Install<AudioSystem>(SoundOutput::Loopback);
}

void Microphone::Start() {
    World::Get<AudioSystem>().StartRecording();
}

Recording Microphone::Stop() {
    const std::vector<float> mixed = World::Get<AudioSystem>().TakeRecording();
    Recording recording;
    recording.SampleRate = AudioSystem::LoopbackRate;
    recording.Left.reserve(mixed.size() / 2);
    recording.Right.reserve(mixed.size() / 2);
    // Left and right alternate. The bound needs a whole pair, so both channels come out equally
    // long, as `Slice` relies on.
    for (std::size_t index = 0; index + 1 < mixed.size(); index += 2) {
        recording.Left.push_back(mixed[index]);
        recording.Right.push_back(mixed[index + 1]);
    }
    return recording;
}

}  // namespace Harness
