/*
 * Collects the vertices and indices of a graphic in two flat arrays, cut into sections that each
 * have one texture and one snapping flag. Additions go to the last section, which is opened
 * without a texture if there is none yet. Indices restart from zero in each section, so the
 * numbers `AddVertex` returns hold only until `UseTexture` opens the next one.
 */
#include "engine/canvas/GraphicMesh.h"

namespace Engine {

void GraphicMesh::Clear() {
    sections.clear();
    vertices.clear();
    indices.clear();
}

void GraphicMesh::UseTexture(const std::shared_ptr<Texture>& picture, bool snapQuads) {
    // A repeated call with the same settings goes on with the open section, so vertex numbers run
    // on too.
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
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
    section.IndexCount += 3;
}

void GraphicMesh::AddQuad(const Rect& rect, const Rect& uv, Color tint) {
    // Text is made of little else, so this one is written out.
    Section& section = Current();
    const std::uint32_t first = section.VertexCount;
    const std::size_t at = vertices.size(), indexAt = indices.size();
    vertices.resize(at + 4);
    // Taken after the resize, which may move the storage.
    OverlayVertex* corners = &vertices[at];
    corners[0] = {rect.Min, uv.Min, tint};
    corners[1] = {{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}, tint};
    corners[2] = {rect.Max, uv.Max, tint};
    corners[3] = {{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}, tint};
    indices.resize(indexAt + 6);
    std::uint32_t* triangles = &indices[indexAt];
    // Corners 0, 1, 2 and 0, 2, 3: a section already holding 4 vertices gets 4, 5, 6 and 4, 6, 7.
    triangles[0] = triangles[3] = first;
    triangles[1] = first + 1;
    triangles[2] = triangles[4] = first + 2;
    triangles[5] = first + 3;
    section.VertexCount += 4;
    section.IndexCount += 6;
}

}  // namespace Engine
