#include "engine/navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavigationDetail.h"

namespace Engine {

namespace {

/// Below this speed, in metres a second, a moving object keeps its heading.
constexpr float TurningSpeed = 0.1f;
/// Metres across that an object may stray from where its agent can follow it along the mesh before the agent is
/// placed anew, as after a jump or a teleport.
constexpr float FollowReach = 1;
/// A new destination this near the old one, in metres, moves the end of the path instead of planning anew.
constexpr float AdjustReach = 2;

Vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}
float AcrossDistance(Vec3 a, Vec3 b) {
    return Length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

const dtCrowdAgent* NavAgent::CrowdAgent() const {
    if (plan->CrowdIndex < 0) return nullptr;
    return Navigation::Internals().Crowd->getAgent(plan->CrowdIndex);
}

void NavAgent::OnEnable() {
    Navigation::Internals().Agents.push_back(this);
    plan->Registered = true;
    Place();
}

void NavAgent::OnDisable() {
    if (!plan->Registered) return;
    Unplace();
    std::erase(Navigation::Internals().Agents, this);
    *plan = {};
}

void NavAgent::Place() {
    Navigation::State& navigation = Navigation::Internals();
    if (!navigation.Crowd || plan->CrowdIndex >= 0) return;
    const std::optional<NavSnap> snap = navigation.Snap(GetTransform().Position(), Navigation::SnapReach, Areas);
    if (!snap) return;
    dtCrowdAgentParams params{};
    params.radius = Radius;  // SendSettings fills in the rest before the first step.
    params.height = Height;
    params.queryFilterType = static_cast<unsigned char>(navigation.CrowdFilterFor(Areas));
    const int index = navigation.Crowd->addAgent(&snap->Position.x, &params);
    if (index < 0) {
        if (!std::exchange(plan->ToldCrowdFull, true)) Log::Error("{}: no room for another navigation agent", Path());
        return;
    }
    plan->CrowdIndex = index;
    plan->LastSent = {};
    SendSettings();
    if (plan->HasDestination) PlanAgain();
}

void NavAgent::PlanAgain() {
    // The destination's polygon may have been rebuilt, carved away or replaced with the whole mesh.
    const std::optional<NavSnap> snap = Navigation::Internals().Snap(plan->Destination, Navigation::SnapReach, Areas);
    if (!snap) return;
    plan->Destination = snap->Position;
    plan->DestinationPolygon = snap->Polygon;
    RequestPath();
}

void NavAgent::Unplace() {
    Navigation::State& navigation = Navigation::Internals();
    if (plan->CrowdIndex >= 0 && navigation.Crowd) navigation.Crowd->removeAgent(plan->CrowdIndex);
    plan->CrowdIndex = -1;
}

void NavAgent::SendSettings() {
    Navigation::State& navigation = Navigation::Internals();
    const Sent wanted{.Speed = stopped ? 0 : ArrivalSpeed(),
                      .Acceleration = std::max(Acceleration, 0.0f),
                      .Radius = Clamp(Radius, 0.01f, Navigation::State::MaxAgentRadius),
                      .Height = std::max(Height, 0.01f),
                      .Filter = navigation.CrowdFilterFor(Areas)};
    if (wanted == plan->LastSent) return;
    dtCrowdAgentParams params{};
    params.radius = wanted.Radius;
    params.height = wanted.Height;
    params.maxAcceleration = wanted.Acceleration;
    params.maxSpeed = wanted.Speed;
    params.collisionQueryRange = wanted.Radius * 12;
    params.pathOptimizationRange = wanted.Radius * 30;
    params.separationWeight = 2;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                         DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(wanted.Filter);
    navigation.Crowd->updateAgentParameters(plan->CrowdIndex, &params);
    plan->LastSent = wanted;
}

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
    const bool following = plan->HasDestination && agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                           agent.corridor.getLastPoly() == agent.targetRef;
    if (following && Distance(snap->Position, plan->Destination) < NegligibleLength) return true;
    plan->Destination = snap->Position;
    plan->DestinationPolygon = snap->Polygon;
    plan->HasDestination = true;
    // A destination that creeps along, as when chasing, slides the end of the path over the mesh; planning anew every
    // frame would never let a long plan finish.
    if (following && Distance(snap->Position, ToVec(agent.targetPos)) < AdjustReach) {
        dtNavMeshQuery* query = navigation.MeshDetail()->Query.get();
        const dtQueryFilter* filter = navigation.Crowd->getFilter(agent.params.queryFilterType);
        if (agent.corridor.moveTargetPosition(&snap->Position.x, query, filter) &&
            Distance(ToVec(agent.corridor.getTarget()), snap->Position) < 0.01f) {
            dtVcopy(agent.targetPos, agent.corridor.getTarget());
            agent.targetRef = agent.corridor.getLastPoly();
            agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                        DT_CROWDAGENT_MAX_CORNERS, query, filter);
            return true;
        }
    }
    return RequestPath();
}

