#pragma once

#include <array>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class NavAgent;
class RigidBody;
class WheelCollider;
}  // namespace Engine

namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Traffic {
class RoadPoint;
}

namespace Game::Vehicle {

class Autopilot;
class DrivableVehicle;
class SteeringWheels;

/// One of the boxes around an autopilot's car; it tells the autopilot of every body that stays in it.
class CollisionTrigger final : public Component {
public:
    enum class Sensor { Front = 0, Right = 1, Left = 2, RightBlocking = 3, LeftBlocking = 4 };

    Sensor SensorType = Sensor::Front;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    Ref<Autopilot> autopilot;
};

/// The pooled brain of a police car. It ignores the road graph: it chases the player, heading for a point ahead of him
/// when close and following the path finder when far, or it tours a loop of waypoints. Five boxes around the car make
/// it brake and swerve; a stuck car backs off and turns; a car deep in water gives up. When the chased target stands
/// still near it, the car stops and lets its crew out to fight.
class Autopilot : public Component, public IInitable {
public:
    enum class Tactic { Chase = 0, WaypointTour = 1 };
    using Sensor = CollisionTrigger::Sensor;

    static constexpr std::string_view WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;  ///< Degrees.
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float CheckDistance = 10;           ///< Metres from a waypoint at which the next is taken.
    static constexpr float SpeedLimit = 100;             ///< Kilometres an hour.
    static constexpr float SpeedAccuracy = 5;            ///< Kilometres an hour of speed error for full throttle.
    static constexpr float CheckChaseDistance = 2;       ///< Metres from the aim at which the car stops.
    static constexpr float NavigatorToUseDistance = 30;  ///< Metres beyond which the path finder leads.
    static constexpr float TargetForwardShift = 5;       ///< Metres ahead of the target that the car aims at.
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50;       ///< Metres a second.
    static constexpr float StackVelocity = 3;            ///< Kilometres an hour below which a car may be stuck.
    static constexpr float StackTimeToAction = 3;        ///< Seconds.
    static constexpr float MaxTargetVelocityToDrop = 5;  ///< Kilometres an hour.
    static constexpr float ExitBlockedCheckFreq = 2;     ///< Seconds between crew-exit attempts.
    static constexpr float DropPathCheckDistance = 50;   ///< Metres of path ahead that must be dry for the crew.
    static constexpr std::array<float, 5> SensorsExpanders{2, 1, 1, 1, 1};
    static constexpr std::array<float, 5> SensorsShift{0, 0, 0, 3, 3};

    Ref<SceneObject> Triggers;  ///< Its children carry the five sensors.
    Ref<NavAgent> NavMeshAgent;
    LayerMask DropPassengersBlockingLayer;
    LayerMask SensedLayers = LayerMask::All();  ///< What the five sensors react to; set on the template.
    bool DriverExit = false;
    bool DriverWasKilled = false;
    float MaxDistanceToDrop = 20;  ///< Metres, across the ground, to the target within which the crew may get out.
    Signal<> m_OnInit;             ///< Raised when a chase starts.
    Signal<> m_DeInit;

    void InitChase(RigidBody& body);
    void InitWaypointTour(std::vector<Ref<Transform>> waypoints, RigidBody& body);
    void Init() override {}
    /// Back to its pool. A second call does nothing.
    void DeInit() override;
    void OnSensorStay(Collider& other, Sensor sensorType);

    Ref<DrivableVehicle> Vehicle() const { return drivableVehicle; }
    Ref<RigidBody> Root() const { return rootBody; }
    bool IsWorking() const { return isWorking; }
    bool IsStacked() const { return isStacked; }
    Ref<Enemy::BaseNPC> InstanceDriver() const { return instanceDriver; }

    virtual void DropPassangers();
    virtual void DropedCopKillEvent();
    virtual void ChangeDropedCopKillEvent();

    /// The common reflexes: brake for what is ahead, swerve from what is beside. Speeds in kilometres an hour.
    void ProceedSensors(float targetSpeed, float& throttle, float& steer) const;
    /// The way out when stuck: back off with one lock, then forward with the other.
    void ProceedStack(float dt, float& throttle, float& steer);
    /// Sets a sensor's flag for this step, as a contact would.
    void SetSensor(Sensor sensorType) { flags[static_cast<int>(sensorType)] = true; }
    /// The flags last one step: each step sees the contacts of the one before.
    void ClearSensors() { flags = {}; }
    /// Forward speed in metres a second, as the latest step measured it.
    float Speed() const { return speed; }
    void SetSpeed(float metresPerSecond) { speed = metresPerSecond; }
    /// Marks the car as stuck, with `seconds` of the way out ahead of it.
    void SetStuck(float seconds) {
        isStacked = true;
        stackTimer = seconds;
    }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void InitTactic(Tactic kind, RigidBody& body);
    void InitSensors();
    void UpdateSensors();
    void SlowUpdate();
    void Drowning();
    void ChaseStep(float dt);
    void TourStep(float dt);
    void ThrottleFixedUpdate(float throttle, float dt);
    void SteeringFixedUpdate(float steer, float dt);
    bool CanDropHere() const;
    void BrakeAll();
    /// The way the path finder leads to `aim`, asked at most once a second; zero when it knows none. Without a
    /// navigation mesh the road graph serves as the map: the car follows the streets to the point nearest the aim.
    Vec3 PathDirection(Vec3 aim);
    Vec3 RoadRouteDirection(Vec3 aim);
    void PlanRoadRoute(Vec3 aim);
    /// The point of the streets leaving `point` that lies nearest the aim.
    static Vec3 ClosestOnStreets(const Traffic::RoadPoint& point, Vec3 aim);
    Ref<RigidBody> ChaseTarget() const;
    /// Metres by which `at` lies beyond the kerb of the street nearest to it; negative inside the street.
    float BeyondKerb(Vec3 at) const;
    /// Turning round where the street is narrower than the car's turning circle: forward on one lock until the nose
    /// nears a kerb, back on the other until the tail does, as often as it takes.
    void TurnRound(float& steer, float& wantedSpeed);

    std::vector<Ref<Transform>> waypoints;
    int waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    Ref<RigidBody> target;
    int waterMask = 0;
    Ref<DrivableVehicle> drivableVehicle;
    std::vector<Ref<WheelCollider>> wheels;
    Ref<SteeringWheels> steeringWheels;
    Ref<RigidBody> rootBody;
    Ref<AudioSource> engineAudioSource;
    Ref<Enemy::BaseNPC> instanceDriver;
    float speed = 0;  ///< Metres a second along the car's forward axis.
    SlowUpdateProc slowUpdateProc;
    float cruiseVel = 20;  ///< Kilometres an hour.
    std::array<bool, 5> flags{};
    float stackTimer = 0;
    bool isStacked = false;
    float stackSteerSign = 0;
    bool isWorking = false;
    float exitBlockTime = 0;
    float lastPathTime = -1000;  ///< Game time the path finder was last sent.
    std::array<Ref<BoxCollider>, 5> sensors;
    std::vector<Vec3> roadRoute;       ///< Road points still ahead on the way to the aim, nearest first.
    float routeSpeedCap = SpeedLimit;  ///< Kilometres an hour the road route allows just now.
    std::size_t deathHandler = 0;
    float turnRoundSide = 0;          ///< The lock a car turning round turns on going forward; 0 while it is not.
    bool turnRoundReversing = false;  ///< A car turning round is backing up.
};

}  // namespace Game::Vehicle
