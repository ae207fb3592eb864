#include "engine/canvas/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Of(std::shared_ptr<Texture> picture, Insets border) {
    if (picture) {
        // Mipmaps would blur a picture drawn near its own size, and repeating would bleed its opposite edge in.
        picture->Filter = TextureFilter::Bilinear;
        picture->Wrap = TextureWrap::Clamp;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->Picture = std::move(picture);
    sprite->Border = border;
    return sprite;
}

Vec2 Sprite::PixelSize() const {
    if (!Picture) return {};
    return Uv.Size() * Vec2(float(Picture->Width()), float(Picture->Height()));
}

}  // namespace Engine
