#pragma once

#include <vector>

#include "engine/scene/LayerMask.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicles/traffic/RoadPoint.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class RigidBody;
class WheelCollider;
}  // namespace Engine

namespace Game::Vehicle {
class DrivableVehicle;
class SteeringWheels;
}  // namespace Game::Vehicle

namespace Game::Traffic {

/// The pooled brain of a citizen's car. It pushes the car's body along a lane of the road graph with forces and
/// torques, takes a next segment at each lane's end, keeps to the speed limits near the points, stops while anything
/// is in the box it senses ahead (cars, people, the stop bars of red lights), hoots while it waits, and hands the car
/// back to its pool once the car is out of the active sectors and out of view.
class TrafficDriver : public Component, public IInitable {
public:
    static constexpr float StabilizationForce = 1000000;
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;       ///< Share of a lane's width the car may stray unsteered.
    static constexpr float SpeedAccuracy = 0.1f;            ///< Metres a second of speed left unchased.
    static constexpr float MinSpeedValue = 0.2f;            ///< Share of the cruise speed kept while facing away.
    static constexpr float StayTimeout = 0.3f;              ///< Seconds the car stays blocked after the last contact.
    static constexpr float CollideTriggerSpeedCoef = 1.2f;  ///< Seconds of travel the sensing box reaches ahead.
    static constexpr float MinTriggerSize = 2;              ///< Metres of the shortest sensing box.
    static constexpr float KlaxonTimeoutMin = 3, KlaxonTimeoutMax = 15;  ///< Seconds between hoots.
    static constexpr float SpeedLimitDistance = 30;                      ///< Metres before a point its limit holds.
    static constexpr float SpeedLimit = 100;                             ///< Kilometres an hour.
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float OnBrakeForceRate = 3;              ///< Per second.
    static constexpr float AccelerationImitationRate = 0.4f;  ///< Per second.
    static constexpr float MinPitch = 0.35f, MaxPitch = 1.1f;
    static constexpr float CalculateStartSpeedTime = 1;   ///< Seconds.
    static constexpr float TargetReachedDistance = 3;     ///< Metres from a lane's end at which the next one is taken.
    static constexpr float TurnSlowingDistance = 10;      ///< Metres before a turning lane's start that the car slows.
    static constexpr float TurnSpeedShare = 0.5f;         ///< Of the wanted speed, kept through a right-angle turn.
    static constexpr float TurnInDistance = 4;            ///< Metres short of a lane's start where the car turns in.
    static constexpr int PseudoObstacleLayerNumber = 16;  ///< "TrafficPseudoObstacles", the stop bars.
    static constexpr std::string_view TailLightsPath = "Lights/TailLights";  ///< Under the car's root.
    static constexpr float StandingSpeed = 0.5f;  ///< Metres a second below which a waiting car shows its brake lamps.
    static constexpr float StuckTimeout = 1;      ///< Seconds a car free to go may stand before it counts as stuck.
    static constexpr float MakeRoomSpeed = 2;     ///< Metres a second of a car backing away to let another by.
    static constexpr float MakeRoomTime = 3;      ///< Seconds at most that it backs away at a time.
    static constexpr float HoldBackTime = 10;     ///< Seconds at most that it then stays back for the other.
    static constexpr int MaxSightings = 8;        ///< Cars remembered in the sensing box at once.
    /// Seconds a car seen in the sensing box counts as seen, so that a loop of waiting cars holds while the boxes of
    /// standing cars flicker on the edge of a bonnet.
    static constexpr float LoopMemory = 1;
    static constexpr float PassAfter = 3;          ///< Seconds behind a car nobody drives before pulling round it.
    static constexpr float PassGap = 3;            ///< Metres from its tail that a car backs off to before pulling out.
    static constexpr float PassAimAhead = 6;       ///< Metres down the other lane that a car aims while pulling out.
    static constexpr float PassTimeout = 12;       ///< Seconds at most that getting round one car takes.
    static constexpr float PassMargin = 0.5f;      ///< Metres the way round a standing car keeps clear of it.
    static constexpr float PassAimNearest = 2;     ///< Metres ahead, at least, that a car aims while pulling out.
    static constexpr float OncomingHalfWidth = 1;  ///< Half the width of the widest car in an oncoming lane, metres.
    static constexpr float TouchMargin = 0.1f;     ///< Metres round each car's footprint that counts as touching.
    static constexpr float PassLookAhead = 0.6f;   ///< Seconds of travel checked clear of it while pulling out.

