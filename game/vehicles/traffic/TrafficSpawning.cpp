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

// Every mix in the city is blended into one that all sidewalks share; each template gets its pool ready.
void TrafficManager::InitDistribution() {
    if (!CiviliansWeightPoints) return;
    std::vector<PrefabDistribution> mixes;
    for (const Ref<CivilianWeightObject>& weights :
         CiviliansWeightPoints->GetTransform().FindAllInChildren<CivilianWeightObject>(Inactive::Include)) {
        for (const PrefabDistribution::Chance& chance : weights->Distribution.Chances) {
            if (!chance.Prefab || !chance.Prefab->Find<BaseNPC>()) {
                Log::Error("{}: {} is no NPC", weights->Name(), chance.Prefab ? chance.Prefab->Name() : "none");
                continue;
            }
            PoolManager::Instance().InitPoolingPrefab(*chance.Prefab, 2);
        }
        mixes.push_back(weights->Distribution);
    }
    pedestrianDistribution = PrefabDistribution::AverageDistribution(mixes);
}

void TrafficManager::SlowUpdate() {
    currentPedestrianCount = std::max(currentPedestrianCount, 0);
    if (MaxCountVehicles - currentVehicleCount > 0) {
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    }
    if (MaxCountPedestrians - currentPedestrianCount > 0) {
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
}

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

bool TrafficManager::InSpawnBand(Vec3 at, Vec3 centre) {
    const float distance = Distance(at, centre);
    return distance > MinSpawnDistance && distance < MaxSpawnDistance;
}

int TrafficManager::SpawnPedestrtianAtPoint(const Ref<RoadPoint>& point) {
    if (!point || point->RoadLinks.empty() || point->LineCount <= 0) return 0;
    const Ref<RoadPoint> to = BestDestinationPoint(*point);
    if (!to) return 0;
    int line = Random().Range(0, point->LineCount);
    for (int attempt = 0; attempt < point->LineCount; ++attempt) {
        line = line + 1;
        Vec3 start, end;
        CalcTargetSidewalkPoint(*point, *to, line, start, end);
        const Ref<SceneObject> prefab = pedestrianDistribution.GetRandomPrefab();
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
    npc.QuietControllerType = NPCControllerType::Pedestrian;
    if (const Ref<Enemy::PedestrianHumanoidController> walker = controller.As<Enemy::PedestrianHumanoidController>()) {
        walker->InitPedestrianPath(point, to, line);
    }
}

}  // namespace Game::Traffic
