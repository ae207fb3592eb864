#include "game/vehicles/drivers/Autopilot.h"

#include <deque>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/character/body/Human.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/startup/GameManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Vehicle {

namespace {

constexpr float KmhPerMetrePerSecond = 3.6f;
constexpr float SlowUpdatePeriod = 0.5f;  ///< Seconds.
constexpr float PathRequestPeriod = 1;    ///< Seconds between destinations sent to the path finder.
constexpr float TankTurnFactor = 2000;
constexpr float RollingLock = 40;      ///< Degrees of wheel steer beyond which a standing car no longer rolls.
constexpr float RoadPointReached = 8;  ///< Metres from a road point of the route at which the next one leads.
constexpr float CornerTurnIn = 12;     ///< Metres from a corner's point at which the car turns into the next street.
constexpr float CornerExit = 8;        ///< Metres into the next street that a turning car heads for.
constexpr float RouteCornerCosine = 0.7f;  ///< Of the turn at a road point that counts as a corner (45 degrees).
constexpr float RouteCornerSpeed = 25;     ///< Kilometres an hour through a corner: tight enough to stay in the street.
constexpr float RouteBraking = 6;          ///< Metres a second squared the car surely manages when slowing for one.
constexpr float TurnRoundBrakingFactor = 2;  ///< Of the turning-round speed above which a car brakes before it turns.
constexpr float TurnRoundKerbMargin = 1.5f;  ///< Metres short of a kerb at which a car turning round changes direction.

float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

void CollisionTrigger::OnCreate() {
    autopilot = FindInParents<Autopilot>();
}

void CollisionTrigger::OnFrame() {
    if (!autopilot) autopilot = FindInParents<Autopilot>();
}

void CollisionTrigger::OnTriggerStay(Collider& other) {
    if (autopilot) autopilot->OnSensorStay(other, SensorType);
}

void Autopilot::OnCreate() {
    waterMask = static_cast<int>(Navigation::AreaBit(Navigation::AreaFromName(WaterAreaName)));
    if (!NavMeshAgent) NavMeshAgent = FindInChildren<NavAgent>(Inactive::Include);
    if (!NavMeshAgent && GameManager::ShowDebugs) Log::Error("NavMeshAgent not found");
    engineAudioSource = Find<AudioSource>();
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
    if (!Triggers) return;
    for (const Ref<CollisionTrigger>& sensor : Triggers->FindAllInChildren<CollisionTrigger>(Inactive::Include)) {
        sensors[static_cast<int>(sensor->SensorType)] = sensor->Find<BoxCollider>();
    }
}

void Autopilot::InitTactic(Tactic kind, RigidBody& body) {
    tactic = kind;
    rootBody = body;
    drivableVehicle = body.Find<DrivableVehicle>();
    steeringWheels = body.FindInChildren<SteeringWheels>(Inactive::Include);
    wheels = body.FindAllInChildren<WheelCollider>(Inactive::Include);
    // A car that was left parked rests on its substrate; an autopilot drives on the wheels.
    if (drivableVehicle) drivableVehicle->ChangeSubstrate(false);
    const Ref<const CarSpecific> car =
        drivableVehicle ? drivableVehicle->VehicleSpecificPrefab.As<const CarSpecific>() : nullptr;
    if (engineAudioSource && car && !car->EngineSounds.empty()) {
        engineAudioSource->SetClip(car->EngineSounds.front());
        engineAudioSource->SetLoops(true);
        engineAudioSource->Play();
    }
    for (const Ref<WheelCollider>& wheel : wheels) wheel->BrakeTorque = 0;
    InitSensors();
    if (NavMeshAgent) {
        NavMeshAgent->GetObject().SetActive(true);
        NavMeshAgent->Warp(GetTransform().Position());
    }
    flags = {};
    isStacked = false;
    stackTimer = 0;
    lastPathTime = -1000;
    roadRoute.clear();
    turnRoundSide = 0;
    turnRoundReversing = false;
    isWorking = true;
}

void Autopilot::InitChase(RigidBody& body) {
    InitTactic(Tactic::Chase, body);
    cruiseVel = drivableVehicle ? drivableVehicle->MaxSpeed : cruiseVel;
    body.SetVelocity(body.GetTransform().Forward() * (std::min(cruiseVel, SpeedLimit) / KmhPerMetrePerSecond));
    m_OnInit.Raise();
}

void Autopilot::InitWaypointTour(std::vector<Ref<Transform>> tour, RigidBody& body) {
    InitTactic(Tactic::WaypointTour, body);
    waypoints = std::move(tour);
    if (waypoints.size() >= 2) {
        float nearest = Infinity;
        for (std::size_t k = 0; k < waypoints.size(); ++k) {
            const float distance = Distance(waypoints[k]->Position(), body.Position());
            if (distance < nearest) {
                nearest = distance;
                waypointIndex = static_cast<int>(k);
            }
        }
        PathDirection(waypoints[waypointIndex]->Position());
    }
    const float maxSpeed = drivableVehicle ? drivableVehicle->MaxSpeed : 100;
    cruiseVel = std::min(maxSpeed * static_cast<float>(Random().Range(20, 70)) * 0.01f, SpeedLimit);
}

void Autopilot::DeInit() {
    if (!isWorking && !rootBody) return;
    isWorking = false;
    if (NavMeshAgent) {
        NavMeshAgent->ResetPath();
        NavMeshAgent->GetObject().SetActive(false);
    }
    speed = stackTimer = exitBlockTime = stackSteerSign = 0;
    isStacked = false;
    turnRoundSide = 0;
    turnRoundReversing = false;
    if (engineAudioSource) {
        engineAudioSource->Stop();
        engineAudioSource->SetClip({});
    }
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (!wheel) continue;
        wheel->BrakeTorque = wheel->MotorTorque = wheel->SteerAngle = 0;
    }
    // Raised while the car is still known, so that what it switched on (the siren, the beacons) goes off with it.
    m_DeInit.Raise();
    target = nullptr;
    waypoints.clear();
    instanceDriver = nullptr;
    drivableVehicle = nullptr;
    rootBody = nullptr;
    wheels.clear();
    steeringWheels = nullptr;
    flags = {};
    DriverExit = DriverWasKilled = false;
}

