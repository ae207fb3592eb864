#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Overlay.h"

namespace Engine {

/// What a graphic draws, in its element's local units about the pivot: runs of triangles, each with one texture.
class GraphicMesh {
public:
    struct Section {
        std::shared_ptr<Texture> Picture;
        std::uint32_t FirstVertex = 0, VertexCount = 0;
        std::uint32_t FirstIndex = 0, IndexCount = 0;  ///< Indices count from the section's first vertex.
        bool SnapQuads = false;  ///< Each four vertices are a quad to move onto whole screen pixels, as glyphs are.
    };

    /// Keeps the memory, so that building anew each frame allocates nothing.
    void Clear();

    /// Later vertices and triangles use this texture, until the next call.
    void UseTexture(const std::shared_ptr<Texture>& picture, bool snapQuads = false);
    /// Returns the vertex's index in the current section.
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color tint);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// A rectangle with the texture's `uv` rectangle stretched over it.
    void AddQuad(const Rect& rect, const Rect& uv, Color tint);

    const std::vector<Section>& Sections() const { return sections; }
    const std::vector<OverlayVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    bool IsEmpty() const { return indices.empty(); }

private:
    Section& Current();

    std::vector<Section> sections;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace Engine
