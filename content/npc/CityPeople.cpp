#include "content/npc/CityPeople.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/npc/NpcTemplates.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/traffic/CivilianWeightObject.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/vehicles/traffic/VehicleDriversWeight.h"

namespace Content::Npc {

using Factions::Faction;
using Factions::Relations;

void AddFactions() {
    SceneObject& root = SceneObject::Create("FactionsManager");
    Factions::FactionsManager& factions = root.Add<Factions::FactionsManager>();
    Factions::RelationManager& tables = *factions.m_RelationManager;
    tables.m_DefaultNPCRelations = {
        {Faction::Civilian, Faction::Police, Relations::Friendly},
        {Faction::Police, Faction::Police, Relations::Friendly},
        {Faction::Gang, Faction::Gang, Relations::Friendly},
        {Faction::Mafia, Faction::Mafia, Relations::Friendly},
        {Faction::Gang, Faction::Police, Relations::Hostile},
        {Faction::Mafia, Faction::Police, Relations::Hostile},
        {Faction::Gang, Faction::Mafia, Relations::Hostile},
        {Faction::Civilian, Faction::Gang, Relations::Neutral},
        {Faction::Civilian, Faction::Mafia, Relations::Neutral},
    };
    tables.m_DefaultPlayerRaltions = {
        {Faction::Civilian, 0},
        {Faction::Police, 0},
        {Faction::Gang, 0},
        {Faction::Mafia, -10},
    };
    tables.Reset();
    SceneObject::Create("LevelManager").Add<LevelManager>();
}

namespace {

/// Bodies kept ready beyond a kind's share of a full street.
constexpr int SpareBodies = 3;

// Every kind of the mix starts with bodies for twice its share of the most pedestrians at once, never more than the
// whole street, and a refill's worth besides, made while the scene loads. The living crowd drifts from the mix (those
// who fight are the first to fall, those who flee live on), and a pool that runs dry makes its bodies in play, in the
// middle of a frame, however late that is.
// The drivers who get out of the traffic's cars, police crews above all, are taken from the same pools or pools of
// their own; each kind is stocked besides for a driver in every car out at once.
// The armed kinds' weapon sets are stocked alike, one for each of their bodies.
void StockPools(const Traffic::PrefabDistribution& mix, int crowd, const Traffic::TrafficManager& traffic) {
    // In the order first met, so that the pools are made in the same order every time.
    std::vector<std::pair<const SceneObject*, int>> bodies;
    const auto add = [&](const SceneObject& person, int count) {
        const auto found = std::ranges::find(bodies, &person, &std::pair<const SceneObject*, int>::first);
        if (found == bodies.end()) {
            bodies.emplace_back(&person, count);
        } else {
            found->second += count;
        }
    };
    for (const Traffic::PrefabDistribution::Chance& chance : mix.Chances) {
        const int share = static_cast<int>(std::ceil(2 * chance.Percent / 100 * static_cast<float>(crowd)));
        add(*chance.Prefab, std::min(share, crowd));
    }
    std::vector<const SceneObject*> crews;
    const auto addCrew = [&](const Ref<SceneObject>& driverTemplate) {
        const Ref<Vehicle::DummyDriver> driver =
            driverTemplate ? driverTemplate->Find<Vehicle::DummyDriver>() : Ref<Vehicle::DummyDriver>();
        if (driver && driver->DriverNPC && std::ranges::find(crews, driver->DriverNPC.Get()) == crews.end()) {
            crews.push_back(driver->DriverNPC.Get());
        }
    };
    if (const Ref<Traffic::VehicleDriversWeight> drivers = traffic.VehicleDriversWeight) {
        addCrew(drivers->DefaultDriver);
        for (const auto& entry : drivers->VehicleDistributions) {
            for (const Traffic::PrefabDistribution::Chance& chance : entry.Distribution.Chances) addCrew(chance.Prefab);
        }
    }
    for (const SceneObject* crew : crews) add(*crew, traffic.MaxCountVehicles);

    PoolManager& pools = PoolManager::Instance();
    std::map<const SceneObject*, int> weaponSets;
    for (const auto& [person, count] : bodies) {
        pools.InitPoolingPrefab(*person, count + SpareBodies);
        const Ref<Enemy::SpecificNPCLinks> links = person->FindInChildren<Enemy::SpecificNPCLinks>();
        if (links && links->UsingWeapons) weaponSets[links->UsingWeapons.Get()] += count;
    }
    for (const auto& [weapons, count] : weaponSets) pools.InitPoolingPrefab(*weapons, count + SpareBodies);
}

}  // namespace

void AddPedestrians(Traffic::TrafficManager& traffic) {
    SceneObject& points = traffic.GetObject().AddChild("CiviliansWeightPoints");
    Traffic::CivilianWeightObject& mix = points.AddChild("Downtown").Add<Traffic::CivilianWeightObject>();
    mix.Distribution.Chances.push_back({&const_cast<SceneObject&>(CitizenTemplate()), 40});
    mix.Distribution.Chances.push_back({&const_cast<SceneObject&>(PoliceTemplate()), 8});
    for (const Ref<SceneObject>& gangster : GangTemplates()) mix.Distribution.Chances.push_back({gangster, 3});
    // One in ten goes by on a ride: the skateboards and bicycles twice as often as the hover-boards and gyros.
    const std::vector<Ref<SceneObject>> riders = StreetRiderTemplates();
    for (std::size_t k = 0; k < riders.size(); ++k) {
        mix.Distribution.Chances.push_back({riders[k], k == 0 || k + 1 == riders.size() ? 2.0f : 1.0f});
    }
    mix.Distribution.Normalize();
    traffic.CiviliansWeightPoints = points;
    traffic.CollisionDetectionLayes = {Layer::Character, Layer::BigDynamic};
    traffic.MaxCountPedestrians = 12;
    StockPools(mix.Distribution, traffic.MaxCountPedestrians, traffic);
}

}  // namespace Content::Npc