void Autopilot::InitSensors() {
    const Ref<const VehicleSpecific> tuning = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    const float width = tuning ? tuning->MaxWidth : 2.5f;
    const float height = tuning ? tuning->MaxHeight : 2;
    for (int kind = 0; kind < 5; ++kind) {
        const Ref<BoxCollider>& box = sensors[kind];
        if (!box) continue;
        Vec3 size = box->Size();
        float x = 0;
        switch (static_cast<Sensor>(kind)) {
            case Sensor::Front: size.x = width / 2; break;
            case Sensor::Left: size.x = width / 4, x = -3 * width / 8; break;
            case Sensor::Right: size.x = width / 4, x = 3 * width / 8; break;
            case Sensor::LeftBlocking: x = -(width + size.x) / 2; break;
            case Sensor::RightBlocking: x = (width + size.x) / 2; break;
        }
        size.y = height;
        box->SetSize(size);
        box->SetCenter({x, height / 2, box->Center().z});
    }
    UpdateSensors();
}

// Faster cars look further ahead.
void Autopilot::UpdateSensors() {
    for (int kind = 0; kind < 5; ++kind) {
        const Ref<BoxCollider>& box = sensors[kind];
        if (!box) continue;
        const float length =
            std::min(std::abs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor * SensorsExpanders[kind] +
            SensorsShift[kind];
        Vec3 size = box->Size();
        size.z = std::max(length, 0.01f);
        box->SetSize(size);
        const Vec3 centre = box->Center();
        box->SetCenter({centre.x, centre.y, length / 2});
    }
}

void Autopilot::SlowUpdate() {
    UpdateSensors();
}

void Autopilot::OnSensorStay(Collider& other, Sensor sensorType) {
    if (!isWorking || !rootBody || other.GetTransform().IsWithin(rootBody->GetTransform())) return;
    if (other.IsTrigger() || !SensedLayers.Contains(other.GetObject().Layer())) return;
    if (const Ref<RigidBody> body = other.AttachedBody()) {
        const float d = Distance(body->Position(), rootBody->Position());
        const float pullingAway = Dot(body->Velocity() - rootBody->Velocity(), rootBody->GetTransform().Forward());
        if (pullingAway > 5 - d) return;
    }
    SetSensor(sensorType);
}

void Autopilot::OnFrame() {
    if (!isWorking || !NavMeshAgent || !NavMeshAgent->GetObject().IsActive()) return;
    NavMeshAgent->GetTransform().SetPosition(GetTransform().Position());
}

void Autopilot::OnPhysicsStep() {
    if (!isWorking || !rootBody) return;
    const float dt = Time::Delta();
    if (drivableVehicle && drivableVehicle->DeepInWater) {
        Drowning();
        return;
    }
    slowUpdateProc.ProceedOnPhysicsStep();
    speed = Dot(rootBody->Velocity(), rootBody->GetTransform().Forward());
    if (Length(rootBody->Velocity()) * KmhPerMetrePerSecond < StackVelocity && !isStacked) {
        stackTimer += dt;
        if (stackTimer > StackTimeToAction) isStacked = true;
    }
    if (tactic == Tactic::Chase) {
        ChaseStep(dt);
    } else {
        TourStep(dt);
    }
    if (drivableVehicle) drivableVehicle->ApplyStabilization(dt * StabilizationForce);
    ClearSensors();
}

void Autopilot::Drowning() {
    isWorking = false;
    if (rootBody) rootBody->SetVelocity(Vec3(0));
    BrakeAll();
    if (NavMeshAgent) NavMeshAgent->ResetPath();
}

void Autopilot::BrakeAll() {
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = BrakeTorque;
    }
}

