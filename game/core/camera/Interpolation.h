#pragma once

#include "game/Game.h"

/// Easing weights for blends, tweens and shakes. None of them clamps `t`, so a weight past 0..1 extrapolates.
namespace Game::Interpolation {

/// Straight: (1 - t) a + t b.
template <class T>
T Lerp(T a, T b, float t) {
    return (1 - t) * a + t * b;
}

/// Smooth step, s = 3t^2 - 2t^3: slow at both ends.
template <class T>
T LerpS(T a, T b, float t) {
    return Lerp(a, b, t * t * (3 - 2 * t));
}

/// s = t + t^2 - t^3: fast at first, flat at t = 1 (0.625 at t = 0.5). Effects ramp up with it.
template <class T>
T LerpS2(T a, T b, float t) {
    return Lerp(a, b, t + t * t - t * t * t);
}

/// s = 1 - t - t^2 + t^3: the fall that mirrors `LerpS2`, from b at t = 0 to a at t = 1. Effects ramp down with it.
template <class T>
T LerpS3(T a, T b, float t) {
    return Lerp(a, b, 1 - t - t * t + t * t * t);
}

}  // namespace Game::Interpolation
