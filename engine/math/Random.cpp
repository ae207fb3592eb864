/*
 * Turns a 64-bit state into repeatable floats, integers, points and directions. All of them draw
 * through Next, so one extra draw shifts every later result of the same stream.
 */
#include "engine/math/Random.h"

namespace Engine {

std::uint64_t RandomStream::Next() {
    // SplitMix64: small state, good spread, and the same numbers everywhere.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float RandomStream::Value() {
    constexpr std::uint64_t steps = (1u << 24) - 1;  // 24 bits fit a float exactly, and both ends can come up.
    return static_cast<float>((Next() >> 40) % (steps + 1)) / static_cast<float>(steps);
}

int RandomStream::Range(int bottom, int top) {
    if (top <= bottom) return bottom;
    // Subtracting in 64 bits keeps a span such as the full int range from overflowing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(top) - bottom);
    // Scales 32 random bits down to the span without a division: for Range(0, 6), a draw of
    // 0x80000000 gives 3.
    return static_cast<int>(bottom + static_cast<std::int64_t>(((Next() >> 32) * span) >> 32));
}

Vec2 RandomStream::InsideCircle() {
    // Points in the square's corners are thrown away, which keeps the rest evenly spread but makes
    // the number of draws vary.
    while (true) {
        const Vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideSphere() {
    while (true) {
        const Vec3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomStream::Direction() {
    while (true) {
        const Vec3 point = InsideSphere();
        // Very short vectors are drawn again, since a zero vector has no direction to normalise.
        if (LengthSquared(point) > 0.0001f) return Normalized(point);
    }
}

namespace {
RandomStream shared(1);
}

RandomStream& Random() {
    return shared;
}

void SeedRandom(std::uint64_t seed) {
    shared = RandomStream(seed);
}

}  // namespace Engine
