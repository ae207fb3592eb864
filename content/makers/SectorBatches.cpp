/*
 * Gathers geometry by sector and material name, then makes one drawn object of each batch that
 * isn't empty. At hands out the maker of a batch for callers to add to; Emit finishes the makers
 * and clears the map, so references from At must not be used after it.
 */
#include "content/makers/SectorBatches.h"

#include "engine/render/MeshRenderer.h"

namespace Content::Makers {

// Points off the grid go to its nearest edge sector. With 10 sectors of 100 m, (30, -470) gives x
// = 5, z = 0 and index 5.
int SectorBatches::SectorOf(Vec2 position) const {
    const float half = size * static_cast<float>(count) / 2;
    const int x = Clamp(FloorToInt((position.x + half) / size), 0, count - 1);
    const int z = Clamp(FloorToInt((position.y + half) / size), 0, count - 1);
    return x + z * count;
}

MeshMaker& SectorBatches::At(Vec2 position, const std::shared_ptr<Engine::Material>& material) {
    Batch& batch = batches[{SectorOf(position), material->Name}];
    batch.Material = material;
    return batch.Maker;
}

void SectorBatches::Emit(SceneObject& parent, int layer) {
    std::map<int, SceneObject*> sectors;
    for (auto& [key, batch] : batches) {
        if (batch.Maker.IsEmpty()) continue;
        // A sector's object is made on its first batch with geometry and shared by the rest.
        SceneObject*& sector = sectors[key.Sector];
        if (!sector) sector = &parent.AddChild(fmt::format("Sector {}", key.Sector));
        SceneObject& drawn = sector->AddChild(key.Material);
        drawn.SetLayer(layer);
        auto& renderer = drawn.Add<Engine::MeshRenderer>(batch.Maker.Finish(key.Material), batch.Material);
        renderer.DrawDistance = drawDistance;
        renderer.DrawBeyond = drawBeyond;
    }
    batches.clear();
}

int SectorBatches::TriangleCount() const {
    int triangles = 0;
    for (const auto& [key, batch] : batches) triangles += batch.Maker.TriangleCount();
    return triangles;
}

}  // namespace Content::Makers
