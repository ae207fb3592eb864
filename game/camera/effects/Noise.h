#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Game.h"

// Smooth noise for camera shakes: gradient noise, the multifractals over it, and a shared source in game time.
namespace Game {

/// Gradient noise in one, two and three dimensions, about -1..1, with features one unit apart. Its tables are drawn
/// from a stream of its own when it is made, so what it gives never changes how the game plays.
class Perlin {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    explicit Perlin(std::uint64_t seed);

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    std::array<int, B + B + 2> p{};
    std::array<float, B + B + 2> g1{};
    std::array<Vec2, B + B + 2> g2{};
    std::array<Vec3, B + B + 2> g3{};
};

/// Octaves of Perlin noise, each `lacunarity` times finer and weighted by lacunarity^(-i H).
class FractalNoise {
public:
    FractalNoise(float inH, float inLacunarity, float inOctaves);
    FractalNoise(float inH, float inLacunarity, float inOctaves, std::shared_ptr<Perlin> noise);

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    std::vector<float> m_Exponent;  ///< intOctaves + 1 weights.
    int m_IntOctaves = 0;
    float m_Lacunarity = 0;
    std::shared_ptr<Perlin> m_Noise;
    float m_Octaves = 0;  ///< With its fraction, which weighs one more octave.
};

/// Noise that drifts smoothly with game time, shared by every shake.
namespace SmoothRandom {

/// Three independent drifts, about -1..1; `speed` scales how fast they change.
Vec3 GetVector3(float speed);
float Get(float speed);
/// The shared noise, made on first use from the world's seed.
const FractalNoise& Get();

}  // namespace SmoothRandom

}  // namespace Game
