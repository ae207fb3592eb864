#pragma once

#include <cstdint>
#include <vector>

#include "engine/navigation/NavPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"

struct dtCrowdAgent;

namespace Engine {

/// Walks its object over the navigation mesh to a destination, keeping clear of other agents. An agent that does not
/// move its object only plans: it follows the object's transform and offers a steering target and a desired velocity
/// for whatever moves the object. Agents move after the frame hooks, in game time.
class NavAgent final : public Component {
public:
    float Speed = 3.5f;               ///< Metres a second at most.
    float Acceleration = 8;           ///< Metres a second squared, for speeding up and for braking.
    float AngularSpeed = 360;         ///< Degrees a second at which a moving object turns to face where it goes.
    float StoppingDistance = 0;       ///< Metres short of the destination at which it comes to rest.
    float Radius = 0.4f;              ///< Metres; how far other agents keep away.
    float Height = 2;                 ///< Metres.
    NavAreaMask Areas = AllNavAreas;  ///< Where it may walk.
    bool MovesObject = true;          ///< Otherwise it only plans and follows the object.
    bool TurnsObject = true;          ///< A moving object turns to face its velocity.

    /// Plans a path to the point of the mesh nearest to `target`. False when no point of the mesh lies near it, or the
    /// agent is not on the mesh; the agent then keeps what it had.
    bool SetDestination(Vec3 target);
    /// Where it is going: the destination snapped to the mesh. Its own position without one.
    Vec3 Destination() const;
    /// Forgets the destination and the path.
    void ResetPath();

    /// A stopped agent brakes and waits, keeping its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool stop) { stopped = stop; }

    /// Follows a path planned before, from where the agent stands. False when the path does not start under the
    /// agent, or carving has changed the mesh since; it then plans to the path's end instead.
    bool SetPath(const NavPath& path);
    /// Plans from the agent's place without following the result.
    bool CalculatePath(Vec3 target, NavPath& path) const;

    bool HasPath() const;
    /// A path is being planned; until the first plan arrives the agent has no path.
    bool IsPathPending() const;
    NavPathStatus PathStatus() const;
    /// Metres along the path to its end; 0 without a path.
    float RemainingDistance() const;
    /// The whole path from the agent's place.
    std::vector<Vec3> PathCorners() const;
    /// Walks `distance` metres along the current path; see `Navigation::SampleAlongPath`.
    NavPathSample SampleAlongPath(float distance, NavAreaMask areas = AllNavAreas) const;

    /// The next corner of the path, where it heads now; its own position without a path.
    Vec3 SteeringTarget() const;
    /// Metres a second towards the steering target, as fast as it may go, turned aside for other agents.
    Vec3 DesiredVelocity() const;
    /// Metres a second, as the agent moves, or would move the object.
    Vec3 Velocity() const;
    /// On the mesh, below its object.
    Vec3 Position() const;
    bool IsOnMesh() const;

    /// Puts the agent and its object at the point of the mesh nearest to `position`, and plans again from there.
    /// False, changing nothing, when no point of the mesh lies near it.
    bool Warp(Vec3 position);

private:
    friend class Navigation;

    /// What the crowd was last told of the agent's settings.
    struct Sent {
        float Speed = -1, Acceleration = -1, Radius = -1, Height = -1;
        int Filter = -1;
        bool Avoiding = false;
        bool operator==(const Sent&) const = default;
    };

    /// The agent's life in the crowd, which a copy does not inherit.
    struct Plan {
        int CrowdIndex = -1;  ///< Its slot in the crowd; -1 while off the mesh.
        bool Registered = false;
        bool HasDestination = false;
        Vec3 Destination;  ///< World space, on the mesh.
        std::uint32_t DestinationPolygon = 0;
        bool PartialPath = false;  ///< It follows a partial path that it was given.
        Vec3 Written;              ///< Where the agent last put its object, to notice moves made by others.
        bool WroteObject = false;
        bool ToldCrowdFull = false;
        Sent LastSent;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Place();
    void Unplace();
    void Follow(Vec3 position);
    void Revalidate();
    void BeforeStep();
    void AfterStep(float deltaTime);
    void SendSettings();
    bool RequestPath();
    void PlanAgain();
    /// Its speed limit now, lowered near the stopping distance.
    float ArrivalSpeed() const;
    float CornerDistance(bool& reachesEnd) const;
    const dtCrowdAgent* CrowdAgent() const;

    Transient<Plan> plan;
    bool stopped = false;
};

}  // namespace Engine
