#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace Engine {

namespace {

// The usual constants of these curves: how far Back overshoots (about 10 %), and the period of Elastic's ringing.
constexpr float backOvershoot = 1.70158f;
constexpr float backInOutOvershoot = backOvershoot * 1.525f;
constexpr float elasticPeriod = 2 * Pi / 3;
constexpr float elasticInOutPeriod = 2 * Pi / 4.5f;

float OutBounce(float t) {
    // Four parabolic arcs, each lower than the one before, meeting 1 at their ends.
    constexpr float strength = 7.5625f, span = 2.75f;
    if (t < 1 / span) return strength * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float InBack(float t) {
    return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
}

float InElastic(float t) {
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * elasticPeriod);
}

float InOutElastic(float t) {
    const float wave = std::sin((20 * t - 11.125f) * elasticInOutPeriod);
    return t < 0.5f ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}

float InOutBack(float t) {
    const float c = backInOutOvershoot;
    if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

/// The out-curve of an in-curve: the same shape turned end over end.
template <class Curve>
float Mirrored(Curve curve, float t) {
    return 1 - curve(1 - t);
}

/// The in-out curve of an in-curve: its first half, then its mirror.
template <class Curve>
float Halved(Curve curve, float t) {
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact whatever the curve's arithmetic gives there, so a finished tween lands on its target.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Mirrored(InQuad, t);
        case Ease::InOutQuad: return Halved(InQuad, t);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Mirrored(InCubic, t);
        case Ease::InOutCubic: return Halved(InCubic, t);
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Mirrored(InBack, t);
        case Ease::InOutBack: return InOutBack(t);
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return Mirrored(InElastic, t);
        case Ease::InOutElastic: return InOutElastic(t);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return Halved(InBounce, t);
    }
    return t;
}

}  // namespace Engine
