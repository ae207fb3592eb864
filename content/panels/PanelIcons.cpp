/*
 * Paints the panels' symbols in code: a shape test says whether a point lies inside the outline,
 * and the painter turns it into a white sprite with soft edges. A symbol is painted on the first
 * call for it and shared afterwards.
 */
#include "content/panels/PanelIcons.h"

#include "content/makers/Painter.h"

namespace Content::Panels::Icons {

namespace {

constexpr int IconPixels = 96;

/// Paints a white symbol whose outline `inside` gives at a point (0..1 across the icon), four samples a pixel.
template <class Shape>
std::shared_ptr<const Sprite> Symbol(std::string name, Shape inside) {
    Makers::Painter painter(IconPixels, IconPixels, Colors::Clear);
    for (int y = 0; y < IconPixels; ++y) {
        for (int x = 0; x < IconPixels; ++x) {
            float covered = 0;
            for (const float dx : {0.25f, 0.75f}) {
                for (const float dy : {0.25f, 0.75f}) {
                    // Four hits add up to alpha 1. The plus's upright begins at 0.43 * 96 = 41.28,
                    // so in column 41 just the samples at 41.75 hit, giving alpha 0.5.
                    covered += inside(Vec2((float(x) + dx) / IconPixels, (float(y) + dy) / IconPixels)) ? 0.25f : 0;
                }
            }
            painter.Set(x, y, Colors::White.WithAlpha(covered));
        }
    }
    return Sprite::Of(painter.ToTexture(std::move(name)));
}

}  // namespace

std::shared_ptr<const Sprite> Plus() {
    static const auto sprite = Symbol("IconPlus", [](Vec2 p) {
        const Vec2 d = glm::abs(p - Vec2(0.5f));
        return (d.x < 0.07f && d.y < 0.32f) || (d.y < 0.07f && d.x < 0.32f);
    });
    return sprite;
}

}  // namespace Content::Panels::Icons
