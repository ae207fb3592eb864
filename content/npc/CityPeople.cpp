#include "content/npc/CityPeople.h"

#include "content/npc/NpcTemplates.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/Layers.h"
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

void AddPedestrians(Traffic::TrafficManager& traffic) {
    SceneObject& points = traffic.GetObject().AddChild("CiviliansWeightPoints");
    Traffic::CivilianWeightObject& mix = points.AddChild("Downtown").Add<Traffic::CivilianWeightObject>();
    for (const Ref<SceneObject>& citizen : CitizenTemplates()) mix.Distribution.Chances.push_back({citizen, 10});
    mix.Distribution.Chances.push_back({&const_cast<SceneObject&>(PoliceTemplate()), 8});
    for (const Ref<SceneObject>& gangster : GangTemplates()) mix.Distribution.Chances.push_back({gangster, 3});
    mix.Distribution.Normalize();
    traffic.CiviliansWeightPoints = points;
    traffic.CollisionDetectionLayes = {Layer::Character, Layer::BigDynamic};
    traffic.MaxCountPedestrians = 12;
}

}  // namespace Content::Npc
