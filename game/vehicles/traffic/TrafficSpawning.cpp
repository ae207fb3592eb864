/*
 * Keeps the streets filled: it gives sidewalk sectors a pedestrian mix, then adds at most one
 * vehicle and one pedestrian per SlowUpdate. SpawnTraffic walks the active sectors and their
 * points from random starts and hands points to a spawn function until enough are placed. The
 * number placed is added to the live count, and the object's return to its pool takes it off
 * again, so both sides have to stay paired. InitDistribution reads sectorToSidewalkPoints, so the
 * sidewalk points must be sorted into sectors before it runs.
 */
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/traffic/CivilianWeightObject.h"
#include "game/vehicles/traffic/FastSpawnArea.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Traffic {

using Enemy::BaseNPC;
using Enemy::NPCControllerType;

// Each sidewalk sector gets the mix of the weight markers around it: those within a sector of it blended evenly,
// else the nearest ones weighted by their distance. Every template of a mix gets its pool ready.
void TrafficManager::InitDistribution() {
    sectorToPedestrianDestribution.clear();
    civilianWeightObjects.clear();
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!CiviliansWeightPoints || !sectors) return;
    civilianWeightObjects =
        CiviliansWeightPoints->GetTransform().FindAllInChildren<CivilianWeightObject>(Inactive::Include);
    for (const Ref<CivilianWeightObject>& weights : civilianWeightObjects) {
        PreparePools(*weights);
        for (const int around : sectors->GetAroundSectors(sectors->GetSector(weights->GetTransform().Position()))) {
            // A sector without sidewalk points spawns no pedestrians, so it needs no mix.
            if (!sectorToSidewalkPoints.contains(around)) continue;
            const auto mix = sectorToPedestrianDestribution.find(around);
            if (mix == sectorToPedestrianDestribution.end()) {
                sectorToPedestrianDestribution.emplace(around, weights->Distribution);
            } else {
                mix->second = PrefabDistribution::AverageDistribution({mix->second, weights->Distribution});
            }
        }
    }
    // Without markers no sector has a mix, SectorMix returns null and SpawnPedestrtianAtPoint
    // places nobody.
    if (civilianWeightObjects.empty()) return;
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sector < 0 || sectorToPedestrianDestribution.contains(sector)) continue;
        std::vector<std::pair<PrefabDistribution, float>> nearby;
        std::vector<float> distances;
        for (const Ref<CivilianWeightObject>& weights : civilianWeightObjects) {
            const int home = sectors->GetSector(weights->GetTransform().Position());
            distances.push_back(sectors->DistanceInSectors(sector, home));
            nearby.emplace_back(weights->Distribution, distances.back());
        }
        // With more than two markers only the three nearest count, and those as near as the third.
        float cutOff = Infinity;
        if (distances.size() > 2) {
            std::vector<float> sorted = distances;
            // Puts the third smallest distance at index 2: for 4, 1, 3, 2 the cut-off is 3 and the
            // marker at 4 drops out. With two markers or fewer the cut-off stays infinite and none
            // drops out.
            std::nth_element(sorted.begin(), sorted.begin() + 2, sorted.end());
            cutOff = sorted[2];
        }
        std::erase_if(nearby, [&](const auto& entry) { return entry.second > cutOff; });
        const PrefabDistribution& mix =
            sectorToPedestrianDestribution.emplace(sector, PrefabDistribution::AverageDistanceDistribution(nearby))
                .first->second;
        if (DebugShowLines) Log::Info("Sector #{}\n{}", sector, mix.GetStatusForLog());
    }
}

void TrafficManager::PreparePools(const CivilianWeightObject& weights) {
    for (const PrefabDistribution::Chance& chance : weights.Distribution.Chances) {
        if (!chance.Prefab || !chance.Prefab->Find<BaseNPC>()) {
            Log::Error("{}: {} is no NPC", weights.Name(), chance.Prefab ? chance.Prefab->Name() : "none");
            continue;
        }
        PoolManager::Instance().InitPoolingPrefab(*chance.Prefab, 2);
    }
}

// The pointer leads into the map and holds until InitDistribution clears it; null means the sector
// has no mix.
const PrefabDistribution* TrafficManager::SectorMix(int sector) const {
    const auto mix = sectorToPedestrianDestribution.find(sector);
    return mix == sectorToPedestrianDestribution.end() ? nullptr : &mix->second;
}

void TrafficManager::SlowUpdate() {
    // Return hooks lower the count, and one below zero would fake free room: with a limit of 0, a
    // count of -1 would still let one spawn.
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (MaxCountVehicles - currentVehicleCount > 0) {
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    }
    if (MaxCountPedestrians - currentPedestrianCount > 0) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
}

