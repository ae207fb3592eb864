#include "game/vehicles/traffic/TrafficDriver.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/camera/CameraManager.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Traffic {

namespace {

constexpr float KmhPerMetrePerSecond = 3.6f;
constexpr float SlowUpdatePeriod = 0.5f;  ///< Seconds.
constexpr float SpawnGrace = 2;           ///< Seconds a car spawned in view of the active sectors is kept.

float MoveTowards(float value, float goal, float share) {
    return value + (goal - value) * Clamp01(share);
}

/// Metres of road past `laneEnd`, the end of a lane from `from` to `to` running `along`, before the lanes of the
/// crossing street: lanes stop short of a crossroad, leaving the stop line and the crossing for the people on foot.
/// None where the lane ends at its point, as at a bend.
float RoomPastLaneEnd(const TrafficManager& traffic, const RoadPoint& from, const RoadPoint& to, Vec3 laneEnd,
                      Vec3 along) {
    if (!to.IsCrossroad()) return 0;
    const float crossing =
        TrafficManager::CalculateSpacerLineWidth(from, to) + traffic.RoadLineSize * static_cast<float>(to.LineCount);
    return std::max(Dot(Flat(to.Point - laneEnd), Flat(along)) - crossing, 0.0f);
}

}  // namespace

void TrafficDriver::Init(RigidBody& rootBody, const Ref<Transform>& initialPoint, const Ref<RoadPoint>& from,
                         const Ref<RoadPoint>& to, int laneNumber) {
    fromPoint = from;
    toPoint = to;
    line = laneNumber;
    initPoint = from->Point;
    IsControlled = true;
    stayTimeout = 0;
    initTime = Time::Now();
    RootBody = rootBody;
    InitialPoint = initialPoint;
    if (InitialPoint) GetTransform().SetPose(InitialPoint->Position(), InitialPoint->Rotation());
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);

    trigger = Find<BoxCollider>();
    if (trigger) {
        const Vec3 size = trigger->Size();
        trigger->SetCenter({0, size.y * 0.51f, size.z * 0.51f});
    }
    if (const Ref<TrafficManager> traffic = TrafficManager::Instance()) {
        traffic->CalcTargetPoint(*fromPoint, *toPoint, line, startLine, target);
    }

    drivableVehicle = rootBody.Find<Vehicle::DrivableVehicle>();
    const Ref<Transform> lamps = rootBody.GetTransform().FindChild(TailLightsPath);
    tailLights = lamps ? Ref<SceneObject>(lamps->GetObject()) : nullptr;
    steeringWheels = rootBody.FindInChildren<Vehicle::SteeringWheels>(Inactive::Include);
    wheels = rootBody.FindAllInChildren<WheelCollider>(Inactive::Include);
    if (drivableVehicle) {
        // A car the player left rests on its substrate; traffic drives on the wheels.
        drivableVehicle->ChangeSubstrate(false);
        drivableVehicle->ConstraintsSetup(true);
        if (const Ref<const Vehicle::VehicleSpecific> tuning = drivableVehicle->VehicleSpecificPrefab) {
            pullForce = tuning->PullForce;
            engineTorque = tuning->EngineTorque;
            rotateForce = tuning->RotateForce;
            brakeTorque = tuning->BrakeTorque;
            steerMaxAngle = tuning->SteerMaxAngle;
        }
        cruiseVel = std::min(drivableVehicle->MaxSpeed * static_cast<float>(Random().Range(20, 40)) * 0.01f, 100.0f);
    }

    roadBlocked = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    blockingVehicle = nullptr;
    Forget(true);
    accelerationImitation = 1;
    if (IsRoutineRunning(startSpeedRoutine)) StopRoutine(startSpeedRoutine);
    startSpeedRoutine = StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    ClearWheels(0);

    const Ref<const Vehicle::CarSpecific> car =
        drivableVehicle ? drivableVehicle->VehicleSpecificPrefab.As<const Vehicle::CarSpecific>() : nullptr;
    if (EngineAudioSource && car && !car->EngineSounds.empty()) {
        EngineAudioSource->SetClip(car->EngineSounds.front());
        EngineAudioSource->SetLoops(true);
        EngineAudioSource->Play();
    }
}

void TrafficDriver::DeInit() {
    if (!IsControlled && !drivableVehicle) return;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip({});
    }
    IsControlled = false;
    ClearWheels(0);
    ShowBrakeLights(false);
    tailLights = nullptr;
    if (IsRoutineRunning(startSpeedRoutine)) StopRoutine(startSpeedRoutine);
    calculateStartSpeed = false;
    roadBlocked = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    blockingVehicle = nullptr;
    Forget(true);
    drivableVehicle = nullptr;
    RootBody = nullptr;
    wheels.clear();
    steeringWheels = nullptr;
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    ClearWheels(brakeTorque);
}

