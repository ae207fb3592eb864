/*
 * Turns a line of points into a flat strip and queues it for drawing. BuildRibbon lays two
 * vertices on the line at each point, with no sideways offset: the normal holds the direction and
 * half-width, and v holds the side, 0 or 1, for the ribbon geometry to spread when drawn.
 * GatherRibbon then hands over the finished mesh.
 */
#include "engine/render/Ribbon.h"

namespace Engine {

void BuildRibbon(Mesh& mesh, std::span<const Vec3> points, const std::function<std::pair<float, Color>(float)>& at) {
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Uvs.clear();
    mesh.Colors.clear();
    mesh.Indices.clear();
    const std::size_t count = points.size();
    // Fewer than two points leave the mesh empty, which GatherRibbon skips, and would make the
    // divisor count - 1 zero.
    if (count >= 2) {
        for (std::size_t i = 0; i < count; ++i) {
            const Vec3 before = points[i == 0 ? 0 : i - 1], after = points[i + 1 == count ? i : i + 1];
            const float fraction = float(i) / float(count - 1);
            const auto [width, color] = at(fraction);
            // The normal carries the direction along the line, scaled to half the width.
            const Vec3 along = Normalized(after - before) * (width / 2);
            for (float side : {0.0f, 1.0f}) {
                mesh.Positions.push_back(points[i]);
                mesh.Normals.push_back(along);
                mesh.Uvs.emplace_back(fraction, side);
                mesh.Colors.push_back(color);
            }
        }
        // Point i owns vertices 2i and 2i + 1, so segment 1 becomes triangles 2, 3, 5 and 2, 5, 4.
        for (std::uint32_t i = 0; i + 1 < count; ++i) {
            for (std::uint32_t index : {0u, 1u, 3u, 0u, 3u, 2u}) mesh.Indices.push_back(2 * i + index);
        }
    }
    mesh.MarkChanged();
}

const std::shared_ptr<Material>& DefaultLineMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Make(Colors::White, "Line");
        made->Blend = BlendMode::Transparent;
        made->Shade = Shading::Unlit;
        made->DoubleSided = true;
        made->CastsShadows = false;
        return made;
    }();
    return material;
}

void GatherRibbon(DrawItem base, const Mesh* mesh, const std::shared_ptr<Material>& material,
                  std::vector<DrawItem>& items) {
    if (!mesh || mesh->Indices.empty()) return;
    base.Shape = mesh;
    base.Look = (material ? material : DefaultLineMaterial()).get();
    // The points are already in world space, so the object's matrix must not move them again.
    base.Model = Mat4(1);
    base.Geometry = Geometry::Ribbon;
    base.Dynamic = true;
    items.push_back(base);
}

}  // namespace Engine
