/*
 * Plans the city's buildings as plain records, then turns the records into geometry. PlanBuildings
 * walks the street plan cell by cell and lets a function per district append its buildings, all
 * drawing from one random stream, so the order of cells and draws decides the result for a given
 * seed. BuildBuildings takes the finished list and emits walls, roofs and doors into material
 * batches, along with box colliders and inner trigger volumes. It never touches the planning
 * stream: its variation comes from each building's place in the list.
 */
#include "content/city/Buildings.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "game/character/powers/WingsFly.h"
#include "game/core/Layers.h"

namespace Content::City {

namespace {

using Makers::MeshMaker;
using Makers::UvMap;

constexpr float ShopsHeight = Repeat::ShopStorey;
constexpr float Gap = 1.2f;  ///< Between neighbouring buildings.

// N is deduced from the palette array, and the index stays inside it because the integer Range is
// taken to stop short of its upper bound.
template <std::size_t N>
Color PickColor(RandomStream& random, const Color (&colors)[N]) {
    return colors[random.Range(0, static_cast<int>(N))];
}

/// Splits a length into pieces of about `width`, the last taking what is left.
std::vector<float> Pieces(float length, float minimum, float maximum, RandomStream& random) {
    // A cut is made only while more than maximum + minimum is left, so even the widest piece
    // leaves more than the minimum behind. With 16 and 26, a length of 60 might be cut at 20; the
    // remaining 40 is not over 42 and becomes the last piece, which can thus be wider than the
    // maximum.
    std::vector<float> cuts{0};
    while (length - cuts.back() > maximum + minimum) cuts.push_back(cuts.back() + random.Range(minimum, maximum));
    // The list holds both ends, so n pieces need n + 1 entries and callers stop one short of the
    // end.
    cuts.push_back(length);
    return cuts;
}

/// The lots along the four sides of a block, each `depth` deep, facing their street.
struct Lot {
    // In these plan coordinates the y of a 2D value is the world's z.
    Rect Area;
    bool FacesX;  ///< Its street runs along x.
    Vec2 Front;   ///< Towards its street.
};

// The north and south rows take the full width, corners included, and the east and west rows only
// the span between them, so lots never overlap. Each row draws its own cuts.
std::vector<Lot> PerimeterLots(Rect area, float depth, float minimum, float maximum, RandomStream& random) {
    std::vector<Lot> lots;
    const Vec2 size = area.Size();
    // Two rows plus 6 between them have to fit both ways: with a depth of 16 the area must measure
    // at least 38 by 38.
    if (size.y < 2 * depth + 6 || size.x < 2 * depth + 6) {
        // Too small for a courtyard: one row of lots, across its longer side.
        const auto cuts = Pieces(size.x, minimum, maximum, random);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            // These lots run through the whole depth of the area and all front its low z side.
            lots.push_back(
                {{{area.Min.x + cuts[k], area.Min.y}, {area.Min.x + cuts[k + 1], area.Max.y}}, true, {0, -1}});
        }
        return lots;
    }
    for (bool north : {false, true}) {
        const float z0 = north ? area.Max.y - depth : area.Min.y, z1 = z0 + depth;
        const auto cuts = Pieces(size.x, minimum, maximum, random);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            lots.push_back(
                {{{area.Min.x + cuts[k], z0}, {area.Min.x + cuts[k + 1], z1}}, true, {0, north ? 1.0f : -1.0f}});
        }
    }
    for (bool east : {false, true}) {
        const float x0 = east ? area.Max.x - depth : area.Min.x, x1 = x0 + depth;
        // At least 6 here, thanks to the early return above, so there is always something to cut.
        const float span = size.y - 2 * depth;
        const auto cuts = Pieces(span, minimum, maximum, random);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const float z = area.Min.y + depth;
            lots.push_back({{{x0, z + cuts[k]}, {x1, z + cuts[k + 1]}}, false, {east ? 1.0f : -1.0f, 0}});
        }
    }
    return lots;
}

// Each side moves inwards, so the size drops by twice `by`. A smaller area comes out inverted with
// a negative size, which Villas and EscapeVolume test for.
Rect Shrunk(Rect area, float by) {
    return {area.Min + by, area.Max - by};
}

