/*
 * Paints into a row-major array of colours and copies it out as a texture. Fill and Grain read and
 * write through At and Set, and Inset paints through Fill, so wrapping at the edges is handled in
 * those two accessors alone. Each call works on what the earlier ones left, so their order shows
 * in the result: an opaque fill hides grain laid before it.
 */
#include "content/makers/Painter.h"

namespace Content::Makers {

namespace {

// Unsigned arithmetic wraps on overflow, so the same corner and seed give the same value, for
// negative corners too. Only 24 bits are kept because a float holds them exactly; the result lies
// in 0..1 with both ends included.
float Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

float TilingNoise(float x, float y, int period, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = SmoothStep(0, 1, x - static_cast<float>(x0)), fy = SmoothStep(0, 1, y - static_cast<float>(y0));
    auto corner = [&](int cx, int cy) {
        // A remainder takes the sign of its dividend, hence the added period: with period 4,
        // corner -1 becomes 3, and corner 4 becomes 0, which joins the far edge to the near one.
        return Hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    const float bottom = LerpUnclamped(corner(x0, y0), corner(x0 + 1, y0), fx);
    const float top = LerpUnclamped(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), fx);
    return LerpUnclamped(bottom, top, fy);
}

Painter::Painter(int width, int height, Color background)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), background) {}

void Painter::Set(int x, int y, Color color) {
    x = ((x % width) + width) % width;
    y = ((y % height) + height) % height;
    pixels[static_cast<std::size_t>(x + y * width)] = color;
}

Color Painter::At(int x, int y) const {
    x = ((x % width) + width) % width;
    y = ((y % height) + height) % height;
    return pixels[static_cast<std::size_t>(x + y * width)];
}

void Painter::Fill(float x0, float y0, float x1, float y1, Color color) {
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y) {
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // Partly covered edge pixels blend in proportion, so thin lines stay smooth.
            const float cover =
                std::max(0.0f, std::min(static_cast<float>(x + 1), x1) - std::max(static_cast<float>(x), x0)) *
                std::max(0.0f, std::min(static_cast<float>(y + 1), y1) - std::max(static_cast<float>(y), y0));
            const Color under = At(x, y);
            // Alpha and cover only set the share of the blend: alpha 0.5 on a half covered pixel
            // mixes in a quarter. The stored pixel is opaque whatever lay there before.
            Set(x, y, Lerp(under, color.WithAlpha(1), color.A * cover).WithAlpha(1));
        }
    }
}

void Painter::Grain(float scale, float strength, std::uint32_t seed) {
    // Rounds to a whole number of noise cells, so features come out only near `scale`: 64 pixels
    // at scale 10 give 6 cells of about 10.7 pixels.
    const int periodX = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) / scale)));
    const int periodY = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) / scale)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float nx = static_cast<float>(x) / static_cast<float>(width) * static_cast<float>(periodX);
            const float ny = static_cast<float>(y) / static_cast<float>(height) * static_cast<float>(periodY);
            const float n = TilingNoise(nx, ny, std::max(periodX, periodY), seed) * 2 - 1;
            Set(x, y, At(x, y).Shaded(1 + n * strength));
        }
    }
}

void Painter::Inset(float x0, float y0, float x1, float y1, float rim, float darkening) {
    const Color shade = Colors::Black.WithAlpha(darkening);
    Fill(x0, y1 - rim, x1, y1, shade);
    // Stops below the top strip, so the corner they share is not darkened twice.
    Fill(x0, y0, x0 + rim, y1 - rim, shade.WithAlpha(darkening * 0.6f));
}

std::shared_ptr<Engine::Texture> Painter::ToTexture(std::string name) const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const Color& pixel : pixels) {
        rgba.insert(rgba.end(), {Byte(pixel.R), Byte(pixel.G), Byte(pixel.B), Byte(pixel.A)});
    }
    auto texture = Engine::Texture::FromPixels(width, height, std::move(rgba));
    texture->Name = std::move(name);
    return texture;
}

}  // namespace Content::Makers
