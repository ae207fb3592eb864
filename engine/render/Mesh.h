#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// Up to four bones that move a vertex, with weights that add up to 1. Indices point into `Mesh::BindPoses` and into
/// the bone list of the skinned renderer that draws the mesh.
struct BoneWeight {
    std::array<std::uint8_t, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};
};

/// Triangles with their vertex attributes, shared by every renderer that shows them. Content builds meshes in code;
/// after changing the arrays it calls `MarkChanged`, and the copy on the graphics card is made anew before the next
/// draw. Arrays other than `Positions` may be empty: normals then point up, uvs are zero, colours are white.
class Mesh {
public:
    std::string Name;
    std::vector<Vec3> Positions;  ///< Metres in the mesh's own space.
    std::vector<Vec3> Normals;    ///< Unit length.
    std::vector<Vec2> Uvs;        ///< Texture coordinates; (0, 0) is the bottom left of a texture.
    std::vector<Color> Colors;    ///< Multiplies the material's colour.
    std::vector<BoneWeight> BoneWeights;
    std::vector<std::uint32_t> Indices;  ///< Three to a triangle, wound clockwise as seen from the front.
    /// From the mesh's space into each bone's space at the pose the mesh was modelled in.
    std::vector<Mat4> BindPoses;

    Mesh();
    Mesh(const Mesh& original);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    /// Smooth normals from the triangles, weighted by their areas.
    void RecalculateNormals();
    /// Refreshes `LocalBounds` and the graphics card's copy.
    void MarkChanged();

    const Bounds& LocalBounds() const { return bounds; }
    /// False when an index points past the vertices or the indices do not come in threes; such a mesh is not drawn.
    bool IsValid() const { return valid; }
    /// Grows with every `MarkChanged`, so that users can tell a changed mesh.
    unsigned Version() const { return version; }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    int VertexCount() const { return static_cast<int>(Positions.size()); }

    /// Appends another mesh, carried into this one's space by `transform`, with every vertex tinted by `tint`.
    void Append(const Mesh& other, const Mat4& transform, Color tint = Colors::White);

    /// A box of the given size centred on the origin, with flat faces.
    static std::shared_ptr<Mesh> Box(Vec3 size, Color color = Colors::White);
    /// A rectangle in the x-y plane centred on the origin, facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad(Vec2 size, Color color = Colors::White);
    /// A flat rectangle in the x-z plane centred on the origin, facing up.
    static std::shared_ptr<Mesh> Plane(Vec2 size, Color color = Colors::White);

    /// For the renderer: a draw of the mesh's triangles with its vertex arrays bound, uploading first if needed.
    struct GpuData;
    GpuData& Gpu(bool dynamic = false) const;

private:
    void Upload(bool dynamic) const;

    Bounds bounds;
    unsigned version = 0;
    bool valid = true;
    mutable std::unique_ptr<GpuData> gpu;
    mutable bool changed = true;
};

}  // namespace Engine
