#include "engine/animation/Motion.h"

#include <algorithm>

namespace Engine {
namespace {

void WeighLinear(const std::vector<BlendTree::Child>& children, float value, std::span<float> weights) {
    std::ranges::fill(weights, 0.0f);
    const std::size_t count = children.size();
    if (value <= children.front().Threshold) {
        weights[0] = 1;
        return;
    }
    for (std::size_t i = 1; i < count; ++i) {
        if (value <= children[i].Threshold) {
            const float t = InverseLerp(children[i - 1].Threshold, children[i].Threshold, value);
            weights[i - 1] = 1 - t;
            weights[i] = t;
            return;
        }
    }
    weights[count - 1] = 1;
}

/// Gradient band interpolation: each point's influence falls off towards every other point, and the least of those
/// fall-offs is its weight before they are normalised. A value on a point gives that point alone.
void WeighPlanar(const std::vector<BlendTree::Child>& children, Vec2 value, std::span<float> weights) {
    float total = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 own = children[i].Point;
        float weight = 1;
        for (std::size_t j = 0; j < children.size() && weight > 0; ++j) {
            if (j == i) continue;
            const Vec2 band = children[j].Point - own;
            const float bandLength = Dot(band, band);
            if (bandLength == 0) continue;
            weight = std::min(weight, 1 - Dot(value - own, band) / bandLength);
        }
        weights[i] = std::max(weight, 0.0f);
        total += weights[i];
    }
    if (total <= 0) {  // Cannot happen with distinct points, but a tree must always play something.
        weights[0] = 1;
        return;
    }
    for (float& weight : weights) weight /= total;
}

}  // namespace

void BlendTree::Weigh(Vec2 value, std::span<float> weights) const {
    if (Children.empty()) return;
    if (Type == Kind::Linear) {
        WeighLinear(Children, value.x, weights);
    } else {
        WeighPlanar(Children, value, weights);
    }
}

}  // namespace Engine
