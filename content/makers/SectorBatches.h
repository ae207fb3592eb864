#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/makers/MeshMaker.h"
#include "engine/render/Material.h"

namespace Content::Makers {

/// Static geometry merged into one mesh per world sector and material, since a phone and a software rasteriser
/// both pay for every draw. Solids go to the sector of the point they are filed at.
class SectorBatches {
public:
    /// The grid of square sectors of `size` metres, `count` along each side, centred on the origin. Their meshes are
    /// drawn out to `drawDistance` metres from the camera (at any distance for 0) and beyond `drawBeyond`.
    explicit SectorBatches(float size = 100, int count = 10, float drawDistance = 0, float drawBeyond = 0)
        : size(size), count(count), drawDistance(drawDistance), drawBeyond(drawBeyond) {}

    MeshMaker& At(Vec2 position, const std::shared_ptr<Engine::Material>& material);

    /// A child of `parent` for each sector, "Sector <index>", holding one drawn object per material.
    void Emit(SceneObject& parent, int layer);

    int TriangleCount() const;
    /// Metres along each side of the whole grid.
    float Extent() const { return size * static_cast<float>(count); }
    int SectorOf(Vec2 position) const;

private:
    struct Key {
        int Sector;
        std::string Material;
        auto operator<=>(const Key&) const = default;
    };
    struct Batch {
        std::shared_ptr<Engine::Material> Material;
        MeshMaker Maker;
    };

    float size;
    int count;
    float drawDistance, drawBeyond;
    std::map<Key, Batch> batches;
};

}  // namespace Content::Makers
