#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

class Font;

/// A bright band across a rectangle of the screen, drawn over whatever a batch paints inside it: the band runs from
/// the rectangle's bottom left corner (0) to its top right (1), at right angles to that diagonal.
struct OverlayShine {
    Rect Area;
    float Location = 0;  ///< Along the diagonal, 0..1.
    float Width = 0;     ///< Half the band, in the same measure; 0 draws none.
    float Emission = 0;  ///< Light added at the band's middle, fading to nothing at its edges.

    bool operator==(const OverlayShine&) const = default;
};

/// A corner of an overlay triangle.
struct OverlayVertex {
    Vec2 Position;  ///< Pixels from the bottom left of the screen, as pointer positions are.
    Vec2 Uv;        ///< Into the texture; (0, 0) is its bottom left.
    Color Tint = Colors::White;
};

/// The 2D layer that the interface canvas draws into, over the 3D scene and its screen effects, at the screen's
/// full resolution.
///
/// Each frame the canvas adds its pieces in back-to-front order: textured, tinted triangles, each batch with a clip
/// rectangle and a group alpha (which multiplies every vertex alpha, for fading a panel as a whole). What was added
/// stays until the next frame begins, so a picture taken between frames shows it too. Text comes from a `Font`'s
/// glyph atlas through `AddText`, or from `Font::Layout` for canvases that place glyphs themselves.
class Overlay {
public:
    /// Everything; the default clip.
    static constexpr Rect Unclipped{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    /// Adds triangles: `indices` point into `vertices`, three to a triangle, in any winding. A null texture is plain
    /// white, so the tints alone show. Pixels outside `clip` are left alone.
    void AddTriangles(std::span<const OverlayVertex> vertices, std::span<const std::uint32_t> indices,
                      const std::shared_ptr<Texture>& texture, const Rect& clip = Unclipped, float groupAlpha = 1,
                      const OverlayShine& shine = {});

    /// A filled rectangle, with the whole texture stretched over it when one is given.
    void AddRectangle(const Rect& rect, Color color, const std::shared_ptr<Texture>& texture = nullptr,
                      const Rect& clip = Unclipped, float groupAlpha = 1);

    /// One line of UTF-8 text whose baseline starts at `origin`, `pixelSize` pixels to the em.
    void AddText(Font& font, std::string_view utf8, float pixelSize, Vec2 origin, Color color,
                 const Rect& clip = Unclipped, float groupAlpha = 1);

    /// Forgets what was added; the renderer calls it as a frame begins.
    void Clear();
    bool IsEmpty() const { return batches.empty(); }

    /// For the renderer: runs of indices that share a texture, clip and alpha, in drawing order.
    struct Batch {
        std::shared_ptr<Texture> Picture;
        Rect Clip;
        float Alpha = 1;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        OverlayShine Shine;
    };
    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& clip, float groupAlpha,
                    const OverlayShine& shine = {});

    std::vector<Batch> batches;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayVertex> scratchVertices;  ///< Reused by `AddText`.
    std::vector<std::uint32_t> scratchIndices;
};

}  // namespace Engine
