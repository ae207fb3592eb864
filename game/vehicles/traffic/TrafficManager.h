#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicles/traffic/PrefabDistribution.h"
#include "game/vehicles/traffic/RoadGraph.h"

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Traffic {

/// The scene's traffic director. It holds the road graph that cars drive and the sidewalk graph that pedestrians
/// walk, files their points by world sector, and works out the lanes that drivers and walkers follow.
class TrafficManager : public Component {
public:
    // Lane geometry.
    float RoadLineSize = 3;              ///< Metres across one road lane.
    float OffsetFromCrossRoadPoint = 0;  ///< Metres, per lane, that lanes stop further short of a crossroad.
    float SideWalkLineSize = 0.3f;       ///< Metres across one sidewalk lane; also their stop short of a crossroad.
    static constexpr float LinePointUpShift = 0.5f;  ///< Metres that road lanes lie above their points.

    // The graphs, as the value text of an array of road points each.
    std::string SerializedMapForVehicle;
    std::string SerializedMapForPedestrian;
    bool AllowTraffic = true;    ///< Read the road graph.
    bool AllowCivilians = true;  ///< Read the sidewalk graph.

    // Density, which the graphics quality sets.
    int MaxCountVehicles = 5;     ///< Traffic vehicles kept alive around the camera.
    int MaxCountPedestrians = 5;  ///< Pedestrians kept alive around the camera.

    // Spawning.
    static constexpr float MinSpawnDistance = 45;   ///< Metres from the camera; nearer points are never used.
    static constexpr float MaxSpawnDistance = 120;  ///< Metres; farther points are never used.
    Ref<SceneObject> CiviliansWeightPoints;         ///< Its descendants carry the pedestrian mixes.
    LayerMask CollisionDetectionLayes;              ///< What keeps a spawn lane's start busy.

    /// The manager of the scene, or none.
    static Ref<TrafficManager> Instance();

    /// Its start has read the graphs.
    bool Awaked() const { return awaked; }

    /// Reads both graph texts and files their points. A missing text is logged and left out; one that cannot be
    /// read is a set-up error that stops the start, so that nothing is spawned on half a city.
    bool LoadGraphs();

    /// Takes a graph into use and files its points; the manager keeps the graph alive.
    void AddRoadGraph(RoadGraph graph);
    void AddSidewalkGraph(RoadGraph graph);

    const std::vector<Ref<RoadPoint>>& RoadPoints() const { return listRoadPoints; }
    const std::vector<Ref<RoadPoint>>& SidewalkPoints() const { return listPointsSidewalk; }

    // Lanes and routes.

    /// Start and end of road lane `line` (from 1) of the segment, for travel from `from` to `to`.
    void CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine, Vec3& endline) const;
    /// The same for a sidewalk lane, which lies on the points' level.
    void CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                 Vec3& endLine) const;
    /// Moves a driver who reached the end of its lane onto a next segment. A point without links, or a next point
    /// without lanes, leaves the route as it is.
    static void GetNextRoute(Ref<RoadPoint>& from, Ref<RoadPoint>& to, int& line);
    /// The point behind a random link; the first link's point below two links; none without links.
    static Ref<RoadPoint> BestDestinationPoint(const RoadPoint& point);

    /// How far lanes stop short of `atPoint` along `lineDirection`: only at a crossroad, `shiftValue` per lane.
    static Vec3 CrossRoadShift(const RoadPoint& atPoint, Vec3 lineDirection, float shiftValue);
    /// The direction to the right of travel at `normalPoint` (coming from or going to `oppositePoint`), along the
    /// bisector of a bend; `turnRadius` is how much further out lanes lie there, 1 on a straight road.
    static Vec3 LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint, float& turnRadius);
    /// The segment's spacer as its two ends list it: the mean of both, either one, or 0.
    static float CalculateSpacerLineWidth(const RoadPoint& firsPoint, const RoadPoint& secondPoint);
    /// Metres from `point` to the line through a lane's ends; 0 for a lane of no length.
    static float DistanceFromLane(Vec3 point, Vec3 startLine, Vec3 endLine);

    // Searches.

    /// The nearest point of the whole graph; the first of equally near ones; none for an empty graph.
    Ref<RoadPoint> FindClosestRoadPointFullSearch(Vec3 pos) const;
    Ref<RoadPoint> FindClosestPedestrianPointFullSearch(Vec3 pos) const;
    /// The nearest sidewalk point of the world sector that holds `pos`; none when it has none.
    Ref<RoadPoint> FindClosestPedestrianPoint(Vec3 pos) const;

    // Pedestrians.

    /// Places one pedestrian of the mix on a free lane of the point; answers how many it placed.
    int SpawnPedestrtianAtPoint(const Ref<RoadPoint>& point);
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    /// A pedestrian from elsewhere, such as a driver who got out, counts against the limit until he goes.
    void TakePedestrianSlot() { ++currentPedestrianCount; }
    void FreePedestrianSlot() { --currentPedestrianCount; }
    const std::vector<Ref<Enemy::BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    /// The mix of pedestrian templates that walk the sidewalks.
    const PrefabDistribution& PedestrianDistribution() const { return pedestrianDistribution; }
    /// Reads the mixes of the weight markers again and prepares the pools of their templates.
    void InitDistribution();

private:
    using SectorPoints = std::map<int, std::vector<Ref<RoadPoint>>>;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

    void SlowUpdate();
    using SpawnAtPoint = int (TrafficManager::*)(const Ref<RoadPoint>&);
    int SpawnTraffic(int countToSpawn, const std::map<int, std::vector<Ref<RoadPoint>>>& sectorToPoints,
                     SpawnAtPoint spawnAtPoint);
    void StartPedestrian(Enemy::BaseNPC& npc, const Ref<RoadPoint>& point, const Ref<RoadPoint>& to, int line);

    /// Appends the points to the full list and to the lists of their sectors; -1 holds those outside the grid.
    static void AddPoints(const RoadGraph& graph, std::vector<Ref<RoadPoint>>& all, SectorPoints& bySector);
    static Ref<RoadPoint> Closest(const std::vector<Ref<RoadPoint>>& points, Vec3 pos);

    std::vector<std::shared_ptr<const RoadGraph>> graphs;  ///< Owners of the points read from graph texts.
    std::vector<Ref<RoadPoint>> listRoadPoints;
    std::vector<Ref<RoadPoint>> listPointsSidewalk;
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;

    bool awaked = false;
    SlowUpdateProc slowUpdateProc;
    PrefabDistribution pedestrianDistribution;
    int currentPedestrianCount = 0;
    std::vector<Ref<Enemy::BaseNPC>> spawnedNpcs;
    std::vector<int> currentActiveSectors;  ///< Reused by every spawn walk.

    static inline Ref<TrafficManager> instance;
};

}  // namespace Game::Traffic