void Downtown(Rect area, RandomStream& random, std::vector<Building>& out) {
    // Four towers round a cross of alleys.
    const Vec2 middle = area.Center() + Vec2(random.Range(-4.0f, 4.0f), random.Range(-4.0f, 4.0f));
    // The shifted centre is a corner of all four quarters, so they meet without overlap wherever
    // it lands.
    const Rect quarters[] = {{area.Min, middle},
                             {{middle.x, area.Min.y}, {area.Max.x, middle.y}},
                             {{area.Min.x, middle.y}, {middle.x, area.Max.y}},
                             {middle, area.Max}};
    for (const Rect& quarter : quarters) {
        Building tower;
        // Two towers each give up 2.5 on the side they share, which makes an alley 5 wide.
        tower.Footprint = Shrunk(quarter, 2.5f);
        tower.Style = random.Chance(0.8f) ? FacadeStyle::Office : FacadeStyle::Homes;
        tower.Wall = PickColor(random, Palette::Towers);
        tower.Storeys = random.Range(9, 24);
        tower.Shops = true;
        tower.Awning = PickColor(random, Palette::Awnings);
        // The second draw happens only for towers over 14 storeys. The narrower top is added to
        // the storeys already chosen, and its inset follows the shorter side: a footprint of 20 by
        // 30 gives 3.6 and a top of 12.8 by 22.8.
        if (tower.Storeys > 14 && random.Chance(0.7f)) {
            tower.TopStoreys = random.Range(3, 8);
            tower.TopInset = std::min(tower.Footprint.Size().x, tower.Footprint.Size().y) * 0.18f;
        }
        out.push_back(tower);
    }
}

void Midtown(Rect area, RandomStream& random, std::vector<Building>& out) {
    for (const Lot& lot : PerimeterLots(area, 16, 16, 26, random)) {
        Building building;
        // Half the gap comes off each neighbour, adding up to the full 1.2 between them.
        building.Footprint = Shrunk(lot.Area, Gap / 2);
        building.Style = random.Chance(0.25f) ? FacadeStyle::Office : FacadeStyle::Homes;
        building.Wall = building.Style == FacadeStyle::Office ? PickColor(random, Palette::Towers)
                                                              : PickColor(random, Palette::Walls);
        building.Storeys = random.Range(3, 8);
        building.Shops = random.Chance(0.6f);
        building.Awning = PickColor(random, Palette::Awnings);
        building.Front = lot.Front;
        // At street level a building has either shop windows or a front door, not both.
        building.Door = !building.Shops;
        out.push_back(building);
    }
}

// Only the facing is read from `lot`. The footprint is passed separately because Terraces hands in
// one lot for a whole row of units. The ridge runs along the street, so the roof slopes down to
// the front and the back.
Building House(const Lot& lot, Rect footprint, int storeys, RandomStream& random) {
    Building building;
    building.Footprint = footprint;
    building.Style = FacadeStyle::Homes;
    building.Wall = PickColor(random, Palette::Walls);
    building.Storeys = storeys;
    building.Storey = 3;
    building.Roof = RoofStyle::Gable;
    building.RoofColor = PickColor(random, Palette::Roofs);
    building.RidgeAlongX = lot.FacesX;
    building.Front = lot.Front;
    building.Door = true;
    return building;
}

/// Detached houses round the block, each back from the sidewalk in its garden.
void Villas(Rect area, RandomStream& random, std::vector<Building>& out) {
    for (const Lot& lot : PerimeterLots(area, 15, 13, 17, random)) {
        const Rect house = Shrunk(lot.Area, 2);
        // A lot this small stays a garden, and nothing is drawn from the stream for it.
        if (house.Size().x < 6 || house.Size().y < 6) continue;
        out.push_back(House(lot, house, random.Range(2, 4), random));
    }
}

