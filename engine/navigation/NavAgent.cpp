/*
 * Steers one agent through its slot in the Detour crowd and answers questions about its path. The
 * wanted destination lives in `plan`, so it outlasts leaving the crowd, while the corridor,
 * corners and velocities are read from the crowd's agent. SetDestination snaps the target to the
 * mesh, then either slides the end of the present corridor or asks the crowd for a new plan;
 * SetPath installs a corridor planned earlier. The path queries go through HasPath first, which
 * also assures them of a crowd agent.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavigationDetail.h"

namespace Engine {

namespace {

/// A new destination this near the old one, in metres, moves the end of the path instead of planning anew.
constexpr float AdjustReach = 2;

}  // namespace

const dtCrowdAgent* NavAgent::CrowdAgent() const {
    if (plan->CrowdIndex < 0) return nullptr;
    return Navigation::Internals().Crowd->getAgent(plan->CrowdIndex);
}

// Needs a valid crowd slot, and the destination and its polygon already stored in `plan`. The flag
// is cleared because it describes a path handed in by SetPath, which this request replaces.
bool NavAgent::RequestPath() {
    plan->PartialPath = false;
    return Navigation::Internals().Crowd->requestMoveTarget(plan->CrowdIndex, plan->DestinationPolygon,
                                                            &plan->Destination.x);
}

bool NavAgent::SetDestination(Vec3 target) {
    Navigation::State& navigation = Navigation::Internals();
    if (plan->CrowdIndex < 0) return false;
    const std::optional<NavSnap> snap = navigation.Snap(target, Navigation::SnapReach, Areas);
    if (!snap) return false;
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    // True only when a finished plan leads all the way to the target's polygon. A corridor that
    // ends elsewhere has no end worth sliding, so it is planned anew.
    const bool following = plan->HasDestination && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                           agent.corridor.getLastPoly() == agent.targetRef;
    // Has to come before the new destination is stored, or the distance would be zero each time.
    if (following && Distance(snap->Position, plan->Destination) < NegligibleLength) return true;
    plan->Destination = snap->Position;
    plan->DestinationPolygon = snap->Polygon;
    plan->HasDestination = true;
    // A destination that creeps along, as when chasing, slides the end of the path over the mesh; planning anew every
    // frame would never let a long plan finish.
    if (following && Distance(snap->Position, NavVec(agent.targetPos)) < AdjustReach) {
        dtNavMeshQuery* query = navigation.MeshDetail()->Query.get();
        const dtQueryFilter* filter = navigation.Crowd->getFilter(agent.params.queryFilterType);
        // The end slides along the surface and may catch on an edge of the mesh. Unless it arrives
        // within a centimetre, control falls through to a full plan for the destination stored
        // above.
        if (agent.corridor.moveTargetPosition(&snap->Position.x, query, filter) &&
            Distance(NavVec(agent.corridor.getTarget()), snap->Position) < 0.01f) {
            // The crowd's target must match the corridor's new end, or the next call would no
            // longer count as following.
            dtVcopy(agent.targetPos, agent.corridor.getTarget());
            agent.targetRef = agent.corridor.getLastPoly();
            // Refreshed at once, so that steering and distances asked for before the next crowd
            // step already see the moved end.
            agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                        DT_CROWDAGENT_MAX_CORNERS, query, filter);
            plan->PartialPath = false;
            return true;
        }
    }
    return RequestPath();
}

Vec3 NavAgent::Destination() const {
    return plan->HasDestination ? plan->Destination : Position();
}

// The plan is cleared even off the mesh, since Place would otherwise set out for the old
// destination on joining the crowd again.
void NavAgent::ResetPath() {
    plan->HasDestination = false;
    plan->PartialPath = false;
    if (plan->CrowdIndex < 0) return;
    Navigation::State& navigation = Navigation::Internals();
    navigation.Crowd->resetMoveTarget(plan->CrowdIndex);
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    // Resetting the target leaves the corridor as it was, so it is cut back to the polygon under
    // the agent.
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    agent.ncorners = 0;
}

// The first check refuses the path and leaves the agent as it was. The second comes after the
// destination has been replaced, so there a false result still sends the agent to the path's end
// by a new plan.
bool NavAgent::SetPath(const NavPath& path) {
    Navigation::State& navigation = Navigation::Internals();
    if (plan->CrowdIndex < 0 || path.status == NavPathStatus::Invalid || path.meshSerial != navigation.MeshSerial ||
        path.polygons.empty()) {
        return false;
    }
    plan->Destination = path.corners.back();
    plan->DestinationPolygon = path.polygons.back();
    plan->HasDestination = true;
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    const auto start = std::ranges::find(path.polygons, agent.corridor.getFirstPoly());
    const dtNavMesh& mesh = *navigation.MeshDetail()->Mesh;
    // A polygon reference goes stale when its tile is rebuilt, so each one is checked before the
    // corridor takes it.
    const bool fresh = std::ranges::all_of(path.polygons, [&](NavPolyRef ref) { return mesh.isValidPolyRef(ref); });
    if (start == path.polygons.end() || !fresh) {
        RequestPath();
        return false;
    }
    // Drops the polygons already behind the agent: with a path of A, B, C and the agent on B, the
    // corridor gets the two from B on.
    agent.corridor.setCorridor(&plan->Destination.x, &*start, static_cast<int>(path.polygons.end() - start));
    agent.targetRef = plan->DestinationPolygon;
    dtVcopy(agent.targetPos, &plan->Destination.x);
    // Presents the corridor to the crowd as a finished plan, with no replanning due and no queued
    // request left to answer.
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0;
    agent.targetPathqRef = DT_PATHQ_INVALID;
    // Forgets the nearby walls gathered earlier, so that the crowd collects them again.
    agent.boundary.reset();
    agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                DT_CROWDAGENT_MAX_CORNERS, navigation.MeshDetail()->Query.get(),
                                                navigation.Crowd->getFilter(agent.params.queryFilterType));
    // The target is the path's own last polygon, so PathStatus could not tell from the corridor
    // that the path stops short.
    plan->PartialPath = path.status == NavPathStatus::Partial;
    return true;
}

bool NavAgent::CalculatePath(Vec3 target, NavPath& path) const {
    if (!IsOnMesh()) {
        path.Clear();
        return false;
    }
    return Navigation::CalculatePath(Position(), target, path, Areas);
}

bool NavAgent::HasPath() const {
    const dtCrowdAgent* agent = CrowdAgent();
    if (!agent || !plan->HasDestination) return false;
    switch (agent->targetState) {
        case DT_CROWDAGENT_TARGET_VALID:
        case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
        // While the full plan waits, the agent already walks a quick first corridor, so HasPath
        // and IsPathPending can both be true.
        case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: return true;
        // Until the first plan arrives the corridor holds only the agent's own polygon.
        case DT_CROWDAGENT_TARGET_REQUESTING: return agent->corridor.getPathCount() > 1 || agent->ncorners > 0;
        default: return false;
    }
}

bool NavAgent::IsPathPending() const {
    const dtCrowdAgent* agent = CrowdAgent();
    if (!agent || !plan->HasDestination) return false;
    return agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavPathStatus NavAgent::PathStatus() const {
    if (!HasPath()) return NavPathStatus::Invalid;
    const dtCrowdAgent& agent = *CrowdAgent();
    const bool reaches = agent.corridor.getLastPoly() == agent.targetRef && !IsPathPending();
    return reaches && !plan->PartialPath ? NavPathStatus::Complete : NavPathStatus::Partial;
}

// Needs a crowd agent. Adds up only the few corners the crowd keeps ahead of the agent: from (0,
// 0, 0) by (3, 0, 0) to (3, 0, 4) is 3 + 4 = 7. `reachesEnd` tells whether that is the whole way
// or just its beginning.
float NavAgent::CornerDistance(bool& reachesEnd) const {
    const dtCrowdAgent& agent = *CrowdAgent();
    float distance = 0;
    Vec3 from = NavVec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = NavVec(&agent.cornerVerts[3 * i]);
        distance += Engine::Distance(from, corner);
        from = corner;
    }
    // No corners are left once the agent stands at the end.
    reachesEnd = agent.ncorners == 0 || (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return distance;
}

float NavAgent::RemainingDistance() const {
    if (!HasPath()) return 0;
    bool reachesEnd = false;
    const float nearby = CornerDistance(reachesEnd);
    if (reachesEnd) return nearby;
    // A buffer shared through the navigation state, overwritten by each use; only the sum leaves
    // this method.
    std::vector<Vec3>& corners = Navigation::Internals().Corners;
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    if (!Navigation::Internals().StraightPath(NavVec(agent.npos), NavVec(agent.corridor.getTarget()), polygons,
                                              corners)) {
        // Without a full path the nearby corners still give a distance, though a short one.
        return nearby;
    }
    float distance = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) distance += Engine::Distance(corners[i - 1], corners[i]);
    return distance;
}

std::vector<Vec3> NavAgent::PathCorners() const {
    std::vector<Vec3> corners;
    if (!HasPath()) return corners;
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    Navigation::Internals().StraightPath(NavVec(agent.npos), NavVec(agent.corridor.getTarget()), polygons, corners);
    return corners;
}

NavPathSample NavAgent::SampleAlongPath(float distance, NavAreaMask areas) const {
    if (!HasPath()) return {.Position = Position()};
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    return Navigation::Internals().WalkAlong(NavVec(agent.npos), NavVec(agent.corridor.getTarget()), polygons, distance,
                                             areas);
}

Vec3 NavAgent::SteeringTarget() const {
    const dtCrowdAgent* agent = CrowdAgent();
    // HasPath is false without an agent, so testing it first guards the pointer. The first three
    // floats of `cornerVerts` are the next corner.
    return HasPath() && agent->ncorners > 0 ? NavVec(agent->cornerVerts) : Position();
}

Vec3 NavAgent::DesiredVelocity() const {
    // `nvel` is the velocity after avoidance has adjusted it.
    return HasPath() ? NavVec(CrowdAgent()->nvel) : Vec3();
}

// Does not ask for a path, as an agent that has lost its path may still be braking.
Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent ? NavVec(agent->vel) : Vec3();
}

Vec3 NavAgent::Position() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent ? NavVec(agent->npos) : GetTransform().Position();
}

bool NavAgent::IsOnMesh() const {
    const dtCrowdAgent* agent = CrowdAgent();
    // Being in the crowd is not enough: an agent crossing an off-mesh connection has another
    // state.
    return agent && agent->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavAgent::Warp(Vec3 position) {
    Navigation::State& navigation = Navigation::Internals();
    if (!plan->Registered || !navigation.Crowd) return false;
    const std::optional<NavSnap> snap = navigation.Snap(position, Navigation::SnapReach, Areas);
    // Nothing has been touched yet, so a failed snap leaves agent and object in place.
    if (!snap) return false;
    Unplace();
    // Must come before Place, which reads the object's position to find where to join the crowd
    // and then plans again to any destination.
    GetTransform().SetPosition(snap->Position);
    // Read back from the transform and marked as the agent's own write, so that BeforeStep does
    // not take the warp for a move made by others.
    plan->Written = GetTransform().Position();
    plan->WroteObject = true;
    Place();
    return true;
}

}  // namespace Engine