void Autopilot::ProceedSensors(float targetSpeed, float& throttle, float& steer) const {
    throttle = 0;
    if (isStacked) return;
    const auto on = [this](Sensor kind) { return flags[static_cast<int>(kind)]; };
    if (on(Sensor::Front)) targetSpeed = 0.95f * speed * KmhPerMetrePerSecond;
    if (on(Sensor::RightBlocking)) steer = Clamp(steer, -1.0f, 0.0f);
    if (on(Sensor::LeftBlocking)) steer = Clamp(steer, 0.0f, 1.0f);
    if (on(Sensor::Left) && !on(Sensor::RightBlocking)) {
        steer += 0.5f;
    } else if (on(Sensor::Right) && !on(Sensor::LeftBlocking)) {
        steer -= 0.5f;
    }
    throttle = Clamp((targetSpeed - speed * KmhPerMetrePerSecond) / SpeedAccuracy, -1.0f, 1.0f);
    steer = Clamp(steer, -1.0f, 1.0f);
}

void Autopilot::ProceedStack(float dt, float& throttle, float& steer) {
    if (!isStacked) return;
    if (stackTimer > 0) stackTimer -= dt;
    if (stackTimer <= 0) {
        stackTimer = 0;
        isStacked = false;
        stackSteerSign = 0;
        return;
    }
    throttle = -1;
    if (stackSteerSign == 0) stackSteerSign = steer >= 0 ? -1.0f : 1.0f;
    steer = stackSteerSign;
    const float phase = stackTimer - std::trunc(stackTimer / 2);
    if (phase <= 1) {
        throttle = 1;
        steer = -stackSteerSign;
    }
}

void Autopilot::ThrottleFixedUpdate(float throttle, float dt) {
    const bool opposes = speed >= 0 ? throttle < 0 : throttle > 0;
    const float pull = throttle * PullForce * dt * (opposes ? OnBrakeForceMultiplier : 1.0f);
    rootBody->AddRelativeForce(Axis::Forward * pull);
    if (wheels.empty()) return;
    const float torque = dt * throttle * EngineTorque / static_cast<float>(wheels.size());
    for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = torque;
}

