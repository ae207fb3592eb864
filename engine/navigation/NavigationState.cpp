/*
 * Turns the world's areas and costs into library filters, and runs the library's queries on the
 * mesh in use. Configure is where a mask and the costs become a filter, for single queries and for
 * the crowd alike. StraightPath leaves its points and their polygons in the shared scratch
 * buffers, and WalkAlong reads the polygons from there, so no other straight path may be computed
 * between the two.
 */
#include <algorithm>
#include <stdexcept>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationDetail.h"

// The navigation system's own tools: filters, the crowd, snapping to the mesh and walking along straight paths.

namespace Engine {

void NavCrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

Navigation::State::State() {
    AreaCosts.fill(1);
}
// Members go in reverse order of declaration, so the crowd is freed before the mesh it works on.
Navigation::State::~State() = default;

NavMesh::Detail* Navigation::State::MeshDetail() const {
    return Mesh ? &Mesh->Internals() : nullptr;
}

void Navigation::State::Configure(dtQueryFilter& filter, NavAreaMask areas) const {
    // The library's flags have 16 bits, one for each of the 16 possible areas. A polygon passes
    // when its own flags share a bit with these.
    filter.setIncludeFlags(static_cast<unsigned short>(areas & 0xffff));
    filter.setExcludeFlags(0);
    for (int area = 0; area < MaxAreas; ++area) filter.setAreaCost(area, AreaCosts[area]);
}

// Agents with equal masks share a slot. Slot 0 holds all areas from StartCrowd on, which makes it
// the fallback once the slots run out.
int Navigation::State::CrowdFilterFor(NavAreaMask areas) {
    const auto found = std::ranges::find(CrowdFilters, areas);
    if (found != CrowdFilters.end()) return static_cast<int>(found - CrowdFilters.begin());
    if (CrowdFilters.size() == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("Navigation agents use more than {} sets of areas; the others walk everywhere",
                     DT_CROWD_MAX_QUERY_FILTER_TYPE);
        return 0;
    }
    CrowdFilters.push_back(areas);
    Configure(*Crowd->getEditableFilter(static_cast<int>(CrowdFilters.size()) - 1), areas);
    return static_cast<int>(CrowdFilters.size()) - 1;
}

// A name must have the same number on both sides, or be the next free one here. With "Walkable"
// and "Water" known, a mesh whose third name is "Mud" adds it as 2, but one whose second name is
// "Mud" is refused.
void Navigation::State::AdoptAreaNames(const std::vector<std::string>& names) {
    for (std::size_t number = 0; number < names.size(); ++number) {
        const auto found = std::ranges::find(AreaNames, names[number]);
        if (found == AreaNames.end() && AreaNames.size() == number) {
            AreaNames.push_back(names[number]);
        } else if (found == AreaNames.end() || static_cast<std::size_t>(found - AreaNames.begin()) != number) {
            throw std::invalid_argument(fmt::format("The navigation mesh numbers the area \"{}\" {}, unlike this world",
                                                    names[number], number));
        }
    }
}

// The mesh must be in place already, as the crowd is set up on it.
void Navigation::State::StartCrowd() {
    Crowd.reset(dtAllocCrowd());
    if (!Crowd || !Crowd->init(CrowdCapacity, MaxAgentRadius, MeshDetail()->Mesh.get())) {
        throw std::runtime_error("The navigation crowd could not start");
    }
    // A middling quality of avoidance: agents seldom crowd together here, and each sample costs time.
    dtObstacleAvoidanceParams avoidance = *Crowd->getObstacleAvoidanceParams(0);
    // The settings not named here keep the library's values, since the copy started from them.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    Crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Forgets the slots of an earlier crowd and reserves slot 0 for all areas.
    CrowdFilters = {AllNavAreas};
    Configure(*Crowd->getEditableFilter(0), AllNavAreas);
}

std::optional<NavSnap> Navigation::State::Snap(Vec3 point, Vec3 reach, NavAreaMask areas) const {
    if (!Mesh || !IsFinite(point)) return std::nullopt;
    dtQueryFilter filter;
    Configure(filter, areas);
    NavSnap snap;
    const dtStatus status =
        MeshDetail()->Query->findNearestPoly(&point.x, &reach.x, &filter, &snap.Polygon, &snap.Position.x);
    // The library reports success even when the box holds no fitting polygon; the reference is
    // then 0.
    if (dtStatusFailed(status) || snap.Polygon == 0) return std::nullopt;
    return snap;
}

bool Navigation::State::StraightPath(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons,
                                     std::vector<Vec3>& corners, int options) {
    corners.clear();
    const NavMesh::Detail* mesh = MeshDetail();
    if (!mesh || polygons.empty()) return false;
    // Rebuilding a tile replaces its polygons, so references kept from before may no longer exist.
    if (!std::ranges::all_of(polygons, [&](NavPolyRef ref) { return mesh->Mesh->isValidPolyRef(ref); })) return false;
    int count = 0;
    const dtStatus status = mesh->Query->findStraightPath(
        &start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), Scratch.Points.data(),
        Scratch.PointFlags.data(), Scratch.PointPolygons.data(), &count, NavScratch::MaxPoints, options);
    if (dtStatusFailed(status) || count == 0) return false;
    // The library writes the points as a flat run of x, y, z, so point 2 starts at index 6.
    for (int i = 0; i < count; ++i)
        corners.emplace_back(Scratch.Points[3 * i], Scratch.Points[3 * i + 1], Scratch.Points[3 * i + 2]);
    return true;
}

