#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "content/Content.h"
#include "engine/render/Mesh.h"

namespace Content::Makers {

/// How a face's texture coordinates follow its surface: metres per repeat, and a shift in repeats.
struct UvMap {
    Vec2 Repeat{1};  ///< Metres across one repeat of the texture, horizontally and vertically.
    Vec2 Offset{0};
};

/// One point of a lathe's outline: the radius at a height.
struct Ring {
    float Radius = 0;
    float Y = 0;
};

/// Builds one mesh out of simple solids. Every solid is carried by `Transform` and tinted by its colour, so a prop
/// is a short list of calls and a building a few more. Side faces take their texture's u along the ground and v
/// upwards; tops and bottoms take x and z.
class MeshMaker {
public:
    Mat4 Transform{1};  ///< From the solids' space into the mesh's.

    /// Four corners in order round the face, either way round; the face looks along `normal`.
    void Quad(const std::array<Vec3, 4>& corners, Vec3 normal, Color color, const std::array<Vec2, 4>& uvs);
    void Quad(const std::array<Vec3, 4>& corners, Vec3 normal, Color color, const UvMap& uv = {});
    void Triangle(const std::array<Vec3, 3>& corners, Vec3 normal, Color color, const UvMap& uv = {});
    /// A quad that faces along `facing` but is lit as if it faced `lit`: the underside of a leaf, which the sky shines
    /// through, would otherwise take only the ground's dim light.
    void Leaf(const std::array<Vec3, 4>& corners, Vec3 facing, Vec3 lit, Color color);

    /// An axis-aligned box, all six faces unless the bottom is left out.
    void Box(const Bounds& box, Color color, const UvMap& uv = {}, bool bottom = false);
    /// A flat frame around a rectangle, as a cornice or an awning: its outer sides, its top and, if asked, its
    /// underside. The inner sides stay against the wall.
    void Frame(Rect inner, Rect outer, float bottom, float top, Color color, bool underside = false);
    /// A box with its twelve edges cut back by `bevel`, which catches the light as real edges do.
    void BevelBox(const Bounds& box, float bevel, Color color, const UvMap& uv = {});
    /// A solid of revolution about the y axis through `centre`, with a smooth side and flat ends.
    void Lathe(Vec3 centre, std::span<const Ring> outline, int segments, Color color);
    /// A prism whose floor is the convex polygon `outline` (x, z), from `bottom` to `top`.
    void Extrude(std::span<const Vec2> outline, float bottom, float top, Color color, const UvMap& uv = {});
    /// A pitched roof over a rectangle: its ridge runs along x when `ridgeAlongX`, at `rise` above `base`.
    void GableRoof(Rect area, float base, float rise, bool ridgeAlongX, float overhang, Color roof, Color gable);
    /// A low-poly blob: a sphere of `radius` squashed to `height`, with `segments` facets round and `bands` up.
    void Blob(Vec3 centre, float radius, float height, Color color, int segments = 6, int bands = 4);

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool IsEmpty() const { return indices.empty(); }

    /// Appends everything made so far to `mesh` and starts afresh.
    void MoveInto(Engine::Mesh& mesh);
    std::shared_ptr<Engine::Mesh> Finish(std::string name);

private:
    void Vertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
    /// Uvs of a planar face from its corners, as the class comment says.
    static Vec2 PlanarUv(Vec3 p, Vec3 normal, const UvMap& uv);

    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
};

}  // namespace Content::Makers