void Autopilot::SteeringFixedUpdate(float steer, float dt) {
    const bool tank = drivableVehicle && drivableVehicle->GetVehicleType() == VehicleType::Tank;
    rootBody->AddRelativeTorque(Axis::Up * (Sign(speed) * steer * RotateForce * dt * (tank ? TankTurnFactor : 1.0f)));
    if (!steeringWheels || !drivableVehicle) return;
    const float angle =
        steer * SteerMaxAngle * (1 - std::abs(speed) / (1.2f * drivableVehicle->MaxSpeed / KmhPerMetrePerSecond));
    // At a standstill the full lock holds the car where it stands instead of turning it; it turns round, or backs out
    // of a corner, on a lock it can still roll at.
    const float wheelAngle = Clamp(angle, -RollingLock, RollingLock);
    for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = wheelAngle;
}

Ref<RigidBody> Autopilot::ChaseTarget() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->IsDrivingAVehicle() && interactions->LastDrivableVehicle) {
        return interactions->LastDrivableVehicle->MainRigidbody();
    }
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return nullptr;
    return players->Player->Find<RigidBody>();
}

Vec3 Autopilot::PathDirection(Vec3 aim) {
    if (!NavMeshAgent || !NavMeshAgent->GetObject().IsActive() || !Navigation::Mesh()) return RoadRouteDirection(aim);
    if (Time::Now() - lastPathTime >= PathRequestPeriod) {
        lastPathTime = Time::Now();
        NavMeshAgent->SetDestination(aim);
    }
    return NavMeshAgent->DesiredVelocity();
}

Vec3 Autopilot::RoadRouteDirection(Vec3 aim) {
    if (Time::Now() - lastPathTime >= PathRequestPeriod) {
        lastPathTime = Time::Now();
        PlanRoadRoute(aim);
    }
    const Vec3 at = rootBody->Position();
    const auto corner = [&] {
        return roadRoute.size() > 1 && Dot(Normalized(Flat(roadRoute.front() - at)),
                                           Normalized(Flat(roadRoute[1] - roadRoute.front()))) < RouteCornerCosine;
    };
    for (std::size_t guard = roadRoute.size() + 2; guard > 0 && !roadRoute.empty(); --guard) {
        const float reach = Length(Flat(roadRoute.front() - at));
        if (corner() && reach < CornerTurnIn) {
            // Through a crossroad the car heads a little way into the next street, not at its far end, which would
            // take it across the corner's pavement.
            roadRoute.front() += Normalized(Flat(roadRoute[1] - roadRoute.front())) * CornerExit;
        } else if (reach < RoadPointReached) {
            roadRoute.erase(roadRoute.begin());
        } else {
            break;
        }
    }
    routeSpeedCap = SpeedLimit;
    if (roadRoute.empty()) return Vec3(0);
    const Vec3 toNext = Flat(roadRoute.front() - at);
    // A corner ahead is taken at a corner's speed, and the car starts slowing for it as far ahead as its speed needs.
    if (corner()) {
        const float cornerSpeed = RouteCornerSpeed / KmhPerMetrePerSecond;
        const float braking = std::max(speed * speed - cornerSpeed * cornerSpeed, 0.0f) / (2 * RouteBraking);
        if (Length(toNext) < CornerTurnIn + braking) routeSpeedCap = RouteCornerSpeed;
    }
    return toNext;
}

Vec3 Autopilot::ClosestOnStreets(const Traffic::RoadPoint& point, Vec3 aim) {
    Vec3 closest = point.Point;
    float nearest = Length(Flat(aim - closest));
    for (const Traffic::RoadLink& link : point.RoadLinks) {
        if (!link.Link) continue;
        const Vec3 along = link.Link->Point - point.Point;
        const float length = LengthSquared(Flat(along));
        if (length <= 0) continue;
        const Vec3 onStreet = point.Point + along * Clamp01(Dot(Flat(aim - point.Point), Flat(along)) / length);
        const float distance = Length(Flat(aim - onStreet));
        if (distance < nearest) {
            nearest = distance;
            closest = onStreet;
        }
    }
    return closest;
}

