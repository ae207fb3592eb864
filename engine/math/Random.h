#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/Vector.h"

namespace Engine {

/// A seeded stream of random numbers that is the same on every platform.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// In 0..1, both included.
    float Value();

    /// Excludes `top`; gives `bottom` for an empty range.
    int Range(int bottom, int top);

    /// Includes `top`.
    float Range(float bottom, float top) { return LerpUnclamped(bottom, top, Value()); }

    bool Chance(float probability) { return probability >= 1 || Value() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 Direction();

    /// Throws for an empty list.
    template <class List>
    decltype(auto) Pick(List& choices) {
        if (std::empty(choices)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(choices), Range(0, static_cast<int>(std::size(choices))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The source that all rules share; each world seeds it. Content and looks (particles) keep streams of their own, so
/// that what is drawn never changes how the game plays.
RandomStream& Random();

/// Restarts the shared source; each world does so with its seed.
void SeedRandom(std::uint64_t seed);

}  // namespace Engine
