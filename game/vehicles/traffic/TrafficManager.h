#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicles/traffic/PrefabDistribution.h"
#include "game/vehicles/traffic/RoadGraph.h"
#include "game/vehicles/traffic/SpawnLists.h"

namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Vehicle {
class Autopilot;
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace Game::Traffic {

class CivilianWeightObject;
class TrafficDriver;
class VehicleDriversWeight;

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
    /// Points placed in the scene, taken in place of a graph text when switched on.
    bool useRoadPoints = false;
    std::vector<Ref<RoadPoint>> roadPointList;
    bool usePedestrainPoints = false;
    std::vector<Ref<RoadPoint>> pedestrainsPointList;

    // Density, which the graphics quality sets.
    int MaxCountVehicles = 5;     ///< Traffic vehicles kept alive around the camera.
    int MaxCountPedestrians = 5;  ///< Pedestrians kept alive around the camera.

    // Spawning.
    static constexpr float MinSpawnDistance = 45;   ///< Metres from the camera; nearer points are never used.
    static constexpr float MaxSpawnDistance = 120;  ///< Metres; farther points are never used.
    Ref<SceneObject> CiviliansWeightPoints;         ///< Its descendants carry the pedestrian mixes.
    bool DebugShowLines = false;                    ///< Log each sector's mix as it is worked out.
    LayerMask CollisionDetectionLayes;              ///< What keeps a spawn lane's start busy.

    // What drives on the roads.
    SpawnVehicleList m_CitizenSpawnVehicles;  ///< The lane driver and the citizens' cars.
    CopsSpawnLists m_CopsSpawnList;           ///< The chasing autopilot and the police cars, by wanted stars.
    Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;  ///< Who sits at the wheel of which car.
    float CopsSpawnCooldown = 1;                              ///< Seconds after the police quota was last filled.
    int CopsPerStar = 1;                                      ///< Police cars out at once per wanted star.
    static constexpr int TransformersMaxCount = 3;            ///< Transforming cars out at once.
    float TransformerSpawnCooldown = 30;      ///< Seconds after the third transformer; 1 in a fast-spawn area.
    int TransformersMaxCountOnHighLevel = 3;  ///< Kept a multiple of 3.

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

    // Vehicles.

    /// Places one car, with its driver and its brain, on a free lane of the point; answers how many it placed. A
    /// lane whose start lies outside the spawn band is passed over like a busy one: at a crossroad the start is pulled
    /// back along the street and out to the side, and the car appears there, not at the point.
    int SpawnVehicleAtPoint(const Ref<RoadPoint>& point);
    /// Strictly between `MinSpawnDistance` and `MaxSpawnDistance` from the camera.
    static bool InSpawnBand(Vec3 at, Vec3 centre);
    /// Works out the wanted stars from the player's police standing, and whether a police car is due now.
    bool CheckCopsSpawn();
    /// The lane driver's car left the player's surroundings: back to its pool.
    void TrafficVehicleOutOfRange(Vehicle::DrivableVehicle& vehicle, TrafficDriver& trafficDriver);
    /// Ends a police action: officers on foot calm down and police cars leave, except one the player drives.
    void CalmDownCops();
    /// Sends every car back to its pool and places no more, for a street kept clear.
    void ClearVehicles();
    /// Both maxima at once, truncated.
    void ChangeTrafficDensity(float value);
    /// The player came back to life: the next transformer waits a whole cooldown.
    void ResetTransformersSpawnTime() { lastTransformerSpawnTime = Time::Now(); }
    /// A second's cooldown while the player is in a fast-spawn area, else the scene's own.
    void UpdateTransformerSpawnRate();

    int CurrentVehicleCount() const { return currentVehicleCount; }
    int CurrentCopsVehicleCount() const { return currentCopsVehicleCount; }
    int CurrentTransformersCount() const { return currentTransformersCount; }
    int MaxCopsVehicle() const { return maxCopsVehicle; }
    int CurrStarsCount() const { return currStarsCount; }
    const std::vector<Ref<Vehicle::DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }

    // Slots taken and given back by those who leave or join traffic on their own.

    /// A driver who left a vehicle on foot counts as a pedestrian from now on; its own hook frees the slot.
    void TakePedestrianSlot(const Ref<Enemy::BaseNPC>& npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot() { --currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot() { --currentTransformersCount; }

    // Pedestrians.

    /// Places one pedestrian of the mix on a free lane of the point; answers how many it placed.
    int SpawnPedestrtianAtPoint(const Ref<RoadPoint>& point);
    int CurrentPedestrianCount() const { return currentPedestrianCount; }
    const std::vector<Ref<Enemy::BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    /// The mix of pedestrian templates that walk the sidewalks of a sector, or none for a sector without sidewalks.
    const PrefabDistribution* SectorMix(int sector) const;
    /// Works out every sidewalk sector's mix again from the weight markers and prepares the pools of their templates.
    void InitDistribution();
    /// Prepares the pools of the cars and their brains and drivers, so that the first cars cost no more than later
    /// ones.
    void InitVehiclePools();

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
    void PreparePools(const CivilianWeightObject& weights);
    void StartPedestrian(Enemy::BaseNPC& npc, const Ref<RoadPoint>& point, const Ref<RoadPoint>& to, int line);
    /// The car template, its brain's template and whether it is a police car, for the next vehicle.
    struct VehicleChoice {
        Ref<SceneObject> Car;
        Ref<SceneObject> Brain;
        bool Police = false;
    };
    VehicleChoice ChooseVehicle();
    /// The car and its brain, placed at the lane's start and facing its end.
    std::pair<SceneObject*, SceneObject*> PlaceVehicle(const VehicleChoice& choice, Vec3 start, Vec3 end);
    void StartPolice(SceneObject& car, Vehicle::Autopilot& autopilot);
    void SeatDriver(SceneObject& car, const Ref<SceneObject>& carTemplate);

    /// Appends the points to the full list and to the lists of their sectors; -1 holds those outside the grid.
    static void AddPoints(const std::vector<Ref<RoadPoint>>& points, std::vector<Ref<RoadPoint>>& all,
                          SectorPoints& bySector);
    static Ref<RoadPoint> Closest(const std::vector<Ref<RoadPoint>>& points, Vec3 pos);

    std::vector<std::shared_ptr<const RoadGraph>> graphs;  ///< Owners of the points read from graph texts.
    std::vector<Ref<RoadPoint>> listRoadPoints;
    std::vector<Ref<RoadPoint>> listPointsSidewalk;
    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;

    bool awaked = false;
    SlowUpdateProc slowUpdateProc;
    std::map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Ref<CivilianWeightObject>> civilianWeightObjects;
    int currentPedestrianCount = 0;
    std::vector<Ref<Enemy::BaseNPC>> spawnedNpcs;
    std::vector<int> currentActiveSectors;  ///< Reused by every spawn walk.

    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    int currentTransformersCount = 0;
    float lastCopsSpawnTime = -1000;  ///< Game time the police quota was last filled.
    float lastTransformerSpawnTime = 0;
    float deffTransformerSpawnTime = 30;  ///< The scene's own transformer cooldown.
    std::vector<Ref<Vehicle::DrivableVehicle>> spawnedVehicle;

    static inline Ref<TrafficManager> instance;
};

}  // namespace Game::Traffic
