#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Engine {

class NavAgent;
class NavMesh;
class NavObstacle;
class NavPath;

/// A set of navigation areas, one bit for each area number.
using NavAreaMask = std::uint32_t;
inline constexpr NavAreaMask AllNavAreas = ~NavAreaMask(0);

/// A place on the navigation mesh.
struct NavPoint {
    Vec3 Position;
    int Area = 0;  ///< The area number of the ground there.
};

/// Where a walk of some distance along a path ends.
struct NavPathSample {
    Vec3 Position;
    float Distance = 0;        ///< Metres along the path.
    int Area = -1;             ///< Of the ground at `Position`; -1 when there is no path.
    bool StoppedShort = true;  ///< The path ended, or entered an area outside the mask, before the distance.
};

/// The world's navigation: the mesh in use, its areas, path queries, and the agents and obstacles on it.
/// Agents move after the frame hooks; obstacles carve a few tiles each frame, so that carving never stalls a frame.
class Navigation final : public System {
public:
    /// Tiles that obstacles have touched are rebuilt at most this many a frame.
    static constexpr int TileRebuildsPerFrame = 2;
    /// How far from the mesh, in metres across and up or down, a point is looked for when it is snapped to the mesh
    /// as the start or end of a path, a destination or an agent's place.
    static constexpr Vec3 SnapReach{2, 3, 2};

    Navigation();
    ~Navigation() override;

    /// Takes the mesh into use, or none to have no mesh. Agents keep their destinations and plan again on the new one.
    /// Its area names join the world's; throws `std::invalid_argument` when they number an area differently.
    static void SetMesh(std::unique_ptr<NavMesh> mesh);
    /// Null without one.
    static const NavMesh* Mesh();

    /// The number of an area, defined on first use; "Walkable" is 0. At most 16 exist.
    static int DefineArea(std::string_view name);
    /// -1 for an area that nobody defined.
    static int AreaFromName(std::string_view name);
    static NavAreaMask AreaBit(int area) { return area >= 0 && area < 32 ? NavAreaMask(1) << area : 0; }
    /// How much dearer a metre of the area is than a metre of ground; 1 unless set.
    static float AreaCost(int area);
    static void SetAreaCost(int area, float cost);

    /// Fills `path` from the point of the mesh nearest to `from` to that nearest to `to`, over the given areas.
    /// True for a complete or a partial path; the path's status tells which.
    static bool CalculatePath(Vec3 from, Vec3 to, NavPath& path, NavAreaMask areas = AllNavAreas);

    /// The nearest point of the mesh within `maxDistance` metres, in the given areas.
    static std::optional<NavPoint> NearestPoint(Vec3 point, float maxDistance, NavAreaMask areas = AllNavAreas);

    /// Whether the point lies over the mesh, no further above or below its surface than agents climb.
    static bool IsOnMesh(Vec3 point, NavAreaMask areas = AllNavAreas);

    /// Walks `distance` metres along the path, stopping early where the path enters an area outside `areas`.
    static NavPathSample SampleAlongPath(const NavPath& path, float distance, NavAreaMask areas = AllNavAreas);

    struct State;
    /// For the engine's own use.
    static State& Internals();

private:
    void AfterFrameHooks() override;

    std::unique_ptr<State> state;
};

}  // namespace Engine
