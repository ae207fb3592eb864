#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}
constexpr float Square(float value) {
    return value * value;
}

/// Unlike `std::clamp` this accepts crossed limits; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, in 0..1; 0 when the ends coincide.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A blend that eases in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// The conversions to int saturate, and NaN gives 0.
int TruncateToInt(float value);
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Equal but for rounding errors.
bool Approximately(float a, float b);

float MoveTowards(float from, float to, float maxStep);

/// Wraps into 0..length.
float Repeat(float value, float length);

/// Runs back and forth between 0 and `length`.
float PingPong(float value, float length);

/// The shortest turn between two angles in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);

/// Smooth noise in about 0..1 with features one unit apart. It does not draw on the random source.
float GradientNoise(float x, float y);

}  // namespace Engine
