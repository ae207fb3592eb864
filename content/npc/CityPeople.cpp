#include "content/npc/CityPeople.h"

#include <cmath>

#include "content/npc/NpcTemplates.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/vehicles/traffic/CivilianWeightObject.h"
#include "game/vehicles/traffic/TrafficManager.h"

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

// Every kind of the mix starts with bodies for its share of the most pedestrians at once and a refill's worth
// besides, made while the scene loads. A rare kind's pool would otherwise run dry the first time two of them walk at
// once, however late in play, and make its bodies then, in the middle of a frame.
void StockPools(const Traffic::PrefabDistribution& mix, int crowd) {
    for (const Traffic::PrefabDistribution::Chance& chance : mix.Chances) {
        const int share = static_cast<int>(std::ceil(chance.Percent / 100 * static_cast<float>(crowd)));
        PoolManager::Instance().InitPoolingPrefab(*chance.Prefab, share + SpareBodies);
    }
}

}  // namespace

void AddPedestrians(Traffic::TrafficManager& traffic) {
    SceneObject& points = traffic.GetObject().AddChild("CiviliansWeightPoints");
    Traffic::CivilianWeightObject& mix = points.AddChild("Downtown").Add<Traffic::CivilianWeightObject>();
    mix.Distribution.Chances.push_back({&const_cast<SceneObject&>(CitizenTemplate()), 40});
    mix.Distribution.Chances.push_back({&const_cast<SceneObject&>(PoliceTemplate()), 8});
    for (const Ref<SceneObject>& gangster : GangTemplates()) mix.Distribution.Chances.push_back({gangster, 3});
    mix.Distribution.Normalize();
    traffic.CiviliansWeightPoints = points;
    traffic.CollisionDetectionLayes = {Layer::Character, Layer::BigDynamic};
    traffic.MaxCountPedestrians = 12;
    StockPools(mix.Distribution, traffic.MaxCountPedestrians);
}

}  // namespace Content::Npc