void TrafficDriver::ClearWheels(float brake) {
    for (const Ref<WheelCollider>& wheel : wheels) {
        if (!wheel) continue;
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = brake;
    }
}

void TrafficDriver::DestroyVehicle() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (traffic && drivableVehicle) traffic->TrafficVehicleOutOfRange(*drivableVehicle, *this);
}

// A car spawned behind another rolls at its speed, one spawned at a red light stands, and any other starts at cruise
// speed.
Routine TrafficDriver::CalculateSpeedForwardVehicles(float calculateTime) {
    calculateStartSpeed = true;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    float left = calculateTime;
    while (left > 0) {
        if (!RootBody) break;
        if (lastVehicle && lastVehicle->MainRigidbody()) {
            const Transform& ahead = lastVehicle->MainRigidbody()->GetTransform();
            if (LengthSquared(ahead.Forward() - RootBody->GetTransform().Forward()) < 1e-10f) {
                RootBody->SetVelocity(lastVehicle->MainRigidbody()->Velocity());
                break;
            }
        }
        if (pseudoObsacleObject) {
            RootBody->SetVelocity(Vec3(0));
            break;
        }
        co_await EndOfFrame();
        left -= Time::Delta();
    }
    if (left <= 0 && RootBody)
        RootBody->SetVelocity(Normalized(target - startLine) * (cruiseVel / KmhPerMetrePerSecond));
    calculateStartSpeed = false;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
}

bool TrafficDriver::Senses(const Collider& other) const {
    const int layer = other.GetObject().Layer();
    if (other.IsTrigger() && layer != PseudoObstacleLayerNumber) return false;
    if (layer == Layer::Terrain || !SensedLayers.Contains(layer)) return false;
    return !RootBody || !other.GetTransform().IsWithin(RootBody->GetTransform());
}

void TrafficDriver::OnTriggerStay(Collider& other) {
    if (!IsControlled || !Senses(other)) return;
    const Ref<Vehicle::DrivableVehicle> vehicle = other.FindInParents<Vehicle::DrivableVehicle>();
    if (vehicle && vehicle == passing) return;
    if (vehicle) {
        blockingVehicle = vehicle;
        Remember(vehicle);
        if (!GivesWay(*vehicle)) return;
    }
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (calculateStartSpeed) {
        lastVehicle = other.FindInParents<Vehicle::DrivableVehicle>();
        pseudoObsacleObject =
            other.GetObject().Layer() == PseudoObstacleLayerNumber ? Ref<SceneObject>(other.GetObject()) : nullptr;
    }
}

void TrafficDriver::Remember(const Ref<Vehicle::DrivableVehicle>& car) {
    const float now = Time::Now();
    for (Sighting& seen : sightings) {
        if (seen.Car == car) {
            seen.SeenAt = now;
            if (!seen.Driver) seen.Driver = car->FindInChildren<TrafficDriver>();
            return;
        }
    }
    Sighting seen{.Car = car, .Driver = car->FindInChildren<TrafficDriver>(), .SeenAt = now};
    if (static_cast<int>(sightings.size()) < MaxSightings) {
        sightings.push_back(std::move(seen));
    } else {
        *std::ranges::min_element(sightings, {}, &Sighting::SeenAt) = std::move(seen);
    }
}

void TrafficDriver::Forget(bool all) {
    const float now = Time::Now();
    std::erase_if(sightings, [&](const Sighting& seen) { return all || !seen.Car || now - seen.SeenAt > LoopMemory; });
    if (!all) return;
    loop.clear();
    goesFirst = false;
    stuckFor = 0;
    makingRoom = false;
    roomWanted = false;
    madeRoomFor = 0;
    roomFor = nullptr;
    heldBackFor = 0;
    passing = nullptr;
    behindAbandoned = 0;
    passingFor = 0;
    backingOff = false;
}

bool TrafficDriver::Sees(const Vehicle::DrivableVehicle& car) const {
    const float now = Time::Now();
    return std::ranges::any_of(
        sightings, [&](const Sighting& seen) { return seen.Car.Get() == &car && now - seen.SeenAt <= LoopMemory; });
}