// The fewest segments from the road point nearest the car to the one nearest the aim.
void Autopilot::PlanRoadRoute(Vec3 aim) {
    roadRoute.clear();
    const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
    if (!traffic) return;
    const Ref<Traffic::RoadPoint> start = traffic->FindClosestRoadPointFullSearch(rootBody->Position());
    const Ref<Traffic::RoadPoint> goal = traffic->FindClosestRoadPointFullSearch(aim);
    if (!start || !goal) return;
    // The route ends where the street passes closest to the aim, so that a target standing between two crossroads is
    // reached along the street rather than straight through the block.
    const Vec3 kerbside = ClosestOnStreets(*goal, aim);
    if (start == goal) {
        roadRoute.push_back(kerbside);
        return;
    }
    std::unordered_map<const Traffic::RoadPoint*, const Traffic::RoadPoint*> cameFrom{{start.Get(), nullptr}};
    std::deque<const Traffic::RoadPoint*> open{start.Get()};
    while (!open.empty() && !cameFrom.contains(goal.Get())) {
        const Traffic::RoadPoint* point = open.front();
        open.pop_front();
        for (const Traffic::RoadLink& link : point->RoadLinks) {
            if (link.Link && cameFrom.try_emplace(link.Link.Get(), point).second) open.push_back(link.Link.Get());
        }
    }
    if (!cameFrom.contains(goal.Get())) return;
    std::vector<const Traffic::RoadPoint*> path;
    for (const Traffic::RoadPoint* point = goal.Get(); point; point = cameFrom[point]) path.push_back(point);
    std::reverse(path.begin(), path.end());
    // A car already on the street to the second point, past the nearest, heads on along it; one short of the nearest,
    // say in its lane before a crossroad, still drives up to it first: being a lane aside of the centre line is not
    // being past a crossroad whose next street leads off to that side.
    if (path.size() > 1) {
        const Vec3 from = Flat(rootBody->Position() - path[0]->Point);
        const Vec3 along = Normalized(Flat(path[1]->Point - path[0]->Point));
        const float into = Dot(from, along);
        const float halfWidth = traffic->CalculateSpacerLineWidth(*path[0], *path[1]) +
                                traffic->RoadLineSize * static_cast<float>(std::max(path[0]->LineCount, 1));
        if (into > 0 && Length(from - along * into) < halfWidth) path.erase(path.begin());
    }
    for (const Traffic::RoadPoint* point : path) roadRoute.push_back(point->Point);
    if (Length(Flat(kerbside - goal->Point)) > RoadPointReached) roadRoute.push_back(kerbside);
}

bool Autopilot::CanDropHere() const {
    if (!drivableVehicle || drivableVehicle->DeepInWater) return false;
    if (drivableVehicle->GetVehicleType() == VehicleType::Tank) return false;
    Vec3 offset;
    if (drivableVehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, GetTransform(), offset)) return false;
    if (!NavMeshAgent || !NavMeshAgent->GetObject().IsActive() || !NavMeshAgent->HasPath()) return true;
    // A short path is fine; only water where it ends, or within its first stretch, keeps the crew inside.
    const NavPathSample sample = NavMeshAgent->SampleAlongPath(DropPathCheckDistance);
    return sample.Area < 0 || (Navigation::AreaBit(sample.Area) & static_cast<NavAreaMask>(waterMask)) == 0;
}

