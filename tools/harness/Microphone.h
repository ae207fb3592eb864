#pragma once

#include <vector>

namespace Harness {

/// A stretch of the stereo mix, and measures of it.
struct Recording {
    std::vector<float> Left;
    std::vector<float> Right;
    int SampleRate = 0;

    double Seconds() const { return SampleRate > 0 ? double(Left.size()) / SampleRate : 0; }
    /// The part from `from` to `to` seconds in.
    Recording Slice(double from, double to) const;

    /// Root mean square of one channel: its loudness.
    static float Rms(const std::vector<float>& channel);
    float LeftRms() const { return Rms(Left); }
    float RightRms() const { return Rms(Right); }
    /// The largest size of any sample of either channel.
    float Peak() const;
    /// The largest change from one sample to the next in either channel; a click is a change far larger than the
    /// sound's own.
    float LargestStep() const;
};

/// Sends the current world's sound to memory instead of a device, so that a test can hear it. Make it before
/// anything in the world asks for sound.
class Microphone {
public:
    Microphone();

    /// Keeps the mix of every frame from now on.
    void Start();
    /// What was mixed since `Start`.
    Recording Stop();
};

}  // namespace Harness