std::vector<TrafficDriver*> TrafficDriver::WaitingChain(TrafficDriver& start) {
    std::vector<TrafficDriver*> chain{&start};
    for (std::size_t next = 0; next < chain.size(); ++next) {
        for (const Sighting& seen : chain[next]->sightings) {
            TrafficDriver* driver = seen.Driver.Get();
            if (!driver || !driver->IsControlled || !driver->drivableVehicle || !chain[next]->Sees(*seen.Car)) continue;
            if (std::ranges::find(chain, driver) == chain.end()) chain.push_back(driver);
        }
    }
    return chain;
}

// The loop through this driver is every driver that it waits for and that waits, in the end, for it. Each of them
// finds the same loop and agrees on the one that goes first.
void TrafficDriver::UpdateLoop() {
    Forget(false);
    loop.clear();
    goesFirst = false;
    if (sightings.empty()) return;  // A car with a clear box, as most are, waits in no loop.
    for (TrafficDriver* driver : WaitingChain(*this)) {
        if (driver == this) continue;
        const std::vector<TrafficDriver*> back = WaitingChain(*driver);
        if (std::ranges::find(back, this) != back.end()) loop.push_back(driver);
    }
    goesFirst = !loop.empty() &&
                std::ranges::all_of(loop, [this](const Ref<TrafficDriver>& other) { return ComesBefore(*other); });
}

bool TrafficDriver::ComesBefore(const TrafficDriver& other) const {
    if (other.initTime != initTime) return initTime < other.initTime;
    const float mine = RootBody ? RootBody->Position().x : 0;
    const float theirs = other.RootBody ? other.RootBody->Position().x : 0;
    return mine < theirs;
}

bool TrafficDriver::GivesWay(const Vehicle::DrivableVehicle& other) const {
    if (!goesFirst) return true;
    const Ref<TrafficDriver> driver = other.FindInChildren<TrafficDriver>();
    return !driver || std::ranges::find(loop, driver) == loop.end();
}

// A car that has the way over this one, yet stands against it, cannot go on until this one backs off: two turning
// across each other meet nose to nose, and the one that waits rolls back a few metres, as a driver would, while the
// way behind it is clear.
bool TrafficDriver::MakeRoom(float dt) {
    bool wanted = false;
    if (drivableVehicle && madeRoomFor < MakeRoomTime) {
        for (const Sighting& seen : sightings) {
            TrafficDriver* driver = seen.Driver.Get();
            if (driver && driver->IsControlled && Sees(*seen.Car) && driver->StuckFor() > StuckTimeout &&
                driver->Sees(*drivableVehicle)) {
                wanted = true;
                roomFor = driver;
                break;
            }
        }
        // Round a loop the one that goes first may stand against a car that does not see it, crossing its path.
        for (const Ref<TrafficDriver>& driver : loop) {
            if (wanted) break;
            wanted =
                driver && driver->IsControlled && driver->StuckFor() > StuckTimeout && driver->Sees(*drivableVehicle);
            if (wanted) roomFor = driver;
        }
        // The car ahead would back off but for this one close behind it, as the second of a queue that has met a
        // car with the way over it nose to nose: this one backs off first.
        for (const Sighting& seen : sightings) {
            if (wanted) break;
            const TrafficDriver* driver = seen.Driver.Get();
            wanted = driver && driver->IsControlled && driver->roomWanted && !driver->makingRoom && Sees(*seen.Car);
        }
    }
    roomWanted = wanted;
    makingRoom = wanted && ClearBehind();
    if (!makingRoom) return false;
    madeRoomFor += dt;
    Reverse(dt);
    return true;
}

// Having backed away for a car, this one stays back while that car still has it in its box: it would otherwise roll
// forward into the gap as soon as its own box cleared, before the other had gone through, and the two would take
// turns for ever at the same few metres.
bool TrafficDriver::HoldsBack(float dt) {
    if (!roomFor) return false;
    heldBackFor += dt;
    if (!roomFor->IsControlled || !drivableVehicle || !roomFor->Sees(*drivableVehicle) || heldBackFor > HoldBackTime) {
        roomFor = nullptr;
        heldBackFor = 0;
        return false;
    }
    return true;
}

void TrafficDriver::Reverse(float dt, float steering) {
    RigidBody& body = *RootBody;
    speed = Dot(body.Velocity(), body.GetTransform().Forward());
    const float throttle = speed > -MakeRoomSpeed ? -1.0f : 0.0f;
    body.AddRelativeForce(Axis::Forward * (throttle * static_cast<float>(pullForce) * dt));
    if (!wheels.empty()) {
        const float torque = dt * throttle * static_cast<float>(engineTorque) / static_cast<float>(wheels.size());
        for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = torque;
    }
    steer = Clamp(steering, -1.0f, 1.0f);
    if (speed < 0) body.AddRelativeTorque(Axis::Up * (-steer * static_cast<float>(rotateForce) * dt));
    if (steeringWheels) {
        const float angle = steer * static_cast<float>(steerMaxAngle);
        drivableVehicle->SteerStabilization(angle);
        for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = angle;
    }
    ShowBrakeLights(false);
    drivableVehicle->ApplyStabilization(dt * StabilizationForce);
}

