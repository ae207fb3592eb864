/*
 * Builds smooth pseudo-random drift in layers. Perlin fills its permutation and gradient tables
 * once from a seed, and its Noise overloads blend gradients at the lattice points around a
 * coordinate. FractalNoise sums that noise at rising frequencies, using weights computed in its
 * constructor. SmoothRandom feeds game time into one FractalNoise per world, so callers with the
 * same speed at the same moment read the same value.
 */
#include "game/camera/effects/Noise.h"

#include "engine/math/Random.h"
#include "engine/scene/World.h"

namespace Game {

namespace {

/// The s-curve that blends between lattice points.
float SCurve(float t) {
    return t * t * (3 - 2 * t);
}

struct Lattice {
    int Below, Above;     ///< Lattice indices either side.
    float Ahead, Behind;  ///< Offsets from them.
};

// Adding N keeps t positive for coordinates above -4096, where the cast then rounds down as a
// floor would. For 2.25, t is 4098.25, Below is 4098 & 255 = 2, Above is 3, Ahead is 0.25 and
// Behind is -0.75. The mask makes the lattice repeat every 256 units.
Lattice Locate(float coordinate) {
    const float t = coordinate + Perlin::N;
    const int whole = static_cast<int>(t);
    const int below = whole & Perlin::BM;
    return {below, (below + 1) & Perlin::BM, t - whole, t - whole - 1};
}

// Gives multiples of 1/256 from -1 upwards: a draw of 0 becomes -1 and a draw of 384 becomes 0.5.
float Draw(RandomStream& random) {
    return static_cast<float>(random.Range(0, Perlin::B + Perlin::B) - Perlin::B) / Perlin::B;
}

}  // namespace

Perlin::Perlin(std::uint64_t seed) {
    RandomStream random(seed);
    for (int i = 0; i < B; ++i) {
        p[i] = i;
        g1[i] = Draw(random);
        g2[i] = Normalized(Vec2(Draw(random), Draw(random)));
        g3[i] = Normalized(Vec3(Draw(random), Draw(random), Draw(random)));
    }
    // Swapping keeps p a permutation of 0 to 255, so each gradient stays reachable through exactly
    // one entry.
    for (int i = B - 1; i > 0; --i) std::swap(p[i], p[random.Range(0, B)]);
    // Repeats the start of each table past B, so that a sum of two indices needs no second mask:
    // the largest, 255 + 255 = 510, still lies inside the 514 entries.
    for (int i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i] = g2[i];
        g3[B + i] = g3[i];
    }
}

// At a whole coordinate Ahead and the curve are both 0, so the result is 0; the noise varies just
// between lattice points.
float Perlin::Noise(float x) const {
    const Lattice lx = Locate(x);
    const float u = lx.Ahead * g1[p[lx.Below]];
    const float v = lx.Behind * g1[p[lx.Above]];
    return LerpUnclamped(u, v, SCurve(lx.Ahead));
}

float Perlin::Noise(float x, float y) const {
    const Lattice lx = Locate(x), ly = Locate(y);
    const int i = p[lx.Below], j = p[lx.Above];
    const auto at = [&](int corner, float rx, float ry) { return rx * g2[corner].x + ry * g2[corner].y; };
    const float sx = SCurve(lx.Ahead), sy = SCurve(ly.Ahead);
    const float a =
        LerpUnclamped(at(p[i + ly.Below], lx.Ahead, ly.Ahead), at(p[j + ly.Below], lx.Behind, ly.Ahead), sx);
    const float b =
        LerpUnclamped(at(p[i + ly.Above], lx.Ahead, ly.Behind), at(p[j + ly.Above], lx.Behind, ly.Behind), sx);
    return LerpUnclamped(a, b, sy);
}

