#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "engine/render/Texture.h"

namespace Content::Makers {

/// A picture painted in code, for textures. Coordinates are pixels from the bottom left; shapes wrap around the
/// edges so that painted textures tile without seams.
class Painter {
public:
    Painter(int width, int height, Color background);

    int Width() const { return width; }
    int Height() const { return height; }

    void Set(int x, int y, Color color);
    Color At(int x, int y) const;
    /// Covers the rectangle from (x0, y0) up to but not including (x1, y1), blending by the colour's alpha.
    void Fill(float x0, float y0, float x1, float y1, Color color);
    /// Multiplies every pixel's colour by 1 +- `strength` of smooth noise with features `scale` pixels across.
    void Grain(float scale, float strength, std::uint32_t seed);
    /// A darker rim just inside the rectangle, as light falls into a recess.
    void Inset(float x0, float y0, float x1, float y1, float width, float darkening);

    std::shared_ptr<Engine::Texture> ToTexture(std::string name) const;

private:
    int width, height;
    std::vector<Color> pixels;
};

/// Smooth value noise in 0..1 that repeats every `period` units along each axis.
float TilingNoise(float x, float y, int period, std::uint32_t seed);

}  // namespace Content::Makers