    Ref<RigidBody> RootBody;
    Ref<Transform> InitialPoint;  ///< The car's traffic driver seat.
    Ref<AudioSource> EngineAudioSource;
    bool IsControlled = true;
    LayerMask SensedLayers;

    /// Starts driving the car from `fromPoint` towards `toPoint` on lane `line` (from 1).
    void Init(RigidBody& rootBody, const Ref<Transform>& initialPoint, const Ref<RoadPoint>& fromPoint,
              const Ref<RoadPoint>& toPoint, int line);
    void Init() override {}
    /// Back to its pool: silent and no longer driving. A second call does nothing.
    void DeInit() override;
    /// Stops driving and holds the car on its brakes.
    void DisableControll();
    /// The car is returned to its pool.
    void DestroyVehicle();
    /// The wanted speed, in metres a second.
    float CalcCurrentCruiseVel() const;

    bool RoadBlocked() const { return roadBlocked; }
    /// The car of another lane driver that is in the sensing box now, if any.
    Ref<Vehicle::DrivableVehicle> BlockingVehicle() const { return blockingVehicle; }
    /// This car was in the sensing box within the last `LoopMemory`.
    bool Sees(const Vehicle::DrivableVehicle& car) const;
    /// Free to go but standing, as when the car it has the way over stands across its path: seconds so far.
    float StuckFor() const { return stuckFor; }
    /// Backing away to let a stuck car by.
    bool MakingRoom() const { return makingRoom; }
    /// The car that stands in this one's lane with nobody at its wheel and that it is getting round, if any.
    const Ref<Vehicle::DrivableVehicle>& Passing() const { return passing; }
    float CruiseVel() const { return cruiseVel; }  ///< Kilometres an hour.
    const Ref<RoadPoint>& FromPoint() const { return fromPoint; }
    const Ref<RoadPoint>& ToPoint() const { return toPoint; }
    int Line() const { return line; }
    Vec3 StartLine() const { return startLine; }
    Vec3 Target() const { return target; }

private:
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    void Drive(float dt);
    void Klaxon(float dt);
    void ProceedEnginePitchSound(float dt);
    void SlowUpdate();
    void ClearWheels(float brake);
    void ShowBrakeLights(bool on);
    /// Turns the sensing box towards `aim`, the way the car steers.
    void LookAlong(Vec3 aim);
    Routine CalculateSpeedForwardVehicles(float calculateTime);
    bool Senses(const Collider& other) const;
    /// Cars that wait for one another round a loop, as two turning through a crossroad or four crossing it can:
    /// the one of the loop that came first goes on, and the others wait for it.
    bool GivesWay(const Vehicle::DrivableVehicle& other) const;
    /// `start` and every lane driver it waits for, directly or through others.
    static std::vector<TrafficDriver*> WaitingChain(TrafficDriver& start);
    /// Which of two drivers in a loop goes first: the one that came first.
    bool ComesBefore(const TrafficDriver& other) const;
    void Remember(const Ref<Vehicle::DrivableVehicle>& car);
    /// Drops the sightings older than `LoopMemory`, or everything this driver knows of the cars about it.
    void Forget(bool all);
    /// Backs away from a car that has the way over this one but stands stuck against it, while the way behind is
    /// clear; answers whether it does.
    bool MakeRoom(float dt);
    bool ClearBehind() const;
    /// Stays back for the car it backed away for, while that car still has it in its box; answers whether it does.
    bool HoldsBack(float dt);
    /// The line a car keeps beside a standing one it gets round: `Side` is the way out from the lane's line, `Out`
    /// how far; `Fits` when its body keeps inside its own half of the street, or as near the centre line as leaves an
    /// oncoming car room, with `Out` held to that where it does not.
    struct PassLine {
        Vec3 Side;
        float Out = 0;
        bool Fits = true;
    };
    PassLine PassLineBeside(const Vehicle::DrivableVehicle& ahead, Vec3 laneStart, Vec3 laneDir) const;
    /// Where a car getting round `passing` heads for, as a unit direction across the ground.
    Vec3 PassAim(Vec3 laneDir) const;
    /// Neither car's footprint, this one's taken `ahead` metres on along its heading, reaches into the other's.
    bool ClearOf(const Vehicle::DrivableVehicle& other, float ahead) const;
    /// Rolls back at `MakeRoomSpeed`, straight or with the wheels at `steering` (-1..1).
    void Reverse(float dt, float steering = 0);
    /// Nobody drives the car and it stands: a driver killed at the wheel, or a car left in the street.
    static bool Abandoned(const Vehicle::DrivableVehicle& car);
    /// Behind a car that stands for good, goes by it on its own lane or the next of the same way once that is clear,
    /// backing off first when too close to swing out; answers whether it is backing off.
    /// `backOffSteer` is the steering that turns its nose out while it backs off.
    bool GetRound(float dt, float backOffSteer);
    /// In a crossroad, takes another of its streets whose way from here is clear; answers whether it did.
    bool TurnOff();
    /// The lane of this way, its own or the next, whose stretch beside `ahead` and back past this car is clear, or 0.
    int ClearLaneBeside(const Vehicle::DrivableVehicle& ahead) const;

