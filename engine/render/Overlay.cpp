/*
 * Collects 2D triangles into one vertex list and one index list, divided into batches by drawing
 * state. Rectangles and text both go through AddTriangles, which checks the indices, picks a batch
 * and appends. Batches hold offsets into the index list, so Clear empties them together.
 */
#include "engine/render/Overlay.h"

#include "engine/render/Font.h"

namespace Engine {

Overlay::Batch& Overlay::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& clip, float groupAlpha,
                                  const OverlayShine& shine) {
    // Only the last batch can grow, because a batch is one unbroken run of indices and drawing
    // order must hold: textures A, B, A make three batches.
    if (batches.empty() || batches.back().Picture != texture || batches.back().Clip != clip ||
        batches.back().Alpha != groupAlpha || !(batches.back().Shine == shine)) {
        batches.push_back({texture, clip, groupAlpha, static_cast<std::uint32_t>(indices.size()), 0, shine});
    }
    return batches.back();
}

void Overlay::AddTriangles(std::span<const OverlayVertex> newVertices, std::span<const std::uint32_t> newIndices,
                           const std::shared_ptr<Texture>& texture, const Rect& clip, float groupAlpha,
                           const OverlayShine& shine) {
    // Both checks come before the first append, so a throw leaves the overlay as it was.
    if (newIndices.size() % 3 != 0) throw std::invalid_argument("Overlay indices come three to a triangle");
    for (std::uint32_t index : newIndices) {
        if (index >= newVertices.size()) throw std::out_of_range("An overlay index points past its vertices");
    }
    // Leaving before BatchFor avoids an empty batch, which would make IsEmpty false.
    if (newIndices.empty()) return;
    // A new batch takes the current index count as its start, so this must precede the appends.
    Batch& batch = BatchFor(texture, clip, groupAlpha, shine);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (std::uint32_t index : newIndices) indices.push_back(base + index);
    batch.IndexCount += static_cast<std::uint32_t>(newIndices.size());
}

void Overlay::AddRectangle(const Rect& rect, Color color, const std::shared_ptr<Texture>& texture, const Rect& clip,
                           float groupAlpha) {
    const OverlayVertex corners[4] = {{rect.Min, {0, 0}, color},
                                      {{rect.Min.x, rect.Max.y}, {0, 1}, color},
                                      {rect.Max, {1, 1}, color},
                                      {{rect.Max.x, rect.Min.y}, {1, 0}, color}};
    static constexpr std::uint32_t quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, quad, texture, clip, groupAlpha);
}

void Overlay::AddText(Font& font, std::string_view utf8, float pixelSize, Vec2 origin, Color color, const Rect& clip,
                      float groupAlpha) {
    // Layout appends, so leftovers from the previous text would be drawn again.
    scratchVertices.clear();
    scratchIndices.clear();
    font.Layout(utf8, pixelSize, origin, color, scratchVertices, scratchIndices);
    AddTriangles(scratchVertices, scratchIndices, font.Atlas(), clip, groupAlpha);
}

void Overlay::Clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
}

}  // namespace Engine
