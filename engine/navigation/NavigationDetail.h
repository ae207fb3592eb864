#pragma once

// The navigation system as the engine's navigation code sees it. Only that code includes this header; the library's
// own headers stay in the .cpp files.

#include <array>
#include <span>
#include <vector>

#include "engine/navigation/NavMeshDetail.h"
#include "engine/navigation/Navigation.h"

class dtCrowd;
class dtQueryFilter;

namespace Engine {

struct NavCrowdDeleter {
    void operator()(dtCrowd* crowd) const;
};

inline Vec3 NavVec(const float* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

/// A point snapped to the mesh.
struct NavSnap {
    NavPolyRef Polygon = 0;
    Vec3 Position;
};

/// Reused buffers for the queries, so that none allocates once they have grown.
struct NavScratch {
    static constexpr int MaxPolygons = 1024;
    static constexpr int MaxPoints = 1024;

    std::vector<NavPolyRef> Polygons = std::vector<NavPolyRef>(MaxPolygons);
    std::vector<float> Points = std::vector<float>(3 * MaxPoints);
    std::vector<unsigned char> PointFlags = std::vector<unsigned char>(MaxPoints);
    std::vector<NavPolyRef> PointPolygons = std::vector<NavPolyRef>(MaxPoints);
};

struct Navigation::State {
    static constexpr int MaxAreas = 16;
    static constexpr int CrowdCapacity = 512;
    static constexpr float MaxAgentRadius = 3;

    State();
    ~State();

    NavMesh::Detail* MeshDetail() const;
    void Configure(dtQueryFilter& filter, NavAreaMask areas) const;
    /// The crowd's filter slot for these areas; when all slots are taken, the one for all areas.
    int CrowdFilterFor(NavAreaMask areas);
    void AdoptAreaNames(const std::vector<std::string>& names);
    void StartCrowd();

    std::optional<NavSnap> Snap(Vec3 point, Vec3 reach, NavAreaMask areas) const;
    /// The corners of the straight path through `polygons`; false when the polygons are stale.
    bool StraightPath(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons, std::vector<Vec3>& corners,
                      int options = 0);
    NavPathSample WalkAlong(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons, float distance,
                            NavAreaMask areas);
    int AreaOf(NavPolyRef polygon) const;

    std::vector<std::string> AreaNames{"Walkable"};
    std::array<float, MaxAreas> AreaCosts;
    std::unique_ptr<NavMesh> Mesh;
    std::uint64_t MeshSerial = 0;  ///< Counts meshes taken into use, so that old paths are known.
    std::unique_ptr<dtCrowd, NavCrowdDeleter> Crowd;
    std::vector<NavAreaMask> CrowdFilters;  ///< The areas of each of the crowd's filter slots in use.
    std::vector<NavAgent*> Agents;          ///< Those running, in the order they were enabled.
    std::vector<NavObstacle*> Obstacles;    ///< Those running, in the order they were enabled.
    NavScratch Scratch;
    std::vector<Vec3> Corners;  ///< Scratch for straight paths with area crossings.
};

}  // namespace Engine