/// Terraces of narrow town houses along the block's north and south sides, sharing their walls.
void Terraces(Rect area, RandomStream& random, std::vector<Building>& out) {
    constexpr float depth = 11;
    for (bool north : {false, true}) {
        // Both rows are 10 deep and stand 1 in from the edge: in an area from 0 to 60, the south
        // row covers 1 to 11 and the north row 49 to 59.
        const float z0 = north ? area.Max.y - depth : area.Min.y + 1, z1 = z0 + depth - 1;
        const Lot row{{{area.Min.x, z0}, {area.Max.x, z1}}, true, {0, north ? 1.0f : -1.0f}};
        // Drawn once per row, so that neighbours of equal depth also share their eaves and ridge
        // height.
        const int storeys = random.Range(2, 4);
        // The 2 taken off are the free metre at each end of the row, the first of which comes back
        // as the + 1 in each unit.
        const auto cuts = Pieces(area.Size().x - 2, 6, 8, random);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const Rect unit{{area.Min.x + 1 + cuts[k], z0}, {area.Min.x + 1 + cuts[k + 1], z1}};
            out.push_back(House(row, unit, storeys, random));
        }
    }
}

/// Blocks of flats standing in a lawn.
void Flats(Rect area, RandomStream& random, std::vector<Building>& out) {
    const Vec2 size = area.Size();
    const int slabs = size.y > 44 ? 3 : 2;
    const float pitch = size.y / static_cast<float>(slabs);
    for (int k = 0; k < slabs; ++k) {
        Building block;
        // A slab starts 3 into its strip, leaves 3 free at the end and is at most 12 deep. A size
        // of 48 gives three strips of 16 with slabs 10 deep; 40 gives two strips of 20 with slabs
        // 12 deep.
        block.Footprint = {{area.Min.x + 4, area.Min.y + pitch * k + 3},
                           {area.Max.x - 4, area.Min.y + pitch * k + std::min(pitch - 3, 15.0f)}};
        block.Style = FacadeStyle::Homes;
        block.Wall = PickColor(random, Palette::Walls);
        block.Storeys = random.Range(4, 7);
        block.Front = {0, -1};
        block.Door = true;
        out.push_back(block);
    }
}

void Housing(Rect area, RandomStream& random, std::vector<Building>& out) {
    // One draw serves both tests: 45 in a hundred blocks become villas, the next 35 terraces and
    // the remaining 20 flats.
    const float pick = random.Value();
    if (pick < 0.45f) {
        Villas(area, random, out);
    } else if (pick < 0.8f) {
        Terraces(area, random, out);
    } else {
        Flats(area, random, out);
    }
}

void Port(Rect area, RandomStream& random, std::vector<Building>& out) {
    // One long shed along the block's north side; the yard south of it holds containers.
    Building shed;
    // The shed is 24 deep, 2 in from the north edge and 4 from either end.
    shed.Footprint = {{area.Min.x + 4, area.Max.y - 26}, {area.Max.x - 4, area.Max.y - 2}};
    shed.Style = FacadeStyle::Warehouse;
    shed.Wall = PickColor(random, Palette::Containers).Shaded(1.1f);
    shed.Storeys = 3;
    out.push_back(shed);
}

// Uses fixed values throughout, so a landmark takes nothing from the random stream.
Building Landmarked(Landmark landmark, Rect area) {
    Building building;
    building.Shops = false;
    switch (landmark) {
        case Landmark::Hospital:
            building.Wall = Color::Hex(0xf5f7f8);
            building.Style = FacadeStyle::Office;
            building.Storeys = 7;
            break;
        case Landmark::PoliceStation:
            building.Wall = Color::Hex(0x9fb8d9);
            building.Style = FacadeStyle::Office;
            building.Storeys = 4;
            break;
        case Landmark::Garage:
            building.Wall = Color::Hex(0xd8d2c4);
            building.Style = FacadeStyle::Warehouse;
            building.Storeys = 2;
            building.Storey = 4;
            break;
        // PlanBuildings calls this for real landmarks only; the case completes the switch.
        case Landmark::None: break;
    }
    building.Footprint = LandmarkFootprint(landmark, area);
    return building;
}

}  // namespace

// Counts walls alone, from the top of the kerb: four storeys of 3 without shops give 12. Build
// starts at Street::KerbHeight and puts the roof on top, so the highest point in the world lies
// above this.
float Building::Height() const {
    return (Shops ? ShopsHeight : 0) + static_cast<float>(Storeys) * Storey + static_cast<float>(TopStoreys) * Storey;
}