bool TrafficDriver::Abandoned(const Vehicle::DrivableVehicle& car) {
    if (car.Controller() || car.FindInChildren<TrafficDriver>() || car.FindInChildren<Vehicle::Autopilot>())
        return false;
    return std::abs(car.Speed()) < StandingSpeed * KmhPerMetrePerSecond;
}

// A car that stands in the lane with nobody at its wheel will not move off, as a driver shot dead there or a car left
// across the street: after a short wait the car behind moves over to the next lane of its way, once that is clear,
// and goes on past it; on a street of one lane each way it waits.
bool TrafficDriver::GetRound(float dt, float backOffSteer) {
    RigidBody& body = *RootBody;
    const float length = drivableVehicle->VehicleSpecificPrefab ? drivableVehicle->VehicleSpecificPrefab->MaxLength : 4;
    if (passing) {
        passingFor += dt;
        const float theirs = passing->VehicleSpecificPrefab ? passing->VehicleSpecificPrefab->MaxLength : 4;
        const float ahead =
            Dot(Flat(passing->GetTransform().Position() - body.Position()), Flat(Normalized(target - startLine)));
        if (!passing->GetObject().IsActive() || ahead < -(length + theirs) * 0.5f || passingFor > PassTimeout) {
            passing = nullptr;
            passingFor = 0;
            backingOff = false;
            return false;
        }
        // Swinging out from close behind, the car may not yet be clear of the other's corner: it backs off again and
        // comes out at a sharper angle, as a driver would, rather than shoulder the other car aside.
        if (!backingOff && !ClearOf(*passing, std::max(std::abs(speed) * PassLookAhead, MinTriggerSize * 0.5f)))
            backingOff = true;
        backingOff = backingOff && ahead < (length + theirs) * 0.5f + PassGap && ClearBehind();
        if (backingOff) Reverse(dt, backOffSteer);
        return backingOff;
    }
    if (!roadBlocked || !blockingVehicle || !Abandoned(*blockingVehicle)) {
        behindAbandoned = 0;
        return false;
    }
    behindAbandoned += dt;
    if (behindAbandoned < PassAfter) return false;
    const int other = ClearLaneBeside(*blockingVehicle);
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (other == 0 && TurnOff()) {
        behindAbandoned = 0;
        blockingVehicle = nullptr;
        roadBlocked = false;
        stayTimeout = 0;
        return false;
    }
    if (other == 0 || !traffic) return false;
    passing = blockingVehicle;
    passingFor = 0;
    behindAbandoned = 0;
    backingOff = true;
    line = other;
    traffic->CalcTargetPoint(*fromPoint, *toPoint, line, startLine, target);
    blockingVehicle = nullptr;
    roadBlocked = false;
    stayTimeout = 0;
    return false;
}

// Across a crossroad there is no lane beside to get round a car left standing in the square, so the car takes
// another of the crossroad's streets, one whose way there is clear, as a driver turns off rather than wait.
bool TrafficDriver::TurnOff() {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (!traffic || !fromPoint || !toPoint || !fromPoint->IsCrossroad()) return false;
    const Transform& frame = RootBody->GetTransform();
    const Vec3 at = Flat(frame.Position()), heading = Flat(frame.Forward());
    // Only while it is still short of its next lane, in or before the square.
    if (Dot(at - Flat(startLine), Flat(Normalized(target - startLine))) > -TurnInDistance) return false;
    const Vec3 square = Flat(fromPoint->Point);
    const float width = drivableVehicle->VehicleSpecificPrefab ? drivableVehicle->VehicleSpecificPrefab->MaxWidth : 2;
    const float reach = width * 0.5f + 0.15f;
    constexpr float Step = 1.5f, BodyHeight = 0.3f, IntoLane = 6;
    const auto clearTo = [&](Vec3 from, Vec3 to) {
        const float length = Distance(from, to);
        const Vec3 along = length > NegligibleLength ? (to - from) / length : Vec3(0);
        for (float on = Step; on <= length; on += Step) {
            for (const Ref<Collider>& collider :
                 Physics::OverlapSphere(from + along * on + Axis::Up * BodyHeight, reach, SensedLayers)) {
                if (collider->IsTrigger() || collider->GetObject().Layer() == Layer::Terrain) continue;
                if (!collider->GetTransform().IsWithin(frame)) return false;
            }
        }
        return true;
    };
    for (const RoadLink& link : fromPoint->RoadLinks) {
        const Ref<RoadPoint> next = link.Link;
        if (!next || next == toPoint || next->LineCount < 1) continue;
        // Not back the way it came.
        if (Dot(Normalized(Flat(next->Point) - square), heading) < -0.7f) continue;
        const int lanes = std::min(fromPoint->LineCount, next->LineCount);
        for (int lane = 1; lane <= lanes; ++lane) {
            Vec3 start, end;
            traffic->CalcTargetPoint(*fromPoint, *next, lane, start, end);
            const Vec3 into = Flat(start) + Flat(Normalized(end - start)) * IntoLane;
            if (!clearTo(at, Flat(start)) || !clearTo(Flat(start), into)) continue;
            toPoint = next;
            line = lane;
            startLine = start;
            target = end;
            return true;
        }
    }
    return false;
}

