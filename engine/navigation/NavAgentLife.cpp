#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationDetail.h"

// The agent's life in the crowd: joining it, following its object, and each step.

namespace Engine {

namespace {

/// Below this speed, in metres a second, a moving object keeps its heading.
constexpr float TurningSpeed = 0.1f;
/// Metres across that an object may stray from where its agent can follow it along the mesh before the agent is
/// placed anew, as after a jump or a teleport.
constexpr float FollowReach = 1;

float AcrossDistance(Vec3 a, Vec3 b) {
    return Length(Vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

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
                      .Filter = navigation.CrowdFilterFor(Areas),
                      .Avoiding = CrowdAgent()->nneis > 0};
    if (wanted == plan->LastSent) return;
    dtCrowdAgentParams params{};
    params.radius = wanted.Radius;
    params.height = wanted.Height;
    params.maxAcceleration = wanted.Acceleration;
    params.maxSpeed = wanted.Speed;
    params.collisionQueryRange = wanted.Radius * 12;
    params.pathOptimizationRange = wanted.Radius * 30;
    params.separationWeight = 2;
    // Avoidance also shies from the mesh's edges, which already keep the radius from walls: alone it would only make
    // agents slow down towards walls and stop short of destinations near them. So it runs only among neighbours.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | (wanted.Avoiding ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(wanted.Filter);
    navigation.Crowd->updateAgentParameters(plan->CrowdIndex, &params);
    plan->LastSent = wanted;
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

void NavAgent::Follow(Vec3 position) {
    Navigation::State& navigation = Navigation::Internals();
    dtCrowdAgent& agent = *navigation.Crowd->getEditableAgent(plan->CrowdIndex);
    if (agent.state == DT_CROWDAGENT_STATE_WALKING && AcrossDistance(position, NavVec(agent.npos)) <= FollowReach) {
        const dtQueryFilter* filter = navigation.Crowd->getFilter(agent.params.queryFilterType);
        const bool moved = agent.corridor.movePosition(&position.x, navigation.MeshDetail()->Query.get(), filter);
        if (moved && AcrossDistance(NavVec(agent.corridor.getPos()), position) <= FollowReach) {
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
    const Vec3 velocity = NavVec(agent->vel);
    if (TurnsObject && Length(Flat(velocity)) > TurningSpeed) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(Flat(velocity)), AngularSpeed * deltaTime));
    }
    const Vec3 position = NavVec(agent->npos);
    if (!plan->WroteObject || !Approximately(position, transform.Position())) transform.SetPosition(position);
    plan->Written = transform.Position();
    plan->WroteObject = true;
}

}  // namespace Engine