Rect LandmarkFootprint(Landmark landmark, Rect area) {
    switch (landmark) {
        // The hospital takes the west half; its helipad the east half.
        case Landmark::Hospital: return {area.Min + Vec2(2, 4), {area.Center().x - 2, area.Max.y - 4}};
        // The police park behind their station.
        case Landmark::PoliceStation: return {area.Min + Vec2(6, 4), {area.Max.x - 6, area.Center().y + 6}};
        // In an area of 60 by 60 starting at zero this covers 4 to 36 along x and 4 to 30 along z,
        // leaving the rest of the block open.
        case Landmark::Garage: return {area.Min + Vec2(4, 4), {area.Center().x + 6, area.Center().y}};
        case Landmark::None: break;
    }
    return area;
}

// Takes the sidewalk measure and another half metre off every side of the cell. Landmarks and
// district buildings alike are laid out inside this rectangle.
Rect BuildableArea(const StreetPlan& plan, int i, int j) {
    return Shrunk(plan.CellRect(i, j), Street::SidewalkOuter + 0.5f);
}

std::vector<Building> PlanBuildings(const StreetPlan& plan, std::uint64_t seed) {
    // With one stream for the whole city, an extra draw in any district function changes the
    // buildings planned after it.
    RandomStream random(seed);
    std::vector<Building> buildings;
    for (int j = 0; j < plan.Rows(); ++j) {
        for (int i = 0; i < plan.Columns(); ++i) {
            const Rect area = BuildableArea(plan, i, j);
            // A landmark claims its whole cell, whatever district the cell belongs to.
            if (const Landmark landmark = plan.CellLandmark(i, j); landmark != Landmark::None) {
                buildings.push_back(Landmarked(landmark, area));
                continue;
            }
            switch (plan.CellDistrict(i, j)) {
                case District::Downtown: Downtown(area, random, buildings); break;
                case District::Midtown: Midtown(area, random, buildings); break;
                case District::Housing: Housing(area, random, buildings); break;
                case District::Port: Port(area, random, buildings); break;
                case District::Park:
                case District::Water: break;
            }
        }
    }
    return buildings;
}