int TrafficDriver::ClearLaneBeside(const Vehicle::DrivableVehicle& ahead) const {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    if (!traffic || !fromPoint || !toPoint) return 0;
    const int lanes = std::min(fromPoint->LineCount, toPoint->LineCount);
    const Transform& frame = RootBody->GetTransform();
    const float theirs = ahead.VehicleSpecificPrefab ? ahead.VehicleSpecificPrefab->MaxLength : 4;
    const float width = drivableVehicle->VehicleSpecificPrefab ? drivableVehicle->VehicleSpecificPrefab->MaxWidth : 2;
    // The width this car sweeps along the line it keeps, with a hand's breadth to spare.
    const float reach = width * 0.5f + 0.15f;
    constexpr float LookBack = 10, LookPast = 4, Step = 1.5f, BodyHeight = 0.3f;
    // Its own lane first: a car that stands half across the next lane may leave room enough to squeeze by.
    for (const int other : {line, line + 1, line - 1}) {
        if (other < 1 || other > lanes) continue;
        Vec3 from, to;
        traffic->CalcTargetPoint(*fromPoint, *toPoint, other, from, to);
        const Vec3 along = Normalized(to - from);
        const float mine = Dot(frame.Position() - from, along);
        const float past = Dot(ahead.GetTransform().Position() - from, along) + theirs * 0.5f + LookPast;
        // A car standing at the end of its lane, as at a stop line, is got round on the stretch before the
        // crossing street's lanes; any further round it would be over the crossroad.
        if (past > Distance(from, to) + RoomPastLaneEnd(*traffic, *fromPoint, *toPoint, to, along)) continue;
        const PassLine way = PassLineBeside(ahead, from, along);
        if (!way.Fits) continue;
        const Vec3 out = way.Side * way.Out;
        bool clear = true;
        for (float at = mine - LookBack; clear && at <= past; at += Step) {
            for (const Ref<Collider>& collider :
                 Physics::OverlapSphere(from + along * at + out + Axis::Up * BodyHeight, reach, SensedLayers)) {
                if (collider->IsTrigger() || collider->GetObject().Layer() == Layer::Terrain) continue;
                // The line already keeps its margin from the car it gets round.
                if (collider->GetTransform().IsWithin(frame) || collider->GetTransform().IsWithin(ahead.GetTransform()))
                    continue;
                clear = false;
                break;
            }
        }
        if (clear) return other;
    }
    return 0;
}

