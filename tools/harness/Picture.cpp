/*
 * Draws the world's frame into RGBA bytes, four to a pixel, and keeps them with their size for
 * reading colours or saving as PNG.
 */
#include "tools/harness/Picture.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace Harness {

Picture Picture::Draw(int width, int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba = World::Get<RenderSystem>().DrawToPixels(width, height);
    return picture;
}

Color Picture::At(int x, int y) const {
    // Keeps edge reads inside the picture: at width 200, viewport x of 1 gives 200, which becomes
    // 199.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Picture::AtViewport(float x, float y) const {
    return At(static_cast<int>(x * float(width)), static_cast<int>(y * float(height)));
}

void Picture::Save(const std::filesystem::path& path) const {
    WritePng(path, width, height, rgba);
}

Picture DrawToPng(const std::filesystem::path& path, int width, int height) {
    Picture picture = Picture::Draw(width, height);
    picture.Save(path);
    return picture;
}

}  // namespace Harness
