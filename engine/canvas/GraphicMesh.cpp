#include "engine/canvas/GraphicMesh.h"

namespace Engine {

void GraphicMesh::Clear() {
    sections.clear();
    vertices.clear();
    indices.clear();
}

void GraphicMesh::UseTexture(const std::shared_ptr<Texture>& picture, bool snapQuads) {
    if (!sections.empty() && sections.back().Picture == picture && sections.back().SnapQuads == snapQuads) return;
    Section section;
    section.Picture = picture;
    section.FirstVertex = static_cast<std::uint32_t>(vertices.size());
    section.FirstIndex = static_cast<std::uint32_t>(indices.size());
    section.SnapQuads = snapQuads;
    sections.push_back(std::move(section));
}

GraphicMesh::Section& GraphicMesh::Current() {
    if (sections.empty()) UseTexture(nullptr);
    return sections.back();
}

std::uint32_t GraphicMesh::AddVertex(Vec2 position, Vec2 uv, Color tint) {
    Section& section = Current();
    vertices.push_back({position, uv, tint});
    return section.VertexCount++;
}

void GraphicMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Section& section = Current();
    indices.insert(indices.end(), {a, b, c});
    section.IndexCount += 3;
}

void GraphicMesh::AddQuad(const Rect& rect, const Rect& uv, Color tint) {
    const std::uint32_t first = AddVertex(rect.Min, uv.Min, tint);
    AddVertex({rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, tint);
    AddVertex(rect.Max, uv.Max, tint);
    AddVertex({rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, tint);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

}  // namespace Engine