// The way round keeps clear of the standing car's corners, whichever way it stands, and as far inside the street's
// own half as it can: over the centre line only so far as leaves an oncoming car in the nearer lane room to go by.
TrafficDriver::PassLine TrafficDriver::PassLineBeside(const Vehicle::DrivableVehicle& ahead, Vec3 laneStart,
                                                      Vec3 laneDir) const {
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    const Vec3 from = Flat(laneStart), along = Normalized(Flat(laneDir));
    const Vec3 street = Flat(fromPoint->Point);
    const Vec3 right = Cross(Axis::Up, Normalized(Flat(toPoint->Point) - street));  // From the centre line out.
    const Transform& theirs = ahead.GetTransform();
    const Vec3 middle = Flat(theirs.Position());
    PassLine way;
    way.Side = from + along * Dot(middle - from, along) - middle;  // From its middle out to the lane's line.
    // One standing right on the line is got round on the side away from the centre line.
    way.Side = Length(way.Side) < NegligibleLength ? right : Normalized(way.Side);
    const Ref<const Vehicle::VehicleSpecific> tuning = ahead.VehicleSpecificPrefab;
    const Vec2 half = Vec2(tuning ? tuning->MaxWidth : 2, tuning ? tuning->MaxLength : 4) * 0.5f;
    float overLine = -Infinity;  // How far its corners reach past the lane's line, out the way round.
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner =
                Flat(theirs.Position() + theirs.Right() * (x * half.x) + theirs.Forward() * (z * half.y));
            overLine = std::max(overLine, Dot(corner - from, way.Side));
        }
    }
    const float width = drivableVehicle->VehicleSpecificPrefab ? drivableVehicle->VehicleSpecificPrefab->MaxWidth : 2;
    way.Out = std::max(overLine + width * 0.5f + PassMargin, 0.0f);
    if (!traffic) return way;
    // Where this car's middle may go across the street: its body between the centre line, give or take what an
    // oncoming car leaves, and the edge of the outer lane.
    const float spacer = TrafficManager::CalculateSpacerLineWidth(*fromPoint, *toPoint);
    const int lanes = std::min(fromPoint->LineCount, toPoint->LineCount);
    const float overCentre = spacer + traffic->RoadLineSize * 0.5f - OncomingHalfWidth - PassMargin;
    const float inner = width * 0.5f - overCentre;
    const float outer = spacer + traffic->RoadLineSize * static_cast<float>(lanes) - width * 0.5f;
    const float across = Dot(from - street, right), outwards = Dot(way.Side, right);
    if (std::abs(outwards) < NegligibleLength) return way;
    const float room = std::max(((outwards > 0 ? outer : inner) - across) / outwards, 0.0f);
    way.Fits = way.Out <= room + NegligibleLength;
    way.Out = std::min(way.Out, room);
    return way;
}

// Pulling out round the standing car, the car heads for the line it keeps beside it, a short way ahead, so that it
// swings out before it reaches the other's tail; from close behind it heads for the line at the other's corner.
Vec3 TrafficDriver::PassAim(Vec3 laneDir) const {
    const Vec3 at = Flat(RootBody->Position()), from = Flat(startLine), along = Normalized(Flat(laneDir));
    const PassLine way = PassLineBeside(*passing, startLine, laneDir);
    const Transform& theirs = passing->GetTransform();
    const Ref<const Vehicle::VehicleSpecific> tuning = passing->VehicleSpecificPrefab;
    const Vec2 half = Vec2(tuning ? tuning->MaxWidth : 2, tuning ? tuning->MaxLength : 4) * 0.5f;
    float tail = Infinity;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner =
                Flat(theirs.Position() + theirs.Right() * (x * half.x) + theirs.Forward() * (z * half.y));
            tail = std::min(tail, Dot(corner - at, along));
        }
    }
    // Heading for a point on the line rather than steering a fixed angle out, it comes up to the line without
    // swinging on past it into the oncoming lanes.
    const float ahead = Clamp(tail - PassMargin, PassAimNearest, PassAimAhead);
    const Vec3 goal = from + along * (Dot(at - from, along) + ahead) + way.Side * way.Out;
    return Normalized(goal - at);
}

bool TrafficDriver::ClearOf(const Vehicle::DrivableVehicle& other, float ahead) const {
    const auto footprint = [](const Vehicle::DrivableVehicle& car) {
        const Ref<const Vehicle::VehicleSpecific> tuning = car.VehicleSpecificPrefab;
        return Vec2(tuning ? tuning->MaxWidth : 2, tuning ? tuning->MaxLength : 4) * 0.5f + Vec2(TouchMargin);
    };
    const Transform& mine = RootBody->GetTransform();
    const Transform& theirs = other.GetTransform();
    const Vec2 myHalf = footprint(*drivableVehicle), theirHalf = footprint(other);
    // Either box has a corner inside the other when they overlap side by side or at an angle; this car's is taken
    // `ahead` metres on along its heading.
    const Vec3 on = Flat(mine.Forward()) * ahead;
    const auto inside = [](const Transform& frame, Vec2 half, Vec3 at) {
        const Vec3 local = frame.PointToLocal(at);
        return std::abs(local.x) < half.x && std::abs(local.z) < half.y;
    };
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 myCorner =
                mine.Position() + on + mine.Right() * (x * myHalf.x) + mine.Forward() * (z * myHalf.y);
            if (inside(theirs, theirHalf, Vec3(myCorner.x, theirs.Position().y, myCorner.z))) return false;
            const Vec3 theirCorner =
                theirs.Position() - on + theirs.Right() * (x * theirHalf.x) + theirs.Forward() * (z * theirHalf.y);
            if (inside(mine, myHalf, Vec3(theirCorner.x, mine.Position().y, theirCorner.z))) return false;
        }
    }
    return true;
}