float Perlin::Noise(float x, float y, float z) const {
    const Lattice lx = Locate(x), ly = Locate(y), lz = Locate(z);
    const int i = p[lx.Below], j = p[lx.Above];
    const int b00 = p[i + ly.Below], b10 = p[j + ly.Below], b01 = p[i + ly.Above], b11 = p[j + ly.Above];
    const auto at = [&](int corner, float rx, float ry, float rz) { return Dot(Vec3(rx, ry, rz), g3[corner]); };
    const float sx = SCurve(lx.Ahead), sy = SCurve(ly.Ahead), sz = SCurve(lz.Ahead);
    // Blends the four corners of one z plane; the two planes are then blended along z. The
    // corner's hash plus zIndex picks the gradient directly, without another lookup in p.
    const auto plane = [&](int zIndex, float rz) {
        const float a =
            LerpUnclamped(at(b00 + zIndex, lx.Ahead, ly.Ahead, rz), at(b10 + zIndex, lx.Behind, ly.Ahead, rz), sx);
        const float b =
            LerpUnclamped(at(b01 + zIndex, lx.Ahead, ly.Behind, rz), at(b11 + zIndex, lx.Behind, ly.Behind, rz), sx);
        return LerpUnclamped(a, b, sy);
    };
    return LerpUnclamped(plane(lz.Below, lz.Ahead), plane(lz.Above, lz.Behind), sz);
}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves)
    : FractalNoise(inH, inLacunarity, inOctaves,
                   std::make_shared<Perlin>(World::Current().Options().Seed ^ 0x5eedca3e7a5eull)) {}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves, std::shared_ptr<Perlin> noise)
    : m_IntOctaves(static_cast<int>(inOctaves)),
      m_Lacunarity(inLacunarity),
      m_Noise(std::move(noise)),
      m_Octaves(inOctaves) {
    float frequency = 1;
    // Makes one weight more than there are whole octaves, for the fractional one. With a
    // lacunarity of 2 and inH of 1 the weights run 1, 0.5, 0.25.
    for (int i = 0; i <= m_IntOctaves; ++i) {
        m_Exponent.push_back(std::pow(frequency, -inH));
        frequency *= m_Lacunarity;
    }
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_Noise->Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    int i = 1;
    for (; i < m_IntOctaves; ++i) {
        // The weight is a running product of the signals so far, so fine detail fades where the
        // coarser octaves are low. The cap at 1 stops high spots from amplifying it.
        weight = std::min(weight, 1.0f);
        const float signal = (m_Noise->Noise(x, y) + offset) * m_Exponent[i];
        result += weight * signal;
        weight *= signal;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    const float remainder = m_Octaves - m_IntOctaves;
    // With 8.36 octaves the loop stops at i = 8, and the ninth weight scales the remaining 0.36 of
    // an octave.
    if (remainder > 0) result += remainder * m_Noise->Noise(x, y) * m_Exponent[i];
    return result;
}

// Ridges form where the noise crosses zero, as the signal peaks there. With an offset of 1, noise
// of 0.2 gives 0.8, squared 0.64; a gain of 2 then makes the next weight 1.28, clamped to 1. Only
// whole octaves count here.
float FractalNoise::RidgedMultifractal(float x, float y, float offset, float gain) const {
    float signal = offset - std::abs(m_Noise->Noise(x, y));
    signal *= signal;
    float result = signal;
    for (int i = 1; i < m_IntOctaves; ++i) {
        x *= m_Lacunarity;
        y *= m_Lacunarity;
        const float weight = Clamp01(signal * gain);
        signal = offset - std::abs(m_Noise->Noise(x, y));
        signal *= signal * weight;
        result += signal * m_Exponent[i];
    }
    return result;
}

float FractalNoise::BrownianMotion(float x, float y) const {
    float value = 0;
    int i = 0;
    for (; i < m_IntOctaves; ++i) {
        value += m_Noise->Noise(x, y) * m_Exponent[i];
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    const float remainder = m_Octaves - m_IntOctaves;
    if (remainder > 0) value += remainder * m_Noise->Noise(x, y) * m_Exponent[i];
    return value;
}

namespace SmoothRandom {

const FractalNoise& Get() {
    // One per world, since the world's seed draws its tables.
    struct Shared final : System {
        FractalNoise Noise{1.27f, 2.04f, 8.36f};
    };
    return World::Get<Shared>().Noise;
}

Vec3 GetVector3(float speed) {
    const float t = Time::Now() * 0.01f * speed;
    const FractalNoise& noise = Get();
    // The axes read separate rows of the same noise, so they drift differently though they share
    // t. At a speed of 10, t advances 0.1 a second.
    return {noise.HybridMultifractal(t, 15.73f, 0), noise.HybridMultifractal(t, 63.94f, 0),
            noise.HybridMultifractal(t, 0.2f, 0)};
}

float Get(float speed) {
    return Get().HybridMultifractal(Time::Now() * 0.01f * speed * 0.01f, 15.7f, 0.65f);
}

}  // namespace SmoothRandom

}  // namespace Game
