#include "content/city/CityBuilder.h"

#include "game/core/Layers.h"
#include "game/vehicles/traffic/RoadGraphText.h"

namespace Content::City {

CityModel BuildCity(std::uint64_t seed) {
    CityModel city{StreetPlan::Generate(seed)};
    city.Ground = LayGround(city.Plan);
    city.Buildings = PlanBuildings(city.Plan, seed + 1);
    city.Graphs = BuildGraphs(city.Plan);
    city.RoadGraphText = Game::Traffic::WriteRoadGraph(city.Graphs.Roads);
    city.SidewalkGraphText = Game::Traffic::WriteRoadGraph(city.Graphs.Sidewalks);

    SceneObject& root = SceneObject::Create("City");
    const CityLook look = CityLook::Make();
    Makers::SectorBatches batches;
    Makers::StaticColliders colliders;
    const CityKit kit{city.Plan, look, batches, colliders};
    BuildGround(kit, city.Ground, root);
    BuildBuildings(kit, city.Buildings);
    BuildStreetFurniture(kit, seed + 2);
    BuildDistrictDressing(kit, seed + 3);
    city.Places = BuildLandmarks(kit, root);
    BuildBillboards(kit, root, city.Buildings);

    batches.Emit(root.AddChild("Drawn"), Layer::Default);
    colliders.Emit(root.AddChild("Colliders"));
    return city;
}

}  // namespace Content::City