bool TrafficDriver::ClearBehind() const {
    if (!RootBody || !drivableVehicle) return false;
    const Transform& frame = RootBody->GetTransform();
    const float length = drivableVehicle->VehicleSpecificPrefab ? drivableVehicle->VehicleSpecificPrefab->MaxLength : 4;
    const Vec3 behind = frame.Position() - frame.Forward() * (length * 0.5f + 1.5f) + Axis::Up * 0.8f;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(behind, 1.2f, SensedLayers)) {
        if (collider->IsTrigger() || collider->GetObject().Layer() == Layer::Terrain) continue;
        if (!collider->GetTransform().IsWithin(frame)) return false;
    }
    return true;
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    float wanted = cruiseVel;
    if (toPoint && RootBody && Distance(RootBody->Position(), toPoint->Point) < SpeedLimitDistance) {
        wanted = std::min(wanted, toPoint->SpeedLimit);
    }
    return wanted / KmhPerMetrePerSecond;
}

void TrafficDriver::OnFrame() {
    const float dt = Time::Delta();
    if (IsControlled && drivableVehicle && drivableVehicle->OnGround) {
        Klaxon(dt);
        if (stayTimeout < 0) {
            stayTimeout = 0;
            roadBlocked = false;
            blockingVehicle = nullptr;
            madeRoomFor = 0;
        } else if (stayTimeout > 0) {
            stayTimeout -= dt;
        }
        if (HoldsBack(dt)) roadBlocked = true;
        UpdateLoop();
        if (RootBody) Drive(dt);
    }
    if (IsControlled) slowUpdateProc.Advance(dt);
}

