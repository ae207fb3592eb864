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

void NavCrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

Navigation::State::State() {
    AreaCosts.fill(1);
}
Navigation::State::~State() = default;

NavMesh::Detail* Navigation::State::MeshDetail() const {
    return Mesh ? &Mesh->Internals() : nullptr;
}

void Navigation::State::Configure(dtQueryFilter& filter, NavAreaMask areas) const {
    filter.setIncludeFlags(static_cast<unsigned short>(areas & 0xffff));
    filter.setExcludeFlags(0);
    for (int area = 0; area < MaxAreas; ++area) filter.setAreaCost(area, AreaCosts[area]);
}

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

void Navigation::State::StartCrowd() {
    Crowd.reset(dtAllocCrowd());
    if (!Crowd || !Crowd->init(CrowdCapacity, MaxAgentRadius, MeshDetail()->Mesh.get())) {
        throw std::runtime_error("The navigation crowd could not start");
    }
    // A middling quality of avoidance: agents seldom crowd together here, and each sample costs time.
    dtObstacleAvoidanceParams avoidance = *Crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    Crowd->setObstacleAvoidanceParams(0, &avoidance);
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
    if (dtStatusFailed(status) || snap.Polygon == 0) return std::nullopt;
    return snap;
}

bool Navigation::State::StraightPath(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons,
                                     std::vector<Vec3>& corners, int options) {
    corners.clear();
    const NavMesh::Detail* mesh = MeshDetail();
    if (!mesh || polygons.empty()) return false;
    if (!std::ranges::all_of(polygons, [&](NavPolyRef ref) { return mesh->Mesh->isValidPolyRef(ref); })) return false;
    int count = 0;
    const dtStatus status = mesh->Query->findStraightPath(
        &start.x, &end.x, polygons.data(), static_cast<int>(polygons.size()), Scratch.Points.data(),
        Scratch.PointFlags.data(), Scratch.PointPolygons.data(), &count, NavScratch::MaxPoints, options);
    if (dtStatusFailed(status) || count == 0) return false;
    for (int i = 0; i < count; ++i)
        corners.emplace_back(Scratch.Points[3 * i], Scratch.Points[3 * i + 1], Scratch.Points[3 * i + 2]);
    return true;
}

int Navigation::State::AreaOf(NavPolyRef polygon) const {
    unsigned char area = 0;
    if (!Mesh || dtStatusFailed(MeshDetail()->Mesh->getPolyArea(polygon, &area))) return -1;
    return area;
}

NavPathSample Navigation::State::WalkAlong(Vec3 start, Vec3 end, std::span<const NavPolyRef> polygons, float distance,
                                           NavAreaMask areas) {
    NavPathSample sample{.Position = start};
    if (!StraightPath(start, end, polygons, Corners, DT_STRAIGHTPATH_AREA_CROSSINGS)) return sample;
    // Each point carries the polygon that the path enters there, so each leg lies in a single area.
    sample.Area = AreaOf(Scratch.PointPolygons[0]);
    const auto allowed = [&](int area) { return (AreaBit(area) & areas) != 0; };
    if (distance <= 0) {
        sample.StoppedShort = !allowed(sample.Area);
        return sample;
    }
    for (std::size_t i = 0; i + 1 < Corners.size(); ++i) {
        sample.Position = Corners[i];
        sample.Area = AreaOf(Scratch.PointPolygons[i]);
        if (!allowed(sample.Area)) return sample;
        const float leg = Engine::Distance(Corners[i], Corners[i + 1]);
        if (sample.Distance + leg >= distance) {
            sample.Position =
                LerpUnclamped(Corners[i], Corners[i + 1], leg > 0 ? (distance - sample.Distance) / leg : 0);
            sample.Distance = distance;
            sample.StoppedShort = false;
            return sample;
        }
        sample.Distance += leg;
    }
    sample.Position = Corners.back();
    sample.Area = AreaOf(polygons.back());
    return sample;
}

namespace {

/// The search behind a partial path ends where its estimate looked best, which is not always the reachable place
/// nearest to the target. Its nodes still hold every polygon it reached: the path is led to the nearest of those.
Vec3 NearestReached(const NavMesh::Detail& mesh, Vec3 target, std::vector<NavPolyRef>& polygons) {
    dtNodePool& nodes = *mesh.Query->getNodePool();
    const dtNode* best = nullptr;
    Vec3 nearest;
    mesh.Query->closestPointOnPoly(polygons.back(), &target.x, &nearest.x, nullptr);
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
    if (mesh) s.AdoptAreaNames(mesh->AreaNames());
    for (NavAgent* agent : s.Agents) agent->Unplace();
    for (NavObstacle* obstacle : s.Obstacles) obstacle->Forget();
    s.Crowd.reset();
    s.CrowdFilters.clear();
    s.Mesh = std::move(mesh);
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
    return area >= 0 && area < State::MaxAreas ? Internals().AreaCosts[area] : 1;
}

void Navigation::SetAreaCost(int area, float cost) {
    if (area < 0 || area >= State::MaxAreas) throw std::out_of_range(fmt::format("No navigation area {}", area));
    if (!(cost >= 1)) throw std::invalid_argument("A navigation area costs at least 1 a metre");
    State& s = Internals();
    s.AreaCosts[area] = cost;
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
    const bool complete = path.polygons.back() == end->Polygon;
    Vec3 finish = end->Position;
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
    const float reach = std::max(maxDistance, 0.001f);
    const std::optional<NavSnap> snap = s.Snap(point, Vec3(reach), areas);
    if (!snap || Engine::Distance(snap->Position, point) > reach) return std::nullopt;
    return NavPoint{snap->Position, s.AreaOf(snap->Polygon)};
}

bool Navigation::IsOnMesh(Vec3 point, NavAreaMask areas) {
    State& s = Internals();
    if (!s.Mesh) return false;
    const NavMeshSettings& settings = s.Mesh->Settings();
    const float climb = std::max(settings.MaxClimb, settings.CellHeight);
    const std::optional<NavSnap> snap = s.Snap(point, Vec3(0.05f, climb, 0.05f), areas);
    return snap && Length(Vec2(snap->Position.x - point.x, snap->Position.z - point.z)) < 0.01f &&
           std::abs(snap->Position.y - point.y) <= climb;
}

NavPathSample Navigation::SampleAlongPath(const NavPath& path, float distance, NavAreaMask areas) {
    State& s = Internals();
    if (path.status == NavPathStatus::Invalid || path.meshSerial != s.MeshSerial || path.corners.empty()) return {};
    return s.WalkAlong(path.corners.front(), path.corners.back(), path.polygons, distance, areas);
}

void Navigation::AfterFrameHooks() {
    State& s = *state;
    if (!s.Mesh) return;
    for (NavObstacle* obstacle : s.Obstacles) obstacle->Carve();
    if (s.MeshDetail()->RebuildTiles(TileRebuildsPerFrame) > 0) {
        for (NavAgent* agent : s.Agents) agent->Revalidate();
    }
    for (NavAgent* agent : s.Agents) agent->BeforeStep();
    const float delta = Time::Delta();
    if (delta > 0) s.Crowd->update(delta, nullptr);
    for (NavAgent* agent : s.Agents) agent->AfterStep(delta);
}

}  // namespace Engine