int Navigation::State::AreaOf(NavPolyRef polygon) const {
    unsigned char area = 0;
    // AreaBit gives no bit for -1, so a walk treats an unknown polygon as forbidden ground.
    if (!Mesh || dtStatusFailed(MeshDetail()->Mesh->getPolyArea(polygon, &area))) return -1;
    return area;
}

NavPathSample Navigation::State::WalkAlong(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons, float distance,
                                           NavAreaMask areas) {
    // StoppedShort starts out true, so every early return below reports a walk that fell short
    // unless it is cleared.
    NavPathSample sample{.Position = start};
    if (!StraightPath(start, end, polygons, Corners, DT_STRAIGHTPATH_AREA_CROSSINGS)) return sample;
    // Each point carries the polygon that the path enters there, so each leg lies in a single area.
    sample.Area = AreaOf(Scratch.PointPolygons[0]);
    const auto allowed = [&](int area) { return (AreaBit(area) & areas) != 0; };
    // No leg is walked, so only the ground at the start decides.
    if (distance <= 0) {
        sample.StoppedShort = !allowed(sample.Area);
        return sample;
    }
    for (std::size_t i = 0; i + 1 < Corners.size(); ++i) {
        sample.Position = Corners[i];
        sample.Area = AreaOf(Scratch.PointPolygons[i]);
        // Stops at the corner where the forbidden area begins, with the metres walked up to there.
        if (!allowed(sample.Area)) return sample;
        const float leg = Engine::Distance(Corners[i], Corners[i + 1]);
        // With legs of 3 and 4 m and a distance of 5, the first leg adds 3, and the second ends
        // the walk at (5 - 3) / 4 = 0.5 of its length. A leg of no length would divide by zero,
        // hence the check.
        if (sample.Distance + leg >= distance) {
            sample.Position =
                LerpUnclamped(Corners[i], Corners[i + 1], leg > 0 ? (distance - sample.Distance) / leg : 0);
            sample.Distance = distance;
            sample.StoppedShort = false;
            return sample;
        }
        sample.Distance += leg;
    }
    // The path was shorter than the distance. Its last point enters no further polygon, so the
    // area comes from the last polygon of the path.
    sample.Position = Corners.back();
    sample.Area = AreaOf(polygons.back());
    return sample;
}

}  // namespace Engine