void TrafficDriver::Klaxon(float dt) {
    if (!roadBlocked) {
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= dt;
    if (klaxonTimeout >= 0) return;
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(GetTransform().Position(), TypeOfSound::Klaxon);
    }
    klaxonTimeout = Random().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

void TrafficDriver::Drive(float dt) {
    RigidBody& body = *RootBody;
    const Transform& frame = body.GetTransform();
    const Ref<TrafficManager> traffic = TrafficManager::Instance();
    // A car getting round another keeps to the line of its lane until it is by, though that takes it past the
    // lane's end; then it takes its next lane from there.
    const bool overEnd = Dot(body.Position() - target, target - startLine) > 0;
    if (traffic && !passing && (overEnd || Distance(body.Position(), target) < TargetReachedDistance)) {
        TrafficManager::GetNextRoute(fromPoint, toPoint, line);
        traffic->CalcTargetPoint(*fromPoint, *toPoint, line, startLine, target);
    }

    const Vec3 laneDir = Normalized(target - startLine);
    // Across a crossroad the car heads for the start of its next lane before its end, so that a turn follows the
    // corner instead of cutting over the pavement towards a point far down the next street.
    const bool beforeLane = Dot(body.Position() - startLine, laneDir) < -TurnInDistance;
    const Vec3 toTarget = (beforeLane ? startLine : target) - body.Position();
    Vec3 aim = Normalized(toTarget);
    float alignment = Dot(aim, frame.Forward());
    // Nearing a turn, the car slows for the way the next lane goes, so that it takes the corner in the road.
    if (beforeLane && Length(toTarget) < TurnSlowingDistance) {
        alignment = std::min(alignment, std::max(Dot(laneDir, frame.Forward()), TurnSpeedShare));
    }
    const float roadLineSize = traffic ? traffic->RoadLineSize : 3;
    // Measured across the ground: the lane lies half a metre above the road, where the car's origin never is.
    if (TrafficManager::DistanceFromLane(Flat(body.Position()), Flat(startLine), Flat(target)) >
        roadLineSize * LineFollowAccuracy) {
        // Off the lane line: the sideways part of the aim counts four times, and the car slows to find it again.
        const Vec3 normal = Cross(laneDir, Axis::Up);
        aim = Normalized(aim + normal * ReturnToLineSpeed * Dot(normal, aim));
        alignment *= 0.5f;
    }

    // Backing off before it pulls out round a standing car, the car turns its nose the way it will go.
    float backOffSteer = 0;
    if (passing && !beforeLane) {
        const Vec3 out = PassAim(laneDir);
        backOffSteer = -Normalized(frame.DirectionToLocal(out)).x;
        if (!backingOff) {
            aim = out;
            alignment = Dot(aim, frame.Forward());
        }
    }
    if (GetRound(dt, backOffSteer)) return;
    if (!roadBlocked) roomWanted = false;
    if (roadBlocked && MakeRoom(dt)) return;
    speed = Dot(body.Velocity(), frame.Forward());
    const float wanted = CalcCurrentCruiseVel();
    stuckFor = !roadBlocked && wanted > 0 && std::abs(speed) < StandingSpeed ? stuckFor + dt : 0;
    const float desired = wanted * std::max(std::abs(alignment), MinSpeedValue);
    const float throttle = std::abs(desired - speed) > SpeedAccuracy ? (desired > speed ? 1.0f : -1.0f) : 0.0f;
    // A standing car counts as moving forward, so pulling back from rest is braking too.
    const bool braking = throttle != 0 && (speed >= 0 ? throttle < 0 : throttle > 0);

    accelerationImitation = wanted == 0 ? 0 : MoveTowards(accelerationImitation, 1, dt * AccelerationImitationRate);
    onBrakeForceMultiplier =
        braking ? MoveTowards(onBrakeForceMultiplier, OnBrakeForceMultiplier, dt * OnBrakeForceRate) : 0;
    ProceedEnginePitchSound(dt);
    ShowBrakeLights(braking || (wanted == 0 && std::abs(speed) < StandingSpeed));

    const float pull = braking ? onBrakeForceMultiplier : accelerationImitation;
    body.AddRelativeForce(Axis::Forward * (throttle * static_cast<float>(pullForce) * dt * pull));
    if (!wheels.empty()) {
        const float torque = accelerationImitation * dt * throttle * static_cast<float>(engineTorque) /
                             static_cast<float>(wheels.size());
        for (const Ref<WheelCollider>& wheel : wheels) wheel->MotorTorque = torque;
    }

    steer = Normalized(frame.DirectionToLocal(aim)).x;
    LookAlong(aim);
    const float sign = speed >= 0 ? 1.0f : -1.0f;
    body.AddRelativeTorque(Axis::Up * (sign * steer * static_cast<float>(rotateForce) * dt));
    if (steeringWheels && drivableVehicle) {
        const float factor =
            1 - std::abs(speed) / (CollideTriggerSpeedCoef * drivableVehicle->MaxSpeed / KmhPerMetrePerSecond);
        const float angle = steer * static_cast<float>(steerMaxAngle) * factor;
        drivableVehicle->SteerStabilization(angle);
        for (const Ref<WheelCollider>& wheel : steeringWheels->Wheels) wheel->SteerAngle = angle;
    }
    if (drivableVehicle) drivableVehicle->ApplyStabilization(dt * StabilizationForce);
}

// The sensing box turns with the way the car steers, as far as its wheels lock. Through a turn it looks over the path
// the car is about to sweep, so that a neighbour taking the other turn from the next lane is seen before the two meet
// side by side, where a box fixed ahead of the bonnet never reaches, and one of them waits.
void TrafficDriver::LookAlong(Vec3 aim) {
    if (!InitialPoint || !RootBody) return;
    const float lock = static_cast<float>(steerMaxAngle);
    const float yaw = Clamp(SignedAngle(Flat(RootBody->GetTransform().Forward()), Flat(aim), Axis::Up), -lock, lock);
    GetTransform().SetRotation(InitialPoint->Rotation() * AngleAxis(yaw, Axis::Up));
}

void TrafficDriver::ShowBrakeLights(bool on) {
    if (tailLights && tailLights->IsActive() != on) tailLights->SetActive(on);
}

void TrafficDriver::ProceedEnginePitchSound(float dt) {
    if (!EngineAudioSource) return;
    const float goal = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    EngineAudioSource->SetPitch(MoveTowards(EngineAudioSource->Pitch(), goal, dt));
}

void TrafficDriver::SlowUpdate() {
    if (trigger) {
        Vec3 size = trigger->Size();
        size.z = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        trigger->SetSize(size);
        const Vec3 centre = trigger->Center();
        trigger->SetCenter({centre.x, centre.y, size.z / 2});
    }
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors || !RootBody) return;
    const Vec3 at = RootBody->Position();
    if (sectors->IsInActiveSector(at)) return;
    if (Time::Now() - initTime <= SpawnGrace && sectors->IsInActiveSector(initPoint)) return;
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (camera && camera->IsInCameraFrustrum(at)) return;
    DestroyVehicle();
}

}  // namespace Game::Traffic
