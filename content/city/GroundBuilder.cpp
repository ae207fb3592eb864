#include "content/city/CityParts.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/weapons/visuals/MaterialHelpers.h"

namespace Content::City {

namespace {

using Makers::MeshMaker;
using Makers::UvMap;

constexpr float SeaExtent = 3000;  ///< Metres of sea around the island, out to where fog hides everything.

const std::shared_ptr<Engine::Material>& MaterialOf(const CityLook& look, Surface kind) {
    switch (kind) {
        case Surface::Road: return look.Road;
        case Surface::Junction: return look.Junction;
        case Surface::Grass: return look.Grass;
        case Surface::Yard: return look.Yard;
        default: return look.Pavement;
    }
}

std::array<Vec3, 4> Corners(Rect area, float y) {
    return {Vec3(area.Min.x, y, area.Min.y), Vec3(area.Min.x, y, area.Max.y), Vec3(area.Max.x, y, area.Max.y),
            Vec3(area.Max.x, y, area.Min.y)};
}

/// Across the street from kerb to kerb and along it by the metre, so the markings follow the street.
std::array<Vec2, 4> RoadUvs(const GroundTile& tile) {
    std::array<Vec2, 4> uvs;
    const auto corners = Corners(tile.Area, 0);
    for (int i = 0; i < 4; ++i) {
        const Vec2 p(corners[i].x, corners[i].z);
        const bool alongX = tile.Along.x != 0;
        const float across = (alongX ? p.y : p.x) - tile.CentreLine;
        uvs[i] = {across / (2 * Street::HalfWidth) + 0.5f, (alongX ? p.x : p.y) / Repeat::RoadAlong};
    }
    return uvs;
}

void TileSurface(const CityKit& kit, const GroundTile& tile) {
    MeshMaker& maker = kit.Batches.At(tile.Area.Center(), MaterialOf(kit.Look, tile.Kind));
    if (tile.Kind == Surface::Road) {
        maker.Quad(Corners(tile.Area, 0), Axis::Up, Colors::White, RoadUvs(tile));
    } else if (tile.Kind == Surface::Ramp) {
        auto corners = Corners(tile.Area, 0);
        for (Vec3& corner : corners) corner.y = SurfaceHeight(tile, {corner.x, corner.z});
        maker.Quad(corners, Axis::Up, Colors::White.Shaded(0.97f), UvMap{Vec2(Repeat::Paving)});
    } else {
        const float repeat = tile.Kind == Surface::Pavement ? Repeat::Paving : Repeat::Ground;
        maker.Quad(Corners(tile.Area, tile.Top), Axis::Up, Colors::White, UvMap{Vec2(repeat)});
    }
}

/// The ground's boxes reach down below where a swimmer's feet go, not to the sea bed, and are cut into pieces: casts
/// against long thin boxes miss their tops by centimetres.
constexpr float ColliderDepth = -4;
constexpr float ColliderPiece = 30;

void TileCollider(const CityKit& kit, const GroundTile& tile) {
    const float top = tile.Kind == Surface::Ramp ? 0 : tile.Top;
    const Vec2 area = tile.Area.Size();
    const int columns = CeilToInt(area.x / ColliderPiece), rows = CeilToInt(area.y / ColliderPiece);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 lo = tile.Area.Min + area * Vec2(float(column) / float(columns), float(row) / float(rows));
            const Vec2 hi =
                tile.Area.Min + area * Vec2(float(column + 1) / float(columns), float(row + 1) / float(rows));
            kit.Colliders.Box({{lo.x, ColliderDepth, lo.y}, {hi.x, top, hi.y}}, Layer::Terrain);
        }
    }
    if (tile.Kind != Surface::Ramp) return;
    // A slab tilted to the ramp's slope, its top flush with the ramp and the rest buried under the road.
    const float run = std::abs(Dot(tile.Area.Size(), tile.Along));
    const float width = std::abs(Dot(tile.Area.Size(), Vec2(tile.Along.y, tile.Along.x)));
    const float angle = std::atan2(tile.Top, run);
    constexpr float thickness = 0.3f;
    const Vec3 downhill(tile.Along.x, 0, tile.Along.y);
    const Quat tilt = glm::angleAxis(angle, Cross(Axis::Up, downhill));  // Tips the slab's top towards downhill.
    const Vec3 surfaceMiddle(tile.Area.Center().x, tile.Top / 2, tile.Area.Center().y);
    const Vec3 slabUp = tilt * Axis::Up;
    const Vec3 size = std::abs(tile.Along.x) > 0 ? Vec3(std::hypot(run, tile.Top), thickness, width)
                                                 : Vec3(width, thickness, std::hypot(run, tile.Top));
    kit.Colliders.Box(surfaceMiddle - slabUp * (thickness / 2), size, tilt, Layer::Terrain);
}

