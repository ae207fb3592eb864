/*
 * Collects triangles, each tagged with an area, as input for a navigation mesh. Quads, floors and
 * boxes all come down to AddTriangle, which checks the area and appends three vertices, three
 * indices and one area, while AddVertex widens the overall extent. Area turns names into the
 * numbers that the shapes take.
 */
#include "engine/navigation/NavGeometry.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

namespace {

/// Poly flags are 16 bits wide, one bit for each area.
constexpr int MaxAreas = 16;

}  // namespace

// "Walkable" comes first and so is area 0.
NavGeometry::NavGeometry() : areaNames{"Walkable"} {}

int NavGeometry::Area(std::string_view name) {
    const auto found = std::ranges::find(areaNames, name);
    if (found != areaNames.end()) return static_cast<int>(found - areaNames.begin());
    // Only a new name can fail here; known names were returned above. With 16 names the numbers
    // run from 0 to 15.
    if (areaNames.size() == MaxAreas) {
        throw std::length_error(fmt::format("No room for the navigation area \"{}\": {} is the most", name, MaxAreas));
    }
    areaNames.emplace_back(name);
    return static_cast<int>(areaNames.size()) - 1;
}

int NavGeometry::AddVertex(Vec3 position) {
    vertices.push_back(position);
    extent.Include(position);
    return static_cast<int>(vertices.size()) - 1;
}

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, int area) {
    // Checked before anything is stored, so a throw leaves no half-added triangle. `Blocking`
    // passes without being a named area.
    if (area != Blocking && (area < 0 || area >= static_cast<int>(areaNames.size()))) {
        throw std::out_of_range(fmt::format("Navigation area {} is not defined", area));
    }
    for (Vec3 corner : {a, b, c}) indices.push_back(AddVertex(corner));
    areas.push_back(area);
}

// Splits along the diagonal from `a` to `c`, so the corners must follow the outline in order.
void NavGeometry::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, int area) {
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

// The rectangle's y values are z coordinates in the world.
void NavGeometry::AddFloor(Rect xz, float y, int area) {
    // Counter-clockwise seen from above, so that the normal points up.
    AddQuad({xz.Min.x, y, xz.Min.y}, {xz.Min.x, y, xz.Max.y}, {xz.Max.x, y, xz.Max.y}, {xz.Max.x, y, xz.Min.y}, area);
}

// Each face winds so that its normal points out of the box. Six quads make 12 triangles and 36
// vertices, as corners are not shared.
void NavGeometry::AddBox(const Bounds& box, int area) {
    const Vec3 n = box.Min, x = box.Max;
    AddFloor({{n.x, n.z}, {x.x, x.z}}, x.y, area);
    AddQuad({n.x, n.y, n.z}, {x.x, n.y, n.z}, {x.x, n.y, x.z}, {n.x, n.y, x.z}, area);
    AddQuad({n.x, n.y, n.z}, {n.x, x.y, n.z}, {x.x, x.y, n.z}, {x.x, n.y, n.z}, area);
    AddQuad({x.x, n.y, x.z}, {x.x, x.y, x.z}, {n.x, x.y, x.z}, {n.x, n.y, x.z}, area);
    AddQuad({n.x, n.y, x.z}, {n.x, x.y, x.z}, {n.x, x.y, n.z}, {n.x, n.y, n.z}, area);
    AddQuad({x.x, n.y, n.z}, {x.x, x.y, n.z}, {x.x, x.y, x.z}, {x.x, n.y, x.z}, area);
}

}  // namespace Engine
