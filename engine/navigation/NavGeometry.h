#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

/// The triangle soup that a navigation mesh is built from, in world space. Each triangle carries an area number from
/// the geometry's own table of area names; steep triangles and those marked `Blocking` are solid but never walked on.
class NavGeometry {
public:
    /// Solid, like a wall or a roof that nobody should walk on.
    static constexpr int Blocking = -1;

    NavGeometry();

    /// The number of an area, defined here on first use. "Walkable" is 0.
    int Area(std::string_view name);
    const std::vector<std::string>& AreaNames() const { return areaNames; }

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area = 0);
    /// Corners in order round the edge, either way round.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area = 0);
    /// A flat rectangle at height `y`, walkable upwards.
    void AddFloor(Rect xz, float y, int area = 0);
    /// A closed, axis-aligned box: a wall, a building, a kerb. Its top is walkable if the area allows it.
    void AddBox(const Bounds& box, int area = Blocking);

    const std::vector<Vec3>& Vertices() const { return vertices; }
    /// Three indices into `Vertices` for each triangle.
    const std::vector<int>& Indices() const { return indices; }
    /// One for each triangle: an index into `AreaNames`, or `Blocking`.
    const std::vector<int>& TriangleAreas() const { return areas; }
    int TriangleCount() const { return static_cast<int>(areas.size()); }
    const Bounds& Extent() const { return extent; }

private:
    int AddVertex(Vec3 position);

    std::vector<std::string> areaNames;
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
    Bounds extent;
};

}  // namespace Engine
