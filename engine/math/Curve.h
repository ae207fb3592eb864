#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

/// A value that runs straight from key to key and holds beyond the first and the last, unless it loops.
template <class Value>
class Ramp {
public:
    struct Key {
        float Time;
        Value Level;
    };

    /// Beyond its last key it starts again from its first, over and over.
    bool Loops = false;

    Ramp() = default;

    /// The keys come in order of time.
    Ramp(std::initializer_list<Key> keys) : keys(keys) {}

    const std::vector<Key>& Keys() const { return keys; }

    Value At(float time) const {
        if (keys.empty()) return {};
        const float first = keys.front().Time, span = keys.back().Time - first;
        if (Loops && span > 0 && time > keys.back().Time) time = first + std::fmod(time - first, span);
        const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.Time > time; });
        if (next == keys.begin()) return next->Level;
        const Key& previous = *std::prev(next);
        if (next == keys.end()) return previous.Level;
        return Lerp(previous.Level, next->Level, InverseLerp(previous.Time, next->Time, time));
    }

private:
    std::vector<Key> keys;
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

}  // namespace Engine
