/*
 * Starts the traffic manager, files the points of the road and sidewalk graphs in full lists and
 * by world sector, and searches them for the nearest point. The first frame loads the graphs, and
 * only when that succeeds does it set up the slow update, the pedestrian mixes and the vehicle
 * pools. Until then `awaked` keeps physics steps idle. Graphs read from text are also kept in
 * `graphs`, which owns their points for as long as the manager lives.
 */
#include "game/vehicles/traffic/TrafficManager.h"

#include "engine/core/Log.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/RoadGraphText.h"

namespace Game::Traffic {

Ref<TrafficManager> TrafficManager::Instance() {
    // The search covers callers that ask before OnCreate has registered the manager; its result is
    // kept for later calls.
    if (!instance) instance = FindInScene<TrafficManager>();
    return instance;
}

void TrafficManager::OnCreate() {
    if (!instance) instance = this;
}

void TrafficManager::OnFirstFrame() {
    awaked = LoadGraphs();
    if (!awaked) return;
    slowUpdateProc = SlowUpdateProc([this] { SlowUpdate(); }, 0.5f);
    InitDistribution();
    InitVehiclePools();
    // Remembers the scene's own cooldown before play can shorten TransformerSpawnCooldown.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    // Rounds down to a multiple of 3: 7 becomes 6, and 2 becomes 0.
    TransformersMaxCountOnHighLevel -= TransformersMaxCountOnHighLevel % 3;
}

void TrafficManager::OnPhysicsStep() {
    if (awaked) slowUpdateProc.ProceedOnPhysicsStep();
}

bool TrafficManager::LoadGraphs() {
    // The text being read, so that the error names the one that is damaged.
    std::string_view reading = "SerializedMapForVehicle";
    try {
        if (useRoadPoints) {
            // Points placed in the scene win over a graph text, whatever AllowTraffic says.
            AddPoints(roadPointList, listRoadPoints, sectorToRoadPoints);
        } else if (!SerializedMapForVehicle.empty() && AllowTraffic) {
            AddRoadGraph(ReadRoadGraph(SerializedMapForVehicle));
        } else {
            Log::Error("Missing SerializedMapForVehicle");
        }
        reading = "SerializedMapForPedestrian";
        if (usePedestrainPoints) {
            AddPoints(pedestrainsPointList, listPointsSidewalk, sectorToSidewalkPoints);
        } else if (!SerializedMapForPedestrian.empty() && AllowCivilians) {
            AddSidewalkGraph(ReadRoadGraph(SerializedMapForPedestrian));
        } else {
            Log::Error("Missing SerializedMapForPedestrian");
        }
    } catch (const std::exception& failure) {
        Log::Error("{}: a graph text cannot be read, {}: {}", Path(), reading, failure.what());
        return false;
    }
    return true;
}

void TrafficManager::OnDestroy() {
    // Destroying a second manager must not unregister the first.
    if (instance == this) instance = nullptr;
}

void TrafficManager::AddRoadGraph(RoadGraph graph) {
    auto kept = std::make_shared<const RoadGraph>(std::move(graph));
    // The points are filed before the move below, which leaves `kept` null.
    AddPoints(kept->Points(), listRoadPoints, sectorToRoadPoints);
    graphs.push_back(std::move(kept));
}

void TrafficManager::AddSidewalkGraph(RoadGraph graph) {
    auto kept = std::make_shared<const RoadGraph>(std::move(graph));
    AddPoints(kept->Points(), listPointsSidewalk, sectorToSidewalkPoints);
    graphs.push_back(std::move(kept));
}

void TrafficManager::AddPoints(const std::vector<Ref<RoadPoint>>& points, std::vector<Ref<RoadPoint>>& all,
                               SectorPoints& bySector) {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    for (const Ref<RoadPoint>& point : points) {
        // Skipping empty entries here lets Closest dereference each point without a check.
        if (!point) continue;
        all.push_back(point);
        bySector[sectors->GetSector(point->Point)].push_back(point);
    }
}

Ref<RoadPoint> TrafficManager::Closest(const std::vector<Ref<RoadPoint>>& points, Vec3 pos) {
    Ref<RoadPoint> closest;
    float closestDistance = Infinity;
    for (const Ref<RoadPoint>& point : points) {
        // Squared distances order the points just as real ones do and spare a square root for
        // each.
        const float distance = LengthSquared(point->Point - pos);
        if (distance < closestDistance) {
            closest = point;
            closestDistance = distance;
        }
    }
    return closest;
}

Ref<RoadPoint> TrafficManager::FindClosestRoadPointFullSearch(Vec3 pos) const {
    return Closest(listRoadPoints, pos);
}

Ref<RoadPoint> TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 pos) const {
    return Closest(listPointsSidewalk, pos);
}

Ref<RoadPoint> TrafficManager::FindClosestPedestrianPoint(Vec3 pos) const {
    // A lookup with find adds no empty entry for a sector without points. Only this one sector is
    // searched, so near its border a closer point next door is not considered.
    const auto sector = sectorToSidewalkPoints.find(SectorManager::Instance()->GetSector(pos));
    if (sector == sectorToSidewalkPoints.end()) return nullptr;
    const Ref<RoadPoint> closest = Closest(sector->second, pos);
    if (closest && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("number{}", Distance(closest->Point, pos));
    return closest;
}

}  // namespace Game::Traffic
