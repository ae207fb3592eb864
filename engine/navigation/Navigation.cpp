/*
 * Answers path and point queries on the mesh in use, and steps obstacles and agents once a frame.
 * The static calls reach a single shared state through the world's navigation system, snap their
 * points to the mesh and then run the library's query. They share that query and its scratch
 * buffers, so two calls must not overlap. Each change of mesh raises a serial number, by which
 * paths from an earlier mesh are told apart.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <stdexcept>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavPath.h"
#include "engine/navigation/NavigationDetail.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// The search behind a partial path ends where its estimate looked best, which is not always the reachable place
/// nearest to the target. Its nodes still hold every polygon it reached: the path is led to the nearest of those.
Vec3 NearestReached(const NavMesh::Detail& mesh, Vec3 target, std::vector<NavPolyRef>& polygons) {
    // These nodes belong to the last findPath on this query, so no other search may run on it in
    // between.
    dtNodePool& nodes = *mesh.Query->getNodePool();
    const dtNode* best = nullptr;
    Vec3 nearest;
    // The end of the path as found is the one to beat. If no node beats it, `best` stays null and
    // the polygons stay as they are.
    mesh.Query->closestPointOnPoly(polygons.back(), &target.x, &nearest.x, nullptr);
    // Node indices start at 1. Index 0 stands for no node, which also ends the walk over the
    // parents below.
    for (int index = 1; index <= nodes.getNodeCount(); ++index) {
        const dtNode* node = nodes.getNodeAtIdx(index);
        Vec3 point;
        if (node->id == 0 || dtStatusFailed(mesh.Query->closestPointOnPoly(node->id, &target.x, &point.x, nullptr))) {
            continue;
        }
        if (LengthSquared(point - target) < LengthSquared(nearest - target)) {
            best = node;
            nearest = point;
        }
    }
    if (!best) return nearest;
    polygons.clear();
    for (const dtNode* node = best; node; node = nodes.getNodeAtIdx(node->pidx)) polygons.push_back(node->id);
    // The parents lead from the end back to the start.
    std::ranges::reverse(polygons);
    return nearest;
}

}  // namespace

Navigation::Navigation() : state(std::make_unique<State>()) {}
Navigation::~Navigation() = default;

Navigation::State& Navigation::Internals() {
    return *World::Get<Navigation>().state;
}

void Navigation::SetMesh(std::unique_ptr<NavMesh> mesh) {
    State& s = Internals();
    // Comes first because it can throw; the old mesh, crowd and agents are then still in place.
    if (mesh) s.AdoptAreaNames(mesh->AreaNames());
    for (NavAgent* agent : s.Agents) agent->Unplace();
    // Only the flags are cleared: the holes vanish with the old mesh, so there is nothing to
    // remove from it.
    for (NavObstacle* obstacle : s.Obstacles) obstacle->Forget();
    // The crowd works on the old mesh and must go before it.
    s.Crowd.reset();
    s.CrowdFilters.clear();
    s.Mesh = std::move(mesh);
    // Counts up for a null mesh too, so that paths from the old one are refused from here on.
    ++s.MeshSerial;
    if (!s.Mesh) return;
    s.StartCrowd();
    for (NavAgent* agent : s.Agents) agent->Place();
}

const NavMesh* Navigation::Mesh() {
    return Internals().Mesh.get();
}

int Navigation::DefineArea(std::string_view name) {
    State& s = Internals();
    const int known = AreaFromName(name);
    if (known >= 0) return known;
    if (s.AreaNames.size() == State::MaxAreas) {
        throw std::length_error(fmt::format("No room for the navigation area \"{}\"", name));
    }
    s.AreaNames.emplace_back(name);
    return static_cast<int>(s.AreaNames.size()) - 1;
}

int Navigation::AreaFromName(std::string_view name) {
    const std::vector<std::string>& names = Internals().AreaNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

float Navigation::AreaCost(int area) {
    // A number outside the range costs the same as plain ground instead of failing.
    return area >= 0 && area < State::MaxAreas ? Internals().AreaCosts[area] : 1;
}

void Navigation::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= State::MaxAreas) throw std::out_of_range(fmt::format("No navigation area {}", area));
    // Written this way round to refuse NaN too. The search estimates what remains by the straight
    // distance, which ground cheaper than 1 would undercut.
    if (!(cost >= 1)) throw std::invalid_argument("A navigation area costs at least 1 a metre");
    State& s = Internals();
    s.AreaCosts[area] = cost;
    // The crowd's filters hold copies of the costs, so each is filled again; path queries set up a
    // fresh filter every time.
    for (std::size_t slot = 0; s.Crowd && slot < s.CrowdFilters.size(); ++slot) {
        s.Configure(*s.Crowd->getEditableFilter(static_cast<int>(slot)), s.CrowdFilters[slot]);
    }
}

bool Navigation::CalculatePath(Vec3 from, Vec3 to, NavPath& path, NavAreaMask areas) {
    State& s = Internals();
    path.Clear();
    path.meshSerial = s.MeshSerial;
    const std::optional<NavSnap> start = s.Snap(from, SnapReach, areas), end = s.Snap(to, SnapReach, areas);
    if (!start || !end) return false;
    dtQueryFilter filter;
    s.Configure(filter, areas);
    const NavMesh::Detail& mesh = *s.MeshDetail();
    int count = 0;
    const dtStatus status = mesh.Query->findPath(start->Polygon, end->Polygon, &start->Position.x, &end->Position.x,
                                                 &filter, s.Scratch.Polygons.data(), &count, NavScratch::MaxPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    path.polygons.assign(s.Scratch.Polygons.begin(), s.Scratch.Polygons.begin() + count);
    // A search that fills all 1024 entries before the end also stops at another polygon and counts
    // as partial.
    const bool complete = path.polygons.back() == end->Polygon;
    Vec3 finish = end->Position;
    // Measured against the point asked for, not the one it snapped to.
    if (!complete) finish = NearestReached(mesh, to, path.polygons);
    if (!s.StraightPath(start->Position, finish, path.polygons, path.corners)) {
        path.Clear();
        return false;
    }
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return true;
}

std::optional<NavPoint> Navigation::NearestPoint(Vec3 point, float maxDistance, NavAreaMask areas) {
    State& s = Internals();
    if (!(maxDistance >= 0)) return std::nullopt;
    // A distance of 0 still needs a box with some size to search in.
    const float reach = std::max(maxDistance, 0.001f);
    const std::optional<NavSnap> snap = s.Snap(point, Vec3(reach), areas);
    // The search covers a box, whose corners lie farther off than `reach`: for 1 m, about 1.73 m.
    if (!snap || Engine::Distance(snap->Position, point) > reach) return std::nullopt;
    return NavPoint{snap->Position, s.AreaOf(snap->Polygon)};
}

bool Navigation::IsOnMesh(Vec3 point, NavAreaMask areas) {
    State& s = Internals();
    if (!s.Mesh) return false;
    const NavMeshSettings& settings = s.Mesh->Settings();
    const float climb = std::max(settings.MaxClimb, settings.CellHeight);
    // The box is narrow, and a snapped point within 1 cm sideways means that the mesh lies under
    // or over the point.
    const std::optional<NavSnap> snap = s.Snap(point, Vec3(0.05f, climb, 0.05f), areas);
    return snap && Length(Vec2(snap->Position.x - point.x, snap->Position.z - point.z)) < 0.01f &&
           std::abs(snap->Position.y - point.y) <= climb;
}

NavPathSample Navigation::SampleAlongPath(const NavPath& path, float distance, NavAreaMask areas) {
    State& s = Internals();
    // Polygon references mean nothing on another mesh, so such a path yields the empty sample.
    if (path.status == NavPathStatus::Invalid || path.meshSerial != s.MeshSerial || path.corners.empty()) return {};
    return s.WalkAlong(path.corners.front(), path.corners.back(), path.polygons, distance, areas);
}

// The order matters: obstacles ask for their holes, some touched tiles are rebuilt, agents check
// their polygons against the changed tiles, and only then does the crowd move.
void Navigation::AfterFrameHooks() {
    State& s = *state;
    if (!s.Mesh) return;
    for (NavObstacle* obstacle : s.Obstacles) obstacle->Carve();
    if (s.MeshDetail()->RebuildTiles(TileRebuildsPerFrame) > 0) {
        for (NavAgent* agent : s.Agents) agent->Revalidate();
    }
    for (NavAgent* agent : s.Agents) agent->BeforeStep();
    const float delta = Time::Delta();
    // While time stands still the crowd is not stepped, but the agents' own steps still run.
    if (delta > 0) s.Crowd->update(delta, nullptr);
    for (NavAgent* agent : s.Agents) agent->AfterStep(delta);
}

}  // namespace Engine