void Autopilot::ChaseStep(float dt) {
    target = ChaseTarget();
    if (!target) return;
    RigidBody& body = *rootBody;
    const Transform& frame = body.GetTransform();
    const float d = Length(Flat(target->Position() - body.Position()));
    float throttle = 0, steer = 0;
    if (d < MaxDistanceToDrop && Length(target->Velocity()) * KmhPerMetrePerSecond < MaxTargetVelocityToDrop) {
        steer = frame.DirectionToLocal(target->GetTransform().Forward()).x;
        ProceedSensors(0, throttle, steer);
        if (std::abs(speed) < MaxTargetVelocityToDrop && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            if (CanDropHere()) {
                isWorking = false;
                DropPassangers();
                return;
            }
        }
    } else {
        const Vec3 aim = target->Position() + target->GetTransform().Forward() * TargetForwardShift;
        Vec3 wanted = d > NavigatorToUseDistance ? PathDirection(aim) : Vec3(0);
        if (LengthSquared(Flat(wanted)) < 0.01f) wanted = aim - body.Position();
        const Vec3 local = frame.DirectionToLocal(Normalized(Flat(wanted)));
        steer = local.x;
        float wantedSpeed = d > NavigatorToUseDistance ? std::min(cruiseVel, routeSpeedCap) : cruiseVel;
        if (local.z < 0) {
            steer = Sign(steer);
            wantedSpeed /= 10;
            // A car still much faster than that brakes straight along the street first: locked at speed, it would
            // slide across the pavement instead of turning.
            if (speed * KmhPerMetrePerSecond > TurnRoundBrakingFactor * wantedSpeed) {
                steer = 0;
            } else {
                TurnRound(steer, wantedSpeed);
            }
        } else if (d > NavigatorToUseDistance && local.z < RouteCornerCosine) {
            // Until it heads along its way again, as out of a turn round, the car keeps to a corner's speed: speeding
            // up while still turning swings it wide onto the pavement.
            wantedSpeed = std::min(wantedSpeed, RouteCornerSpeed);
        }
        if (local.z >= 0) turnRoundSide = 0, turnRoundReversing = false;
        if (Length(Flat(aim - body.Position())) < CheckChaseDistance) wantedSpeed = 0;
        ProceedSensors(wantedSpeed, throttle, steer);
        ProceedStack(dt, throttle, steer);
    }
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
    if (exitBlockTime > 0) exitBlockTime -= dt;
}

float Autopilot::BeyondKerb(Vec3 at) const {
    const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
    const Ref<Traffic::RoadPoint> point = traffic ? traffic->FindClosestRoadPointFullSearch(at) : nullptr;
    if (!point) return -Infinity;
    float beyond = Infinity;
    for (const Traffic::RoadLink& link : point->RoadLinks) {
        if (!link.Link) continue;
        const Vec3 along = Flat(link.Link->Point - point->Point);
        const float length = Length(along);
        if (length <= 0) continue;
        const float halfWidth = traffic->CalculateSpacerLineWidth(*point, *link.Link) +
                                traffic->RoadLineSize * static_cast<float>(std::max(point->LineCount, 1));
        const Vec3 from = Flat(at - point->Point);
        const float into = Dot(from, along / length);
        // The street's ground runs on past each end by its half width, filling a crossroad's square.
        if (into < -halfWidth || into > length + halfWidth) continue;
        beyond = std::min(beyond, Length(from - along / length * into) - halfWidth);
    }
    return beyond == Infinity ? -Infinity : beyond;
}

void Autopilot::TurnRound(float& steer, float& wantedSpeed) {
    const Transform& frame = rootBody->GetTransform();
    const Vec3 at = rootBody->Position(), forward = Flat(frame.Forward()), right = Flat(frame.Right());
    const Ref<const VehicleSpecific> tuning = drivableVehicle ? drivableVehicle->VehicleSpecificPrefab : nullptr;
    const float reach = (tuning ? tuning->MaxLength : 4.5f) / 2 + TurnRoundKerbMargin;
    if (turnRoundSide == 0) {
        // Round towards the side with the more room: across the street rather than into the kerb beside it.
        const float leftRoom = -BeyondKerb(at + (forward - right) * reach);
        const float rightRoom = -BeyondKerb(at + (forward + right) * reach);
        turnRoundSide = leftRoom == rightRoom ? steer : (rightRoom > leftRoom ? 1.0f : -1.0f);
        turnRoundReversing = false;
    }
    const float nose = BeyondKerb(at + forward * reach), tail = BeyondKerb(at - forward * reach);
    // A car already across a kerb at both ends, as after a knock, drives on out rather than rocking where it is.
    if (!turnRoundReversing && nose > 0 && tail < 0) {
        turnRoundReversing = true;
    } else if (turnRoundReversing && (tail > 0 || nose < -2 * TurnRoundKerbMargin)) {
        turnRoundReversing = false;
    }
    // Backing up, the opposite lock keeps the car turning the same way round.
    steer = turnRoundReversing ? -turnRoundSide : turnRoundSide;
    if (turnRoundReversing) wantedSpeed = -wantedSpeed;
}