void StepFace(const CityKit& kit, const GroundStep& step) {
    const Vec3 normal(step.Outward.x, 0, step.Outward.y);
    const Vec3 a(step.From.x, 0, step.From.y), b(step.To.x, 0, step.To.y);
    const float low = step.Quay ? SeaBed : step.Low, lowAtTo = step.Quay ? SeaBed : step.LowAtTo;
    const Vec2 middle = (step.From + step.To) / 2.0f;
    const auto& material = step.Quay ? kit.Look.Quay : kit.Look.Kerb;
    MeshMaker& maker = kit.Batches.At(middle, material);
    const UvMap uv{step.Quay ? Vec2(4, 4) : Vec2(1, 0.15f)};
    const float sag = std::abs(low - lowAtTo);
    if (sag > 0.001f && std::min(low, lowAtTo) >= -0.01f && std::abs(step.High - std::max(low, lowAtTo)) < 0.01f) {
        // The side of a ramp: a wedge that closes where the ramp reaches the pavement.
        const Vec3 open = low < lowAtTo ? a : b;
        const Vec3 closed = low < lowAtTo ? b : a;
        maker.Triangle(
            {open + Axis::Up * std::min(low, lowAtTo), open + Axis::Up * step.High, closed + Axis::Up * step.High},
            normal, Palette::Kerb, uv);
        return;
    }
    maker.Quad({a + Axis::Up * low, a + Axis::Up * step.High, b + Axis::Up * step.High, b + Axis::Up * lowAtTo}, normal,
               Colors::White, uv);
}

/// White stripes across each arm's zebra, and a stop line across the lanes that come in.
void Markings(const CityKit& kit) {
    const StreetPlan& plan = kit.Plan;
    for (int j = 0; j <= plan.Rows(); ++j) {
        for (int i = 0; i <= plan.Columns(); ++i) {
            if (!plan.HasNode(i, j)) continue;
            const Vec2 node = plan.NodePosition(i, j);
            const bool crossroad = plan.ArmCount(i, j) > 2;
            for (Arm arm : Arms) {
                if (!plan.HasArm(i, j, arm)) continue;
                const Vec2 along = arm == Arm::East    ? Vec2(1, 0)
                                   : arm == Arm::North ? Vec2(0, 1)
                                   : arm == Arm::West  ? Vec2(-1, 0)
                                                       : Vec2(0, -1);
                const Vec2 across(along.y, -along.x);  // Right of travel away from the crossroad.
                MeshMaker& maker = kit.Batches.At(node + along * 10.0f, kit.Look.Paint);
                auto strip = [&](Vec2 centre, float halfAlong, float halfAcross) {
                    const Vec2 da = along * halfAlong, dc = across * halfAcross;
                    const float y = 0.012f;
                    const Vec2 c[] = {centre - da - dc, centre - da + dc, centre + da + dc, centre + da - dc};
                    maker.Quad({Vec3(c[0].x, y, c[0].y), Vec3(c[1].x, y, c[1].y), Vec3(c[2].x, y, c[2].y),
                                Vec3(c[3].x, y, c[3].y)},
                               Axis::Up, Colors::White);
                };
                const float middle = (Street::CrossingNear + Street::CrossingFar) / 2;
                const float half = (Street::CrossingFar - Street::CrossingNear) / 2;
                for (float offset = -5.4f; offset <= 5.5f; offset += 1.2f) {
                    strip(node + along * middle + across * offset, half, 0.3f);
                }
                // Traffic coming in drives on the left of this arm's outward direction.
                if (crossroad) strip(node + along * (Street::StopLine + 0.25f) - across * 3.1f, 0.25f, 3.1f);
            }
        }
    }
}

