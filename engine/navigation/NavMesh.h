#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

class NavGeometry;

/// How a navigation mesh is cut from geometry. Lengths are metres, angles degrees.
struct NavMeshSettings {
    float CellSize = 0.2f;      ///< Horizontal grain of the voxels; walls come up to a cell nearer or farther.
    float CellHeight = 0.1f;    ///< Vertical grain of the voxels; the mesh lies within half of it of the ground.
    float AgentHeight = 2;      ///< Headroom that a walkable place needs.
    float AgentRadius = 0.4f;   ///< How far the mesh keeps from walls and ledges.
    float MaxClimb = 0.45f;     ///< The highest step that agents take.
    float MaxSlope = 45;        ///< The steepest walkable ground.
    int TileSize = 64;          ///< Cells along each side of a tile; a tile is rebuilt whole when an obstacle changes.
    float MaxEdgeError = 1.3f;  ///< How far, in cells, simplified edges may stray from the voxel outline.
    int MaxObstacles = 1024;    ///< Box obstacles that may carve at the same time.
};

/// A tiled navigation mesh with its layers kept, so that obstacles can carve tiles again at run time.
/// Build it from geometry, or load bytes that a build saved. `Navigation::SetMesh` puts it to use.
class NavMesh {
public:
    struct Detail;

    /// Throws `std::invalid_argument` for unusable settings and `std::runtime_error` when the library fails.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshSettings& settings = {});

    /// Throws `std::runtime_error` for data that is not a saved mesh, or is cut short or damaged.
    static std::unique_ptr<NavMesh> Load(std::span<const std::byte> bytes);
    std::vector<std::byte> Save() const;

    NavMesh(const NavMesh&) = delete;
    ~NavMesh();

    const NavMeshSettings& Settings() const;
    /// Area numbers as the geometry defined them; "Walkable" is 0.
    const std::vector<std::string>& AreaNames() const;
    /// The geometry's extent.
    const Bounds& Extent() const;
    /// Layers of tiles; a place with a floor above another has two.
    int TileCount() const;
    int PolygonCount() const;

    /// For the engine's own use.
    Detail& Internals() const { return *detail; }

private:
    explicit NavMesh(std::unique_ptr<Detail> detail);

    std::unique_ptr<Detail> detail;
};

}  // namespace Engine
