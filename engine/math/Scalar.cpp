/*
 * Converts, compares, wraps and eases single floats, and samples gradient noise. The angle
 * functions rest on Repeat, by way of DeltaAngle. Nothing here keeps state: SmoothDamp's velocity
 * belongs to the caller, who passes the same variable at each step.
 */
#include "engine/math/Scalar.h"

#include <cstdint>

namespace Engine {

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // As a float this limit is 2147483648, already too large for an int, so equality must saturate
    // too; casting it would be undefined.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger value, about 0.001 near 1000. The tiny floor lets 0
    // equal 0 under the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(b - a) < tolerance;
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep) return to;
    return from + Sign(to - from) * maxStep;
}

float Repeat(float value, float length) {
    if (length == 0) return 0;
    // Rounding down wraps negatives upwards: Repeat(-30, 360) gives -30 + 360 = 330. Rounding
    // errors can make the result `length` itself.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
    value = Repeat(value, length * 2);
    // For PingPong(7, 5), the value wraps within 10 and stays 7, then 5 - |7 - 5| gives 3.
    return length - std::abs(value - length);
}

float DeltaAngle(float from, float to) {
    float delta = Repeat(to - from, 360);
    // From 10 to 350 the wrapped difference is 340, which becomes -20, the short way back.
    if (delta > 180) delta -= 360;
    return delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float delta = DeltaAngle(from, to);
    // Within reach the result is `to` exactly, not an equal angle a turn away: from 350 towards
    // 10, a step of 30 gives 10 and a step of 5 gives 355.
    if (-maxStep < delta && delta < maxStep) return to;
    return MoveTowards(from, from + delta, maxStep);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // A critically damped spring, integrated with a rational approximation of exp(-omega * dt).
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return from;
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float target = to;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(from - to, -maxChange, maxChange);
    // With the distance capped, the spring pulls towards a nearer point, which limits the speed;
    // `target` keeps the real goal for the overshoot test.
    to = from - change;
    const float push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    float result = to + (change + push) * decay;
    if ((target - from > 0) == (result > target)) {  // It would overshoot: stop at the target.
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

namespace {

/// A fixed hash in place of a permutation table.
std::uint32_t HashCorner(int x, int y) {
    // Unsigned arithmetic wraps by definition, so negative corners hash without overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= h >> 13;
    h *= 0x85ebca6bu;
    h ^= h >> 16;
    return h;
}

float CornerGradient(int x, int y, float dx, float dy) {
    // Eight gradient directions of equal weight.
    static constexpr float directions[8][2] = {{1, 0},
                                               {-1, 0},
                                               {0, 1},
                                               {0, -1},
                                               {0.7071f, 0.7071f},
                                               {-0.7071f, 0.7071f},
                                               {0.7071f, -0.7071f},
                                               {-0.7071f, -0.7071f}};
    const auto& g = directions[HashCorner(x, y) & 7];
    return g[0] * dx + g[1] * dy;
}

float Fade(float t) {
    // Slope and curvature are 0 at both ends, so neighbouring cells join without a visible crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float GradientNoise(float x, float y) {
    const int x0 = FloorToInt(x), y0 = FloorToInt(y);
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float u = Fade(fx), v = Fade(fy);
    // Each corner gets the offset from itself to the point, hence `fx - 1` on the right. At a
    // whole-numbered point the offset is zero and the noise is 0.5.
    const float bottom = LerpUnclamped(CornerGradient(x0, y0, fx, fy), CornerGradient(x0 + 1, y0, fx - 1, fy), u);
    const float top =
        LerpUnclamped(CornerGradient(x0, y0 + 1, fx, fy - 1), CornerGradient(x0 + 1, y0 + 1, fx - 1, fy - 1), u);
    return Clamp01(0.5f + 0.7071f * LerpUnclamped(bottom, top, v));
}

}  // namespace Engine