void Beach(const CityKit& kit) {
    const Rect beach = kit.Plan.Beach();
    const float top = kit.Plan.BeachHeight(beach.Max.y), bottom = kit.Plan.BeachHeight(beach.Min.y);
    MeshMaker& maker = kit.Batches.At(beach.Center(), kit.Look.Sand);
    maker.Quad({Vec3(beach.Min.x, bottom, beach.Min.y), Vec3(beach.Min.x, top, beach.Max.y),
                Vec3(beach.Max.x, top, beach.Max.y), Vec3(beach.Max.x, bottom, beach.Min.y)},
               Normalized(Vec3(0, beach.Size().y, bottom - top)), Colors::White, UvMap{Vec2(Repeat::Ground)});
    // The promenade's edge above the sand.
    kit.Batches.At(beach.Center(), kit.Look.Kerb)
        .Quad({Vec3(beach.Min.x, top, beach.Max.y), Vec3(beach.Min.x, Street::KerbHeight, beach.Max.y),
               Vec3(beach.Max.x, Street::KerbHeight, beach.Max.y), Vec3(beach.Max.x, top, beach.Max.y)},
              Axis::Back, Colors::White, UvMap{Vec2(1, 0.15f)});
    const float run = beach.Size().y, drop = top - bottom;
    const Quat tilt = glm::angleAxis(std::atan2(drop, run), Axis::Left);
    constexpr float thickness = 1;
    const Vec3 middle(beach.Center().x, (top + bottom) / 2, beach.Center().y);
    kit.Colliders.Box(middle - (tilt * Axis::Up) * (thickness / 2), {beach.Size().x, thickness, std::hypot(run, drop)},
                      tilt, Layer::Terrain);
}

void Sea(const CityKit& kit, SceneObject& root) {
    // The sea bed and the sea itself as single big quads, apart from the sector batches: they are seen from everywhere.
    MeshMaker bed, water;
    const Rect all = Rect::Around({0, 0}, Vec2(2 * SeaExtent));
    bed.Quad(Corners(all, SeaBed), Axis::Up, Color::Hex(0xc2b58e), UvMap{Vec2(8)});
    water.Quad(Corners(all, 0), Axis::Up, Colors::White, UvMap{Vec2(24)});
    root.AddChild("Sea bed").Add<Engine::MeshRenderer>(bed.Finish("Sea bed"), kit.Look.Sand);
    SceneObject& sea = root.AddChild("Sea", {0, WaterLevel, 0});
    sea.SetLayer(Layer::Water);
    sea.Add<Engine::MeshRenderer>(water.Finish("Sea"), kit.Look.Water);
    sea.Add<Game::WaterAnimator>().scrollSpeed = 0.004f;  // its grain drifts with the current at a metre a second
    // Whoever enters the volume is in the water; its origin is the surface.
    Engine::BoxCollider& volume = sea.Add<Engine::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetCenter({0, (SeaBed - WaterLevel) / 2, 0});
    volume.SetSize({2 * SeaExtent, WaterLevel - SeaBed, 2 * SeaExtent});
    kit.Colliders.Box({{-SeaExtent, SeaBed - 1, -SeaExtent}, {SeaExtent, SeaBed, SeaExtent}}, Layer::Terrain);
}

}  // namespace

void BuildGround(const CityKit& kit, const Ground& ground, SceneObject& root) {
    for (const GroundTile& tile : ground.Tiles) {
        TileSurface(kit, tile);
        TileCollider(kit, tile);
    }
    for (const GroundStep& step : ground.Steps) StepFace(kit, step);
    Markings(kit);
    Beach(kit);
    Sea(kit, root);
}

}  // namespace Content::City