    void UpdateLoop();

    struct Sighting {
        Ref<Vehicle::DrivableVehicle> Car;
        Ref<TrafficDriver> Driver;  ///< Its lane driver, none for any other car.
        float SeenAt = 0;           ///< Game time.
    };

    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;  ///< Degrees.
    Ref<RoadPoint> fromPoint, toPoint;
    Vec3 startLine, target;
    int line = 1;
    float cruiseVel = 20;  ///< Kilometres an hour.
    Ref<Vehicle::DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<Vehicle::SteeringWheels> steeringWheels;
    float speed = 0;        ///< Metres a second along the car's forward axis.
    float stayTimeout = 0;  ///< Seconds left in the blocked state.
    SlowUpdateProc slowUpdateProc;
    Ref<BoxCollider> trigger;
    float klaxonTimeout = KlaxonTimeoutMin;
    float initTime = 0;  ///< Game time at `Init`.
    Vec3 initPoint;
    bool roadBlocked = false;
    float accelerationImitation = 1;  ///< 0..1, the engine's pull ramping up again after a stop.
    float steer = 0;                  ///< -1..1.
    Ref<Vehicle::DrivableVehicle> lastVehicle;
    Ref<SceneObject> pseudoObsacleObject;
    Ref<Vehicle::DrivableVehicle> blockingVehicle;
    std::vector<Sighting> sightings;       ///< Cars in the sensing box of late, the newest sighting of each.
    std::vector<Ref<TrafficDriver>> loop;  ///< The drivers that wait round a loop through this one, if any.
    bool goesFirst = false;                ///< This one goes on past the others of its loop.
    float stuckFor = 0;
    bool makingRoom = false;
    bool roomWanted = false;     ///< It would back away, whether or not the way behind it is clear.
    float madeRoomFor = 0;       ///< Seconds backed away in this wait, up to `MakeRoomTime`.
    Ref<TrafficDriver> roomFor;  ///< The car it backed away for, until that one has gone.
    float heldBackFor = 0;       ///< Seconds it has stayed back for it.
    Ref<Vehicle::DrivableVehicle> passing;
    float behindAbandoned = 0;  ///< Seconds blocked by a car that nobody drives.
    float passingFor = 0;
    bool backingOff = false;      ///< Rolling back from the car it is about to get round.
    Ref<SceneObject> tailLights;  ///< The car's brake lamps, lit while it brakes or waits.
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = OnBrakeForceMultiplier;
    RoutineId startSpeedRoutine{};
};

}  // namespace Game::Traffic
