#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/Content.h"

namespace Content::Makers {

/// Static boxes for physics, filed by sector and layer onto few objects, each carrying many colliders.
class StaticColliders {
public:
    explicit StaticColliders(float sectorSize = 100, int sectorCount = 10) : size(sectorSize), count(sectorCount) {}

    /// An axis-aligned box in world space; a tag goes onto the object that carries it.
    void Box(const Bounds& box, int layer, std::string_view tag = {});
    /// A turned box; it gets an object of its own.
    void Box(Vec3 centre, Vec3 size, Quat rotation, int layer);

    /// Makes the objects under `parent`: "Colliders <layer> <sector>" and the turned boxes.
    void Emit(SceneObject& parent);

    std::size_t Count() const;

    /// Every axis-aligned box with its layer, in the order they were added; turned boxes are left out.
    const std::vector<std::pair<Bounds, int>>& Boxes() const { return all; }

private:
    struct Turned {
        Vec3 Centre, Size;
        Quat Rotation;
        int Layer;
    };

    int SectorOf(Vec3 position) const;

    float size;
    int count;
    std::map<std::tuple<int, int, std::string>, std::vector<Bounds>> boxes;  ///< By layer, sector and tag.
    std::vector<Turned> turned;
    std::vector<std::pair<Bounds, int>> all;
};

}  // namespace Content::Makers