namespace {

// The result refers to a member of `look`, so it is good only as long as `look` lives.
const std::shared_ptr<Engine::Material>& FacadeMaterial(const CityLook& look, FacadeStyle style) {
    switch (style) {
        case FacadeStyle::Office: return look.Office;
        case FacadeStyle::Warehouse: return look.Warehouse;
        case FacadeStyle::Homes: return look.Homes;
        case FacadeStyle::Plain: return look.Plain;
    }
    return look.Plain;
}

/// The four sides of a box of storeys, with whole window bays across each side and whole storeys up it.
void Walls(MeshMaker& maker, Rect area, float bottom, float top, float storey, Color color, float vOffset) {
    const float y0 = bottom, y1 = top;
    const Vec2 lo = area.Min, hi = area.Max;
    struct Side {
        Vec3 A, B, Normal;
    };
    const Side sides[] = {{{lo.x, 0, lo.y}, {hi.x, 0, lo.y}, Axis::Back},
                          {{hi.x, 0, lo.y}, {hi.x, 0, hi.y}, Axis::Right},
                          {{hi.x, 0, hi.y}, {lo.x, 0, hi.y}, Axis::Forward},
                          {{lo.x, 0, hi.y}, {lo.x, 0, lo.y}, Axis::Left}};
    // Texture height is counted in repeats: if the texture held 4 storeys, a wall of 6 would span
    // 1.5 of them.
    const float v0 = vOffset, v1 = vOffset + (y1 - y0) / storey / Repeat::FacadeStoreys;
    for (const Side& side : sides) {
        const float width = Distance(side.A, side.B);
        // Rounding to whole bays keeps windows from being cut at a corner. Were a bay 3 wide, a
        // wall of 10 would get 3 bays, each stretched a little; a very narrow wall still gets one.
        const float bays = std::max(1.0f, std::round(width / Repeat::Bay));
        const float u1 = bays / Repeat::FacadeBays;
        maker.Quad({side.A + Axis::Up * y0, side.A + Axis::Up * y1, side.B + Axis::Up * y1, side.B + Axis::Up * y0},
                   side.Normal, color, {Vec2(0, v0), Vec2(0, v1), Vec2(u1, v1), Vec2(u1, v0)});
    }
}

/// A front door in the middle of the street side, with a step and a small canopy over it.
void FrontDoor(const CityKit& kit, const Building& building) {
    const Rect area = building.Footprint;
    // `side` is `front` turned by a quarter, so the parts can be given as distances out and across
    // for any facing.
    const Vec2 front = building.Front, side(front.y, -front.x);
    const Vec2 half = area.Size() / 2.0f;
    // The dot product picks the half extent towards the street, provided `front` is a unit vector
    // along an axis. A footprint of 10 by 16 facing {0, -1} has halves 5 and 8, so the door sits 8
    // from the centre, on the wall.
    const Vec2 at = area.Center() + front * std::abs(Dot(half, front));
    MeshMaker& plain = kit.Batches.At(at, kit.Look.Plain);
    auto slab = [&](float out0, float out1, float across, float y0, float y1, Color color) {
        const Vec2 a = at + front * out0 - side * across, b = at + front * out1 + side * across;
        // Which of the two corners is the lower one depends on the facing, so they are sorted
        // before they make a box.
        plain.Box({{std::min(a.x, b.x), y0, std::min(a.y, b.y)}, {std::max(a.x, b.x), y1, std::max(a.y, b.y)}}, color);
    };
    const float base = Street::KerbHeight;
    slab(0, 0.06f, 0.65f, base, base + 2.3f, Color::Hex(0x6b4a34));               // Door.
    slab(0, 0.9f, 0.9f, base, base + 0.15f, Color::Hex(0xb8b0a2));                // Step.
    slab(0, 1.0f, 1.0f, base + 2.6f, base + 2.72f, building.Wall.Shaded(0.75f));  // Canopy.
}

/// A canopy over the shop windows along every side, a little below the first floor.
void Awnings(const CityKit& kit, Rect area, float height, Color color) {
    kit.Batches.At(area.Center(), kit.Look.Plain)
        .Frame(area, area.Grown(1.3f), height - 0.9f, height - 0.72f, color, true);
}

// Serves both the real top of a building and the ledge left round a narrower upper part. The
// cornice overlaps the wall by 0.1 and stands 0.6 above the roof, like a low parapet.
void FlatTop(const CityKit& kit, Rect area, float height, Color wall) {
    MeshMaker& roof = kit.Batches.At(area.Center(), kit.Look.FlatRoof);
    roof.Quad({Vec3(area.Min.x, height, area.Min.y), Vec3(area.Min.x, height, area.Max.y),
               Vec3(area.Max.x, height, area.Max.y), Vec3(area.Max.x, height, area.Min.y)},
              Axis::Up, Palette::FlatRoof, UvMap{Vec2(4)});
    // A cornice round the top, a little proud of the walls.
    kit.Batches.At(area.Center(), kit.Look.Plain)
        .Frame(area, area.Grown(0.3f), height - 0.1f, height + 0.6f, wall.Shaded(0.92f));
}

void RoofClutter(const CityKit& kit, Rect area, float height, std::uint32_t seed) {
    RandomStream random(seed);
    MeshMaker& plain = kit.Batches.At(area.Center(), kit.Look.Plain);
    const Vec2 size = area.Size();
    // Has to come before the draws, whose upper bounds shrink with the roof. At a side of 10 the
    // box's corner falls between 3 and 4 and the box ends by 7, still 3 clear of the edge.
    if (size.x < 10 || size.y < 10) return;
    const Vec2 at = area.Min + Vec2(random.Range(3.0f, size.x - 6), random.Range(3.0f, size.y - 6));
    plain.Box({{at.x, height, at.y}, {at.x + 3, height + 1.6f, at.y + 2}}, Color::Hex(0xb9bdc2));
    if (random.Chance(0.5f)) {
        const Makers::Ring tank[] = {{1.2f, 0}, {1.2f, 2.2f}, {0.2f, 2.9f}};
        plain.Lathe({area.Max.x - 3, height, area.Max.y - 3}, tank, 6, Color::Hex(0x9c7b5b));
    }
}

/// A volume just inside the walls of a building's lower block: a player who ends up in there, through a wall at speed
/// or set down by a teleport, is put back out onto the street.
void EscapeVolume(SceneObject& holder, Rect area, float height) {
    constexpr float Margin = 0.75f;  ///< Metres inside the walls, so that brushing a wall never counts.
    const Rect inside = Shrunk(area, Margin);
    // Footprints up to 1.5 across leave nothing inside the margins, and low blocks would leave
    // only a thin slice, so neither gets a volume.
    if (inside.Size().x <= 0 || inside.Size().y <= 0 || height <= 3 * Margin) return;
    SceneObject& volume = holder.AddChild("Inside");
    volume.SetLayer(Game::Layer::CollisionSensor);
    volume.GetTransform().SetPosition({inside.Center().x, height / 2, inside.Center().y});
    BoxCollider& box = volume.Add<BoxCollider>();
    box.SetTrigger(true);
    // The margin applies above and below too: a block of 20 by 12 and 9 high gets a box of 18.5 by
    // 10.5 reaching from 0.75 to 8.25.
    box.SetSize({inside.Size().x, height - 2 * Margin, inside.Size().y});
    volume.Add<Game::DontGoTrowBuilding>();
}

// Stacks the parts upwards from the kerb: shop storey, main block, narrower top, roof. `base`,
// `top` and `roofArea` carry the current height and outline from one part to the next, so the
// order can't be changed freely.
void Build(const CityKit& kit, const Building& building, std::uint32_t seed, SceneObject& insides) {
    const Rect area = building.Footprint;
    const Vec2 centre = area.Center();
    MeshMaker& facade = kit.Batches.At(centre, FacadeMaterial(kit.Look, building.Style));
    float base = Street::KerbHeight;
    // Dividing the shop height by the facade's storeys cancels the division inside Walls, so the
    // shop texture runs exactly once up the wall.
    if (building.Shops) {
        // The shop texture holds one storey, where the facades hold several.
        Walls(kit.Batches.At(centre, kit.Look.Shops), area, base, base + ShopsHeight,
              ShopsHeight / Repeat::FacadeStoreys, Colors::White, 0);
        Awnings(kit, area, base + ShopsHeight, building.Awning);
        base += ShopsHeight;
    }
    const float body = base + static_cast<float>(building.Storeys) * building.Storey;
    // Shifts the window pattern by 0 to 3 whole storeys, so that consecutive buildings differ;
    // seed 6 shifts it by 2.
    const float vShift = static_cast<float>(seed % 4) / Repeat::FacadeStoreys;
    Walls(facade, area, base, body, building.Storey, building.Wall, vShift);
    float top = body;
    Rect roofArea = area;
    if (building.TopStoreys > 0) {
        roofArea = Shrunk(area, building.TopInset);
        // Closes the ledge between the main walls and the inset ones that rise from it.
        FlatTop(kit, area, body, building.Wall);
        top = body + static_cast<float>(building.TopStoreys) * building.Storey;
        Walls(facade, roofArea, body, top, building.Storey, building.Wall, vShift);
    }
    if (building.Door) FrontDoor(kit, building);
    if (building.Roof == RoofStyle::Gable) {
        MeshMaker& tiles = kit.Batches.At(centre, kit.Look.RoofTiles);
        // The roof's third argument grows with the extent across the ridge: a terrace unit 10 deep
        // passes 3.5.
        const float span = building.RidgeAlongX ? area.Size().y : area.Size().x;
        tiles.GableRoof(area, top, span * 0.35f, building.RidgeAlongX, 0.4f, building.RoofColor, building.Wall);
    } else {
        FlatTop(kit, roofArea, top, building.Wall);
        RoofClutter(kit, roofArea, top, seed);
    }
    // The solid box starts at zero, below the kerb, and ends with the main block; an inset top
    // gets a box of its own further down.
    kit.Colliders.Box({{area.Min.x, 0, area.Min.y}, {area.Max.x, body, area.Max.y}}, Layer::SimpleStaticObject);
    EscapeVolume(insides, area, body);
    if (building.TopStoreys > 0) {
        kit.Colliders.Box({{roofArea.Min.x, body, roofArea.Min.y}, {roofArea.Max.x, top, roofArea.Max.y}},
                          Layer::SimpleStaticObject);
    }
}

}  // namespace

void BuildBuildings(const CityKit& kit, const std::vector<Building>& buildings) {
    // Numbers follow list order, so inserting a building changes the window shift and roof clutter
    // of those after it.
    std::uint32_t seed = 1;
    // One shared parent holds the inner volumes of all the buildings.
    SceneObject& insides = kit.Root.AddChild("Building Insides");
    for (const Building& building : buildings) Build(kit, building, seed++, insides);
}

}  // namespace Content::City
