#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Distances in from the four edges of a rectangle.
struct Insets {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    bool operator==(const Insets&) const = default;
};

/// A picture for images: a texture or a part of one, and the borders that slicing keeps unstretched.
struct Sprite {
    std::shared_ptr<Texture> Picture;
    Rect Uv{{0, 0}, {1, 1}};  ///< The part of the texture, in 0..1 from its bottom left.
    Insets Border;            ///< Texture pixels at each edge that keep their size when the image is sliced.
    float PixelsPerUnit = 1;  ///< Texture pixels to one canvas unit, for borders and the natural size.

    /// The whole texture, which is set to be sampled smoothly and clamped at its edges, as interface pictures are.
    static std::shared_ptr<Sprite> Of(std::shared_ptr<Texture> picture, Insets border = {});

    /// Texture pixels of the part shown.
    Vec2 PixelSize() const;
    /// The part's size in canvas units.
    Vec2 NaturalSize() const { return PixelSize() / PixelsPerUnit; }
};

}  // namespace Engine