// Returns how many were placed, which may be fewer than asked, or 0 when no active sector offers a
// fitting point.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    if (countToSpawn <= 0) return 0;
    const Ref<SectorManager> sectors = SectorManager::Instance();
    if (!sectors) return 0;
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vec3 centre = sectors->DynamicWorldCenter();
    int spawned = 0;
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    if (sectorCount == 0) return 0;
    const int firstSector = Random().Range(0, sectorCount);
    for (int s = 0; s < sectorCount; ++s) {
        // The modulo wraps the walk round so that no sector is left out: of 5 sectors starting at
        // 3 it visits 3, 4, 0, 1, 2. The random start keeps the first sector in the list from
        // being favoured.
        const auto points = sectorToPoints.find(currentActiveSectors[(firstSector + s) % sectorCount]);
        if (points == sectorToPoints.end() || points->second.empty()) continue;
        const std::vector<Ref<RoadPoint>>& list = points->second;
        const int pointCount = static_cast<int>(list.size());
        const int firstPoint = Random().Range(0, pointCount);
        for (int p = 0; p < pointCount; ++p) {
            const Ref<RoadPoint>& point = list[(firstPoint + p) % pointCount];
            if (!InSpawnBand(point->Point, centre)) continue;
            spawned += (this->*spawnAtPoint)(point);
            if (spawned >= countToSpawn) return spawned;
        }
    }
    return spawned;
}

// Both limits are exclusive, so a point exactly at MinSpawnDistance or MaxSpawnDistance is
// refused.
bool TrafficManager::InSpawnBand(Vec3 at, Vec3 centre) {
    const float distance = Distance(at, centre);
    return distance > MinSpawnDistance && distance < MaxSpawnDistance;
}

int TrafficManager::SpawnPedestrtianAtPoint(const Ref<RoadPoint>& point) {
    if (!point || point->RoadLinks.empty() || point->LineCount <= 0) return 0;
    const Ref<RoadPoint> to = BestDestinationPoint(*point);
    if (!to) return 0;
    const PrefabDistribution* mix = SectorMix(SectorManager::Instance()->GetSector(point->Point));
    // Lines count from 1, and the modulo below turns the last into 0 so that the next attempt goes
    // on at 1: with 3 lines and a draw of 2 it tries 3, 1, 2.
    int line = Random().Range(0, point->LineCount);
    for (int attempt = 0; attempt < point->LineCount; ++attempt) {
        line = line + 1;
        Vec3 start, end;
        CalcTargetSidewalkPoint(*point, *to, line, start, end);
        // Drawn anew for each attempt, so a draw without a prefab costs one line and not the whole
        // point.
        const Ref<SceneObject> prefab = mix ? mix->GetRandomPrefab() : nullptr;
        // Anything on CollisionDetectionLayes within 2 metres of the start blocks the line, so
        // that he does not appear inside it.
        if (prefab && Physics::OverlapSphere(start, 2, CollisionDetectionLayes).empty()) {
            SceneObject& placed = PoolManager::Instance().GetFromPool(*prefab, start, NoRotation);
            const Ref<BaseNPC> npc = placed.Find<BaseNPC>();
            if (!npc) return 0;
            StartPedestrian(*npc, point, to, line);
            return 1;
        }
        line = line % point->LineCount;
    }
    return 0;
}

void TrafficManager::StartPedestrian(BaseNPC& npc, const Ref<RoadPoint>& point, const Ref<RoadPoint>& to, int line) {
    const Ref<BaseNPC> placed = npc;
    spawnedNpcs.push_back(placed);
    const Ref<TrafficManager> self = this;
    // This undoes the 1 that SpawnPedestrtianAtPoint returns and SlowUpdate adds. The manager may
    // be gone by the time the NPC is returned, hence the test of self.
    PoolManager::Instance().AddBeforeReturnEvent(npc.GetObject(), [self, placed](SceneObject&) {
        if (!self) return;
        std::erase(self->spawnedNpcs, placed);
        --self->currentPedestrianCount;
    });
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    npc.GetTransform().SetParent(GetTransform());
    npc.GetTransform().SetRotation(NoRotation);

    const Ref<PlayerManager> players = PlayerManager::Instance();
    const bool hostile = npc.StatusNpc && Factions::FactionsManager::Exists() &&
                         Factions::FactionsManager::Instance().GetPlayerRelations(npc.StatusNpc->Faction) ==
                             Factions::Relations::Hostile;
    // A hostile NPC goes straight for the player instead of walking a path, which needs a player
    // to be there; otherwise he walks like the rest.
    if (hostile && players && players->Player) {
        Ref<Enemy::BaseControllerNPC> controller;
        npc.ChangeController(NPCControllerType::Smart, controller);
        if (const Ref<Enemy::SmartHumanoidController> smart = controller.As<Enemy::SmartHumanoidController>()) {
            smart->AddTarget(players->Player, false);
            smart->InitBackToDummyLogic();
        }
        return;
    }
    Ref<Enemy::BaseControllerNPC> controller;
    npc.ChangeController(NPCControllerType::Pedestrian, controller);
    // CalmDownCops switches police back to this controller. The hostile branch above leaves the
    // field as it is.
    npc.QuietControllerType = NPCControllerType::Pedestrian;
    if (const Ref<Enemy::PedestrianHumanoidController> walker = controller.As<Enemy::PedestrianHumanoidController>()) {
        // He gets the same line that was checked for room, so his path starts where he stands.
        walker->InitPedestrianPath(point, to, line);
    }
}

}  // namespace Game::Traffic
