/*
 * Paints the interface's pictures in code, pixel by pixel, and hands out its fonts. A shape is
 * worked out from how far each pixel's centre lies from an edge, which Coverage turns into alpha;
 * apart from the dark edge shade the pixels are white, so the image that shows them gives the
 * colour. Each picture is painted on first use and kept in a function's static for later calls;
 * Pill goes on to return a fresh copy scaled to the height asked for.
 */
#include "content/ui/Skin.h"

#include "content/makers/Painter.h"
#include "engine/render/Font.h"

namespace Content::Interface::Skin {
namespace {

constexpr int DiscPixels = 256;

/// Coverage of a pixel whose centre lies `distance` pixels inside an edge: a one-pixel ramp for a clean rim.
float Coverage(float distance) {
    // The half puts the middle of the ramp on the edge itself: -0.5 gives 0, 0 gives 0.5, and 0.5
    // or more gives 1.
    return Clamp01(distance + 0.5f);
}

/// Paints a round shape in white, its alpha given by `alpha` of the distance from the centre in pixels.
template <class Alpha>
std::shared_ptr<const Sprite> Round(std::string name, Alpha alpha) {
    Makers::Painter painter(DiscPixels, DiscPixels, Colors::Clear);
    const float centre = DiscPixels / 2.0f;
    for (int y = 0; y < DiscPixels; ++y) {
        for (int x = 0; x < DiscPixels; ++x) {
            const float distance = Length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - Vec2(centre));
            painter.Set(x, y, {1, 1, 1, alpha(distance)});
        }
    }
    auto texture = painter.ToTexture(std::move(name));
    auto sprite = Sprite::Of(std::move(texture));
    sprite->PixelsPerUnit = 1;
    return sprite;
}

}  // namespace

std::shared_ptr<const Sprite> Disc() {
    // The radius is 126 in a picture 256 wide, which leaves the soft rim room inside the border.
    static const auto disc = Round("UiDisc", [](float distance) { return Coverage(DiscPixels / 2.0f - 2 - distance); });
    return disc;
}

std::shared_ptr<const Sprite> Rim() {
    static const auto rim = Round("UiRim", [](float distance) {
        const float outer = DiscPixels / 2.0f - 2, width = 9;
        // The lower of the two ramps wins, so the ring is full from 117.5 to 125.5 pixels out and
        // clear inside 116.5 and beyond 126.5.
        return std::min(Coverage(outer - distance), Coverage(distance - (outer - width)));
    });
    return rim;
}

std::shared_ptr<const Sprite> Pill(float height) {
    static const std::shared_ptr<const Sprite> pill = [] {
        constexpr int size = 64;
        constexpr float radius = size / 2.0f - 1;
        Makers::Painter painter(size, size, Colors::Clear);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // With a radius of 31 both bounds are 32, so the shape is a circle about one
                // point; the insets of 31 leave 2 pixels in the middle to stretch into a bar.
                const Vec2 nearest = glm::clamp(p, Vec2(radius + 1), Vec2(size - radius - 1));
                painter.Set(x, y, {1, 1, 1, Coverage(radius - Length(p - nearest))});
            }
        }
        return Sprite::Of(painter.ToTexture("UiPill"), Insets::All(radius));
    }();
    // The ends are half the height round.
    auto sized = std::make_shared<Sprite>(*pill);
    // A height of 32 gives 64 / 32 = 2 pixels per unit; the floor of 1 keeps a zero height from
    // dividing by zero.
    sized->PixelsPerUnit = static_cast<float>(pill->Picture->Height()) / std::max(height, 1.0f);
    return sized;
}

namespace {

/// A white rounded square that slices: filled, or only its rim `stroke` pixels wide.
std::shared_ptr<const Sprite> Rounded(std::string name, float stroke) {
    constexpr int size = 96;
    constexpr float radius = 36;
    Makers::Painter painter(size, size, Colors::Clear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
            const Vec2 nearest = glm::clamp(p, Vec2(radius), Vec2(size - radius));
            const float inside = radius - Length(p - nearest);
            // A stroke of 6 also clears what lies deeper than about 6 pixels inside the edge; 0
            // leaves the shape filled.
            const float alpha = Coverage(inside) * (stroke > 0 ? Coverage(stroke - inside) : 1);
            painter.Set(x, y, {1, 1, 1, alpha});
        }
    }
    return Sprite::Of(painter.ToTexture(std::move(name)), Insets::All(radius + 2));
}

}  // namespace

std::shared_ptr<const Sprite> Card() {
    static const auto card = Rounded("UiCard", 0);
    return card;
}

std::shared_ptr<const Sprite> CardRim() {
    static const auto rim = Rounded("UiCardRim", 6);
    return rim;
}

std::shared_ptr<const Sprite> EdgeShade() {
    static const std::shared_ptr<const Sprite> shade = [] {
        constexpr int width = 256, height = 64;
        Makers::Painter painter(width, height, Colors::Clear);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float across = 1 - (float(x) + 0.5f) / width;
                const float middle = 1 - std::abs((float(y) + 0.5f) / height * 2 - 1);
                // Alpha peaks near 0.42 at the left and falls with the square, to about 0.1
                // halfway across; the 1.6 keeps the middle three eighths of the height at full
                // strength.
                painter.Set(x, y, {0.02f, 0.03f, 0.05f, 0.42f * across * across * SmoothStep(0, 1, middle * 1.6f)});
            }
        }
        return Sprite::Of(painter.ToTexture("UiEdgeShade"));
    }();
    return shade;
}

std::shared_ptr<Font> TextFont() {
    return Font::Text();
}

std::shared_ptr<Font> BoldFont() {
    return Font::BoldText();
}

std::shared_ptr<Font> IconFont() {
    return Font::Icons();
}

}  // namespace Content::Interface::Skin
