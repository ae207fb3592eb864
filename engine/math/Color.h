#pragma once

#include <cstdint>

#include "engine/math/Scalar.h"

namespace Engine {

/// A colour as a paint program shows it (sRGB), each channel in 0..1, alpha not premultiplied.
struct Color {
    float R = 0, G = 0, B = 0, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// Darker below 1 and brighter above, at the same alpha.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr Color operator*(Color tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
}  // namespace Colors

}  // namespace Engine