void Autopilot::TourStep(float dt) {
    if (waypoints.empty()) return;
    RigidBody& body = *rootBody;
    if (Distance(body.Position(), waypoints[waypointIndex]->Position()) < CheckDistance) {
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    }
    const Vec3 towards = waypoints[waypointIndex]->Position();
    Vec3 wanted = PathDirection(towards);
    if (LengthSquared(Flat(wanted)) < 0.01f) wanted = towards - body.Position();
    const Vec3 local = body.GetTransform().DirectionToLocal(Normalized(Flat(wanted)));
    float steer = local.z < 0 ? Sign(local.x) : local.x;
    float throttle = 0;
    ProceedSensors(cruiseVel, throttle, steer);
    ProceedStack(dt, throttle, steer);
    ThrottleFixedUpdate(throttle, dt);
    SteeringFixedUpdate(steer, dt);
}

void Autopilot::DropPassangers() {
    // The crew gets out once; a driver killed at the wheel afterwards lets out nobody more.
    if (DriverExit) return;
    isWorking = false;
    DriverExit = true;
    if (rootBody) {
        rootBody->SetVelocity(Vec3(0));
        rootBody->SetAngularVelocity(Vec3(0));
    }
    const Ref<DummyDriver> driver =
        drivableVehicle ? drivableVehicle->FindInChildren<DummyDriver>(Inactive::Include) : nullptr;
    if (driver && driver->HaveDriver()) {
        DriverWasKilled = driver->DriverDead;
        const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance();
        if (DriverWasKilled && traffic) traffic->FreeCopVehicleSlot();
        const Ref<PlayerManager> players = PlayerManager::Instance();
        const Ref<HitEntity> player = players ? players->PlayerAsTarget() : nullptr;
        instanceDriver = driver->InitOutOfVehicle(false, player, false);
        drivableVehicle->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        if (instanceDriver && instanceDriver->StatusNpc) {
            instanceDriver->StatusNpc->DiedEvent.Add(this, &Autopilot::DropedCopKillEvent);
        }
        if (instanceDriver && !DriverWasKilled) {
            PoolManager::Instance().AddBeforeReturnEvent(instanceDriver->GetObject(), [](SceneObject&) {
                if (const Ref<Traffic::TrafficManager> manager = Traffic::TrafficManager::Instance()) {
                    manager->FreeCopVehicleSlot();
                }
            });
        }
        if (instanceDriver) {
            // An officer still climbing out when the car goes back to its pool goes back with it.
            const Ref<Enemy::BaseNPC> crew = instanceDriver;
            const Ref<DrivableVehicle> car = drivableVehicle;
            PoolManager::Instance().AddBeforeReturnEvent(car->GetObject(), [crew, car](SceneObject&) {
                if (crew && car && crew->GetObject().IsActive() && crew->GetTransform().IsWithin(car->GetTransform())) {
                    PoolManager::Instance().ReturnToPool(crew->GetObject());
                }
            });
        }
    }
    // Nobody got out alive to hold the car's police slot, and the autopilot's return frees none after a crew exit:
    // a car whose driver was already thrown out frees it here.
    if (!DriverWasKilled && !instanceDriver) {
        if (const Ref<Traffic::TrafficManager> traffic = Traffic::TrafficManager::Instance()) {
            traffic->FreeCopVehicleSlot();
        }
    }
    BrakeAll();
    if (NavMeshAgent) NavMeshAgent->ResetPath();
}

void Autopilot::DropedCopKillEvent() {
    DriverWasKilled = true;
}

void Autopilot::ChangeDropedCopKillEvent() {
    if (instanceDriver && instanceDriver->StatusNpc) {
        instanceDriver->StatusNpc->DiedEvent.Remove(this, &Autopilot::DropedCopKillEvent);
    }
}

}  // namespace Game::Vehicle