Vec3 NavAgent::Destination() const {
    return plan->HasDestination ? plan->Destination : Position();
}

void NavAgent::ResetPath() {
    plan->HasDestination = false;
    plan->PartialPath = false;
    if (plan->CrowdIndex < 0) return;
    Navigation::State& navigation = Navigation::Internals();
    navigation.Crowd->resetMoveTarget(plan->CrowdIndex);
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    agent.corridor.reset(agent.corridor.getFirstPoly(), agent.npos);
    agent.ncorners = 0;
}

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
    if (start == path.polygons.end()) {
        RequestPath();
        return false;
    }
    agent.corridor.setCorridor(&plan->Destination.x, &*start, static_cast<int>(path.polygons.end() - start));
    agent.targetRef = plan->DestinationPolygon;
    dtVcopy(agent.targetPos, &plan->Destination.x);
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetReplan = false;
    agent.targetReplanTime = 0;
    agent.targetPathqRef = DT_PATHQ_INVALID;
    agent.boundary.reset();
    agent.ncorners = agent.corridor.findCorners(agent.cornerVerts, agent.cornerFlags, agent.cornerPolys,
                                                DT_CROWDAGENT_MAX_CORNERS, navigation.MeshDetail()->Query.get(),
                                                navigation.Crowd->getFilter(agent.params.queryFilterType));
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

float NavAgent::CornerDistance(bool& reachesEnd) const {
    const dtCrowdAgent& agent = *CrowdAgent();
    float distance = 0;
    Vec3 from = ToVec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const Vec3 corner = ToVec(&agent.cornerVerts[3 * i]);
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
    std::vector<Vec3>& corners = Navigation::Internals().Corners;
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    if (!Navigation::Internals().StraightPath(ToVec(agent.npos), ToVec(agent.corridor.getTarget()), polygons,
                                              corners)) {
        return nearby;
    }
    float distance = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) distance += Engine::Distance(corners[i - 1], corners[i]);
    return distance;
}

float NavAgent::ArrivalSpeed() const {
    const float speed = std::max(Speed, 0.0f), braking = std::max(Acceleration, 0.01f);
    if (StoppingDistance <= 0 || !HasPath()) return speed;
    // Slow down in time to come to rest at the stopping distance, as braking at full strength would.
    const float brakingDistance = speed * speed / (2 * braking);
    bool reachesEnd = false;
    const float nearby = CornerDistance(reachesEnd);
    if (nearby > StoppingDistance + brakingDistance) return speed;
    const float remaining = reachesEnd ? nearby : RemainingDistance();
    return std::min(speed, std::sqrt(2 * braking * std::max(remaining - StoppingDistance, 0.0f)));
}

std::vector<Vec3> NavAgent::PathCorners() const {
    std::vector<Vec3> corners;
    if (!HasPath()) return corners;
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    Navigation::Internals().StraightPath(ToVec(agent.npos), ToVec(agent.corridor.getTarget()), polygons, corners);
    return corners;
}

NavPathSample NavAgent::SampleAlongPath(float distance, NavAreaMask areas) const {
    if (!HasPath()) return {.Position = Position()};
    const dtCrowdAgent& agent = *CrowdAgent();
    const std::span<const NavPolyRef> polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    return Navigation::Internals().WalkAlong(ToVec(agent.npos), ToVec(agent.corridor.getTarget()), polygons, distance,
                                             areas);
}

