#pragma once

#include <span>
#include <vector>

#include "game/Game.h"

namespace Game {

/// A weighted moving average of the latest samples, the newest weighing most: weights 1, coef, coef^2 ... over the
/// newest `numSamples - 1` samples. The oldest stored sample is kept but not weighed.
template <class Vector>
class WeightedSampleFilter {
public:
    WeightedSampleFilter(int numSamples, float weightCoef)
        : samples(static_cast<std::size_t>(std::max(numSamples, 0)), Vector(0)),
          weightCoef(weightCoef),
          numSamples(std::max(numSamples, 0)) {}

    void AddSample(Vector sample) {
        if (samples.empty()) return;
        std::shift_right(samples.begin(), samples.end(), 1);
        samples.front() = sample;
        value = WeightedMean();
    }

    Vector GetValue() const { return value; }
    /// Newest first.
    std::span<const Vector> GetSamples() const { return samples; }
    int NumSamples() const { return numSamples; }
    float WeightCoef() const { return weightCoef; }

protected:
    void FillSamples(Vector sample) { std::fill(samples.begin(), samples.end(), sample); }

private:
    /// With fewer than two samples there is nothing to weigh, and the mean is zero rather than 0/0. Summed in double
    /// precision, so that equal samples average to exactly themselves.
    Vector WeightedMean() const {
        using Wide = glm::vec<Vector::length(), double>;
        Wide sum(0);
        double weights = 0, weight = 1;
        for (int i = 0; i + 1 < numSamples; ++i) {
            sum += Wide(samples[static_cast<std::size_t>(i)]) * weight;
            weights += weight;
            weight *= weightCoef;
        }
        return weights > 0 ? Vector(sum / weights) : Vector(0);
    }

    Vector value{0};
    std::vector<Vector> samples;
    float weightCoef;
    int numSamples;
};

/// Smooths 2D input: sticks, pads and the mouse.
class InputFilter final : public WeightedSampleFilter<Vec2> {
public:
    using WeightedSampleFilter::WeightedSampleFilter;

    /// Every stored sample becomes `sample`; the value stays as it was until the next sample.
    void Reset(Vec2 sample) { FillSamples(sample); }
};

/// Smooths 3D positions and velocities that cameras follow.
class PositionFilter final : public WeightedSampleFilter<Vec3> {
public:
    using WeightedSampleFilter::WeightedSampleFilter;

    /// Every stored sample becomes `sample`, and so does the value.
    void Reset(Vec3 sample) {
        FillSamples(sample);
        AddSample(sample);
    }
};

}  // namespace Game
