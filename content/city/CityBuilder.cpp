#include "content/city/CityBuilder.h"

#include "game/core/Layers.h"
#include "game/vehicles/traffic/RoadGraphText.h"

namespace Content::City {

namespace {

constexpr float WorldExtent = 1000;  ///< Metres along a side of the world's sector grid.
/// Metres along a side of a cell of merged geometry: small enough that both passes leave out most of what lies
/// behind or beside the view, large enough to keep the draws few.
constexpr float BatchCell = 50;
constexpr float DetailCell = 25;  ///< Metres along a side of a cell of merged small props.
/// Metres within which small props are drawn: a lamp post there is still two pixels wide at 720 lines.
constexpr float DetailDistance = 150;
/// Metres within which trees are drawn in full; beyond, fog and distance hide that their crowns are plainer.
constexpr float TreeDistance = 160;

}  // namespace

CityModel BuildCity(std::uint64_t seed) {
    CityModel city{StreetPlan::Generate(seed)};
    city.Ground = LayGround(city.Plan);
    city.Buildings = PlanBuildings(city.Plan, seed + 1);
    city.Graphs = BuildGraphs(city.Plan);
    city.RoadGraphText = Game::Traffic::WriteRoadGraph(city.Graphs.Roads);
    city.SidewalkGraphText = Game::Traffic::WriteRoadGraph(city.Graphs.Sidewalks);

    SceneObject& root = SceneObject::Create("City");
    city.Look = CityLook::Make();
    const CityLook& look = city.Look;
    Makers::SectorBatches batches(BatchCell, static_cast<int>(std::ceil(WorldExtent / BatchCell)));
    Makers::SectorBatches details(DetailCell, static_cast<int>(std::ceil(WorldExtent / DetailCell)), DetailDistance);
    const int fine = static_cast<int>(std::ceil(WorldExtent / DetailCell));
    Makers::SectorBatches trees(DetailCell, fine, TreeDistance), farTrees(DetailCell, fine, 0, TreeDistance);
    Makers::StaticColliders colliders;
    const CityKit kit{city.Plan, look, batches, details, trees, farTrees, colliders, root};
    BuildGround(kit, city.Ground, root);
    BuildBuildings(kit, city.Buildings);
    BuildStreetFurniture(kit, seed + 2);
    BuildDistrictDressing(kit, city.Buildings, seed + 3);
    BuildQuayside(kit, city.Ground, seed + 4);
    city.Places = BuildLandmarks(kit, root);
    BuildBillboards(kit, root, city.Buildings);

    batches.Emit(root.AddChild("Drawn"), Layer::Default);
    details.Emit(root.AddChild("Details"), Layer::Default);
    trees.Emit(root.AddChild("Trees"), Layer::Default);
    farTrees.Emit(root.AddChild("Far Trees"), Layer::Default);
    city.Solids = colliders.Boxes();
    colliders.Emit(root.AddChild("Colliders"));
    return city;
}

}  // namespace Content::City

namespace Content::City {

Engine::NavGeometry WalkableGeometry(const CityModel& city) {
    Engine::NavGeometry geometry;
    for (const GroundTile& tile : city.Ground.Tiles) {
        if (tile.Kind != Surface::Ramp) {
            geometry.AddFloor(tile.Area, tile.Top);
            continue;
        }
        const Rect r = tile.Area;
        auto at = [&](float x, float z) { return Vec3(x, SurfaceHeight(tile, {x, z}), z); };
        geometry.AddQuad(at(r.Min.x, r.Min.y), at(r.Min.x, r.Max.y), at(r.Max.x, r.Max.y), at(r.Max.x, r.Min.y));
    }
    // The dry sand of the beach, down to the water's edge.
    const Rect beach = city.Plan.Beach();
    const float top = city.Plan.BeachHeight(beach.Max.y), bottom = city.Plan.BeachHeight(beach.Min.y);
    const float shore = beach.Max.y - (top - WaterLevel) / (top - bottom) * beach.Size().y;
    geometry.AddQuad({beach.Min.x, WaterLevel, shore}, {beach.Min.x, top, beach.Max.y}, {beach.Max.x, top, beach.Max.y},
                     {beach.Max.x, WaterLevel, shore});
    for (const auto& [box, layer] : city.Solids) {
        if (layer != Layer::Terrain) geometry.AddBox(box);
    }
    return geometry;
}

}  // namespace Content::City