Vec3 NavAgent::SteeringTarget() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return HasPath() && agent->ncorners > 0 ? ToVec(agent->cornerVerts) : Position();
}

Vec3 NavAgent::DesiredVelocity() const {
    return HasPath() ? ToVec(CrowdAgent()->nvel) : Vec3();
}

Vec3 NavAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent ? ToVec(agent->vel) : Vec3();
}

Vec3 NavAgent::Position() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent ? ToVec(agent->npos) : GetTransform().Position();
}

bool NavAgent::IsOnMesh() const {
    const dtCrowdAgent* agent = CrowdAgent();
    return agent && agent->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavAgent::Warp(Vec3 position) {
    Navigation::State& navigation = Navigation::Internals();
    if (!plan->Registered || !navigation.Crowd) return false;
    const std::optional<NavSnap> snap = navigation.Snap(position, Navigation::SnapReach, Areas);
    if (!snap) return false;
    Unplace();
    GetTransform().SetPosition(snap->Position);
    plan->Written = GetTransform().Position();
    plan->WroteObject = true;
    Place();
    return true;
}

void NavAgent::Follow(Vec3 position) {
    Navigation::State& navigation = Navigation::Internals();
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    if (agent.state == DT_CROWDAGENT_STATE_WALKING && AcrossDistance(position, ToVec(agent.npos)) <= FollowReach) {
        const dtQueryFilter* filter = navigation.Crowd->getFilter(agent.params.queryFilterType);
        const bool moved = agent.corridor.movePosition(&position.x, navigation.MeshDetail()->Query.get(), filter);
        if (moved && AcrossDistance(ToVec(agent.corridor.getPos()), position) <= FollowReach) {
            dtVcopy(agent.npos, agent.corridor.getPos());
            return;
        }
    }
    // The object jumped, or went where the corridor cannot follow: start again from where it is.
    Unplace();
    Place();
}

void NavAgent::Revalidate() {
    if (plan->CrowdIndex < 0 || !plan->HasDestination) return;
    Navigation::State& navigation = Navigation::Internals();
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    const dtQueryFilter* filter = navigation.Crowd->getFilter(agent.params.queryFilterType);
    dtNavMeshQuery* query = navigation.MeshDetail()->Query.get();
    // Rebuilt tiles renumber their polygons, which leaves the path stale.
    if (agent.corridor.isValid(agent.corridor.getPathCount(), query, filter) &&
        query->isValidPolyRef(plan->DestinationPolygon, filter)) {
        return;
    }
    PlanAgain();
}

void NavAgent::BeforeStep() {
    if (plan->CrowdIndex < 0) Place();
    if (plan->CrowdIndex < 0) return;
    if (CrowdAgent()->state != DT_CROWDAGENT_STATE_WALKING) {
        Unplace();
        Place();
        if (plan->CrowdIndex < 0) return;
    }
    const Vec3 position = GetTransform().Position();
    const bool movedByOthers =
        !MovesObject || !plan->WroteObject || Distance(position, plan->Written) > NegligibleLength;
    if (movedByOthers) Follow(position);
    if (plan->CrowdIndex >= 0) SendSettings();
}

void NavAgent::AfterStep(float deltaTime) {
    const dtCrowdAgent* agent = CrowdAgent();
    if (!agent) return;
    Transform& transform = GetTransform();
    if (!MovesObject) {
        // The plan was made from the object's place; the crowd's own step of it is not taken.
        Follow(transform.Position());
        return;
    }
    const Vec3 velocity = ToVec(agent->vel);
    if (TurnsObject && Length(Flat(velocity)) > TurningSpeed) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(Flat(velocity)), AngularSpeed * deltaTime));
    }
    const Vec3 position = ToVec(agent->npos);
    if (!plan->WroteObject || !Approximately(position, transform.Position())) transform.SetPosition(position);
    plan->Written = transform.Position();
    plan->WroteObject = true;
}

}  // namespace Engine
