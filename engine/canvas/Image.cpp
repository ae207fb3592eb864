#include "engine/canvas/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/canvas/CanvasRect.h"

namespace Engine {

namespace {

/// The texture's picture, or plain white.
const std::shared_ptr<Texture>& PictureOf(const Sprite* sprite) {
    static const std::shared_ptr<Texture> none;
    return sprite ? sprite->Picture : none;
}

/// The point of the square from (-1, -1) to (1, 1) that lies on its edge in this direction.
Vec2 OnSquare(float degrees) {
    const Vec2 direction(std::cos(Radians(degrees)), std::sin(Radians(degrees)));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

/// Where a fraction of the way across one rectangle lies in another, per axis.
Vec2 Across(const Rect& rect, Vec2 fraction) {
    return rect.Min + rect.Size() * fraction;
}

}  // namespace

void Image::SetNativeSize() {
    if (Sprite && Rectangle()) Rectangle()->SetSize(Sprite->NaturalSize());
}

Rect Image::KeptAspect(const Rect& area) const {
    const Vec2 natural = Sprite ? Sprite->PixelSize() : Vec2();
    if (!PreserveAspect || natural.x <= 0 || natural.y <= 0 || area.Size().y <= 0) return area;
    const float pictureAspect = natural.x / natural.y, areaAspect = area.Size().x / area.Size().y;
    Vec2 size = area.Size();
    if (pictureAspect > areaAspect) {
        size.y = size.x / pictureAspect;
    } else {
        size.x = size.y * pictureAspect;
    }
    return Rect::Around(area.Center(), size);
}

void Image::Build(GraphicMesh& mesh) {
    const Rect area = Rectangle()->LocalRect();
    const Rect uv = Sprite ? Sprite->Uv : Rect{{0, 0}, {1, 1}};
    mesh.UseTexture(PictureOf(Sprite.get()));
    switch (Kind) {
        case ImageKind::Simple: BuildSimple(mesh, KeptAspect(area), uv); break;
        case ImageKind::Sliced: BuildSliced(mesh, area, uv); break;
        case ImageKind::Filled:
            if (Fill == FillMethod::Radial) {
                BuildRadial(mesh, KeptAspect(area), uv);
            } else {
                BuildBar(mesh, KeptAspect(area), uv);
            }
            break;
    }
}

void Image::BuildSimple(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    mesh.AddQuad(area, uv, DrawColor());
}

void Image::BuildSliced(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    if (!Sprite) return BuildSimple(mesh, area, uv);
    const Insets border = Sprite->Border;
    const Vec2 pixels = Sprite->PixelSize();
    // Borders in local units; where the rectangle is too small for both borders of an axis, they share it.
    Vec2 low = Vec2(border.Left, border.Bottom) / Sprite->PixelsPerUnit;
    Vec2 high = Vec2(border.Right, border.Top) / Sprite->PixelsPerUnit;
    const Vec2 size = area.Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float both = low[axis] + high[axis];
        if (both > size[axis] && both > 0) {
            low[axis] *= size[axis] / both;
            high[axis] *= size[axis] / both;
        }
    }
    const std::array<float, 4> xs{area.Min.x, area.Min.x + low.x, area.Max.x - high.x, area.Max.x};
    const std::array<float, 4> ys{area.Min.y, area.Min.y + low.y, area.Max.y - high.y, area.Max.y};
    const Vec2 uvPerPixel = uv.Size() / glm::max(pixels, Vec2(1));
    const std::array<float, 4> us{uv.Min.x, uv.Min.x + border.Left * uvPerPixel.x,
                                  uv.Max.x - border.Right * uvPerPixel.x, uv.Max.x};
    const std::array<float, 4> vs{uv.Min.y, uv.Min.y + border.Bottom * uvPerPixel.y,
                                  uv.Max.y - border.Top * uvPerPixel.y, uv.Max.y};
    const Engine::Color tint = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !FillCenter) continue;
            const Rect piece{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
            mesh.AddQuad(piece, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, tint);
        }
    }
}

void Image::BuildBar(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    if (fillAmount <= 0) return;
    Vec2 from(0, 0), to(1, 1);  // The part shown, as fractions of the whole.
    const int axis = Fill == FillMethod::Horizontal ? 0 : 1;
    const bool fromFarEnd = Origin == FillOrigin::Right || Origin == FillOrigin::Top;
    if (fromFarEnd) {
        from[axis] = 1 - fillAmount;
    } else {
        to[axis] = fillAmount;
    }
    mesh.AddQuad({Across(area, from), Across(area, to)}, {Across(uv, from), Across(uv, to)}, DrawColor());
}

void Image::BuildRadial(GraphicMesh& mesh, const Rect& area, const Rect& uv) const {
    if (fillAmount <= 0) return;
    const float start = StartAngle(Origin), sweep = fillAmount * 360, turn = Clockwise ? -1.0f : 1.0f;
    // The outline runs along the edge of the unit square from the start to the end of the sweep, through every
    // corner in between; a fan from the centre fills it. Angles are measured in that square, so that a quarter of
    // the amount is a quarter of the turn however the rectangle is shaped.
    // Corners lie every 90 degrees; the first one after the start is this far on.
    float corner = Repeat(turn * (45 - start), 90);
    if (corner <= 0) corner += 90;
    std::array<float, 6> along{};  // Degrees from the start, in the sweep's direction.
    int count = 0;
    along[count++] = 0;
    for (; corner < sweep; corner += 90) along[count++] = corner;
    along[count++] = sweep;

    const Engine::Color tint = DrawColor();
    const auto place = [&](Vec2 square) {
        const Vec2 fraction = (square + Vec2(1)) / 2.0f;
        return mesh.AddVertex(Across(area, fraction), Across(uv, fraction), tint);
    };
    const std::uint32_t centre = place({0, 0});
    std::uint32_t previous = place(OnSquare(start));
    for (int i = 1; i < count; ++i) {
        const std::uint32_t next = place(OnSquare(start + turn * along[i]));
        mesh.AddTriangle(centre, previous, next);
        previous = next;
    }
}

}  // namespace Engine
