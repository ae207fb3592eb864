/*
 * Dresses the districts and the water's edge with props, trees and many of the colliders that go
 * with them. BuildDistrictDressing walks the plan's cells, hands those without a landmark to the
 * helper for their district, then adds cranes, the ship and the beach; BuildQuayside walks the
 * ground's steps instead. Still geometry goes into the kit's shared batches, chosen by position,
 * while the things that move become objects of their own under the kit's root. Each entry point
 * seeds one random stream and passes it from helper to helper, so an added or dropped draw shifts
 * whatever is placed after it.
 */
#include "content/city/Buildings.h"
#include "content/city/CityParts.h"
#include "content/makers/Props.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/weapons/visuals/MaterialHelpers.h"
#include "game/weapons/visuals/MotionHelpers.h"

namespace Content::City {

namespace {

using Makers::MeshMaker;
using Makers::PropMakers;
namespace Props = Makers::Props;

// Pairs the plain and the glowing batch for one position, so that a prop with lit parts writes
// both into the same place. The position picks the batch; the vertices still have to be given in
// world space.
PropMakers MakersAt(const CityKit& kit, Vec2 position) {
    return {kit.Batches.At(position, kit.Look.Plain), kit.Batches.At(position, kit.Look.Glow)};
}

/// For props too small to be seen far off.
PropMakers DetailsAt(const CityKit& kit, Vec2 position) {
    return {kit.Details.At(position, kit.Look.Plain), kit.Details.At(position, kit.Look.Glow)};
}

// Adds the collider alone, a post 0.4 m square from height zero; the caller draws the tree or
// palm. The height is the caller's fixed figure and does not follow the drawn height.
void Trunk(const CityKit& kit, Vec2 at, float height) {
    kit.Colliders.Box({{at.x - 0.2f, 0, at.y - 0.2f}, {at.x + 0.2f, height, at.y + 0.2f}}, Layer::ComplexStaticObject,
                      Tags::CameraTransparent);
}

/// Paving laid on the lawn, just above it.
void Path(const CityKit& kit, Rect strip) {
    // The lawn, the plaza and the paths are stacked by millimetres: the plaza lies 8 mm above the
    // kerb height and a path 12 mm. Equal heights would flicker where they overlap.
    const float y = Street::KerbHeight + 0.012f;
    // The strip's centre alone picks the batch, so a path that runs across the whole park still
    // lands in one.
    kit.Batches.At(strip.Center(), kit.Look.Pavement)
        .Quad({Vec3(strip.Min.x, y, strip.Min.y), Vec3(strip.Min.x, y, strip.Max.y), Vec3(strip.Max.x, y, strip.Max.y),
               Vec3(strip.Max.x, y, strip.Min.y)},
              Axis::Up, Colors::White.Shaded(0.95f), Makers::UvMap{Vec2(Repeat::Paving)});
}

// Takes the shared stream for the six tall clumps only. Changing how often it is drawn here would
// move the later beds, the park's trees and all that follows in the city.
void FlowerBed(const CityKit& kit, Vec2 at, RandomStream& random) {
    MeshMaker& plain = kit.Details.At(at, kit.Look.Plain);
    // Each ring is a radius and a height above the bed's foot: a straight side of 3 m radius, then
    // a slight slope inwards at the top.
    const Makers::Ring soil[] = {{3, 0}, {3, 0.25f}, {2.8f, 0.3f}};
    plain.Lathe({at.x, Street::KerbHeight, at.y}, soil, 12, Color::Hex(0x6e5138));
    const Color flowers[] = {Color::Hex(0xe4572e), Color::Hex(0xf6ae2d), Color::Hex(0xd1495b), Color::Hex(0xf2f2f2),
                             Color::Hex(0xb07cc6)};
    // A low mound of leaves over the soil, tall clumps of flowers in it, and smaller ones filling the gaps.
    plain.Blob({at.x, Street::KerbHeight + 0.3f, at.y}, 2.75f, 0.28f, Color::Hex(0x4f8a3c), 10, 3);
    for (int k = 0; k < 6; ++k) {
        // A square spread: the furthest corner is 1.8 * 1.41 = 2.55 m out, still within the 2.75 m
        // mound of leaves.
        const Vec2 p = at + Vec2(random.Range(-1.8f, 1.8f), random.Range(-1.8f, 1.8f));
        // The colour index takes the array's length as its upper end, which relies on the integer
        // range leaving that end out. A colour added to the list needs the 5 raised here and in
        // the loop below.
        plain.Blob({p.x, Street::KerbHeight + 0.5f, p.y}, 0.5f, 0.4f, flowers[random.Range(0, 5)], 6, 3);
    }
    // Drawn from the bed's own stream, so that the rest of the city keeps its layout.
    RandomStream filler(static_cast<std::uint64_t>(std::abs(at.x) * 131 + std::abs(at.y) * 17) + 1);
    for (int k = 0; k < 12; ++k) {
        // The square root spreads the clumps evenly over the disc; without it they would crowd the
        // middle. A draw of 0.25 gives half the reach, 1.15 m, because a quarter of the area lies
        // within half the radius.
        const float angle = filler.Range(0.0f, 2 * Pi), reach = 2.3f * std::sqrt(filler.Value());
        const Vec2 p = at + Vec2(std::cos(angle), std::sin(angle)) * reach;
        plain.Blob({p.x, Street::KerbHeight + 0.42f, p.y}, 0.32f, 0.26f, flowers[filler.Range(0, 5)], 5, 2);
    }
}

/// A round paving about the block's centre, just under the paths that cross it.
void Plaza(const CityKit& kit, Vec2 centre) {
    constexpr int Sides = 24;
    const float y = Street::KerbHeight + 0.008f;
    MeshMaker& paving = kit.Batches.At(centre, kit.Look.Pavement);
    for (int k = 0; k < Sides; ++k) {
        // Each of the 24 slices spans 15 degrees. The end angle is worked out from k + 1, just as
        // the next slice works out its start, so neighbouring slices share their rim point.
        const float a0 = 2 * Pi * float(k) / Sides, a1 = 2 * Pi * float(k + 1) / Sides;
        const Vec2 p0 = centre + Vec2(std::cos(a0), std::sin(a0)) * ParkBlock::PlazaRadius;
        const Vec2 p1 = centre + Vec2(std::cos(a1), std::sin(a1)) * ParkBlock::PlazaRadius;
        // Centre, then the later rim point, then the earlier one: this order makes the triangle
        // face upwards. Swapping the two rim points would turn the paving face down.
        paving.Triangle({Vec3(centre.x, y, centre.y), Vec3(p1.x, y, p1.y), Vec3(p0.x, y, p0.y)}, Axis::Up,
                        Colors::White.Shaded(0.9f), Makers::UvMap{Vec2(Repeat::Paving)});
    }
}

/// The water in a fountain's basin, its surface drifting slowly as the jets stir it.
void FountainWater(const CityKit& kit, Vec3 at) {
    // Stands as an object of its own because its texture moves, which geometry merged into a
    // shared batch could not do by itself. The vertices below are therefore relative to the
    // fountain's centre.
    SceneObject& water = kit.Root.AddChild("FountainWater", at);
    MeshMaker surface;
    // A disc just wider than the basin's inner wall, so that it meets the wall all round.
    constexpr int sides = 32;
    // The same radius as the inner wall, but with 32 sides against the wall's 16. The wall's flats
    // come in to about 5.49 m and the disc's only to 5.57 m, so no gap opens between them. Change
    // this together with the basin's rings in Park.
    constexpr float r = 5.6f;
    for (int k = 0; k < sides; ++k) {
        const float a0 = 2 * Pi * float(k) / sides, a1 = 2 * Pi * float(k + 1) / sides;
        surface.Triangle({Vec3(0), Vec3(std::cos(a1), 0, std::sin(a1)) * r, Vec3(std::cos(a0), 0, std::sin(a0)) * r},
                         Axis::Up, Colors::White, Makers::UvMap{Vec2(2.5f)});
    }
    MeshRenderer& drawn = water.Add<MeshRenderer>(surface.Finish("FountainWater"), kit.Look.Water);
    drawn.CastShadows = false;
    Game::New_UVScroller& drift = water.Add<Game::New_UVScroller>();
    drift.speedx = 0.03f;
    drift.speedy = 0.11f;
}

// Lays paths, plaza, beds, fountain, trees and benches about the centre of the area. The beds draw
// from the stream before the trees do, so their order matters to the layout.
void Park(const CityKit& kit, Rect area, RandomStream& random) {
    const Vec2 centre = area.Center();
    // Two paths cross at the fountain in its plaza; flower beds sit in the four lawns between them.
    constexpr float path = ParkBlock::PathHalfWidth;
    // The path along x runs through whole, and the one along z is split in two around it, since
    // two strips at the same height would flicker where they cross. Their outer ends reach 1 m
    // past the area to meet the paving beyond.
    Path(kit, {{area.Min.x - 1, centre.y - path}, {area.Max.x + 1, centre.y + path}});
    Path(kit, {{centre.x - path, area.Min.y - 1}, {centre.x + path, centre.y - path}});
    Path(kit, {{centre.x - path, centre.y + path}, {centre.x + path, area.Max.y + 1}});
    Plaza(kit, centre);
    // The factor applies to both axes, so a bed lies 12 m along x and 12 m along z from the
    // centre, about 17 m away on the diagonal and off both paths.
    for (Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
        FlowerBed(kit, centre + corner * 12.0f, random);
    // A fountain in the middle, and trees around it on the lawn.
    const Makers::Ring basin[] = {{6, 0}, {6, 0.6f}, {5.6f, 0.6f}, {5.6f, 0.3f}};
    MakersAt(kit, centre).Plain.Lathe({centre.x, Street::KerbHeight, centre.y}, basin, 16, Color::Hex(0xd9d4c7));
    const Makers::Ring column[] = {{0.8f, 0}, {0.5f, 1.2f}, {1.8f, 1.5f}, {1.8f, 1.7f}, {0.3f, 1.9f}, {0.2f, 2.8f}};
    MakersAt(kit, centre).Plain.Lathe({centre.x, Street::KerbHeight, centre.y}, column, 10, Color::Hex(0xe3ded2));
    // The water lies at 0.6 m from zero while the basin's rim stands 0.6 m above the kerb height,
    // so the surface sits one kerb height below the rim.
    FountainWater(kit, {centre.x, 0.6f, centre.y});
    constexpr float basinCollider = ParkBlock::FountainHalfSize;
    // A square box stands in for the round basin. It reaches a fixed 0.75 m, so the column above
    // that has no collider here.
    kit.Colliders.Box({{centre.x - basinCollider, 0, centre.y - basinCollider},
                       {centre.x + basinCollider, 0.75f, centre.y + basinCollider}},
                      Layer::SimpleStaticObject);
    const Vec2 size = area.Size();
    // One try for every 70 square metres: a park of 56 by 60 m gets 3360 / 70 = 48. A rejected
    // spot is not tried again, so fewer trees than that may stand.
    for (int k = 0; k < static_cast<int>(size.x * size.y / 70); ++k) {
        const Vec2 at = area.Min + Vec2(random.Range(2.0f, size.x - 2), random.Range(2.0f, size.y - 2));
        const Vec2 off = glm::abs(at - centre);
        // Keeps trees 17 m from the fountain and 2.5 m off the edge of either path along its full
        // length. The test comes before the draws for turn, height and variant, so a rejected spot
        // uses up two draws and a planted one five.
        if (Distance(at, centre) < 17 || off.x < path + 2.5f || off.y < path + 2.5f) continue;
        PlantTree(kit, at, Props::Place({at.x, Street::KerbHeight, at.y}, random.Range(0.0f, 360.0f)),
                  random.Range(7.0f, 11.0f), random.Range(0, 6));
        Trunk(kit, at, 4);
    }
    // Benches round the rim of the plaza between the paths, facing the fountain, clear of the walkers' ring.
    for (int k = 0; k < 4; ++k) {
        // The yaws 45, 135, 225 and 315 fall midway between the paths, which follow the axes. Yaw
        // zero points along +z, hence sine for x and cosine for z, and the added 180 degrees turns
        // the bench back to the centre.
        const float yaw = 45 + 90.0f * static_cast<float>(k);
        const Vec2 out(std::sin(Radians(yaw)), std::cos(Radians(yaw)));
        const Vec2 at = centre + out * (ParkBlock::PlazaRadius - 0.5f);
        Props::Bench(DetailsAt(kit, at), Props::Place({at.x, Street::KerbHeight, at.y}, yaw + 180));
    }
}

/// Metres along the south edge of the yard that holds the jump ramp, kept clear for the run-up, the ramp and the
/// landing.
constexpr float RampLaneWidth = 14;

// Fills the yard with stacks on a fixed grid; the stream decides which slots stay empty, how high
// each stack is and the colour of each container. The yard's last 30 m along z are left free, and
// a yard too shallow for a row gets none.
void PortYard(const CityKit& kit, Rect area, bool holdsRamp, RandomStream& random) {
    // Rows of stacked containers south of the shed, with lanes between them for the straddle carriers.
    const float top = area.Max.y - 30;
    // Rows are 7 m apart and a stack is 2.5 m deep, which leaves lanes of 4.5 m.
    for (float z = area.Min.y + 4; z + 3 < top; z += 7) {
        // Rows start 4, 11 and 18 m from the south edge. With the 14 m lane kept clear, the first
        // two begin at 2.75 and 9.75 m and are left out, while the third begins at 16.75 m and
        // stays.
        if (holdsRamp && z - 1.25f < area.Min.y + RampLaneWidth) continue;
        // A stack is 12 m long and the slots are 14 m apart, so 2 m stay open between neighbours
        // in a row.
        for (float x = area.Min.x + 8; x + 7 < area.Max.x - 8; x += 14) {
            if (random.Chance(0.2f)) continue;
            const int stack = random.Range(1, 4);
            for (int level = 0; level < stack; ++level) {
                const Color color = Palette::Containers[random.Range(0, 6)];
                Props::Container(MakersAt(kit, {x, z}),
                                 Props::Place({x, Street::KerbHeight + 2.6f * static_cast<float>(level), z}, 0), color);
            }
            // One box covers the whole stack instead of one for each container. It uses the same
            // 2.6 m per level as the drawing above: three levels end 7.8 m above the kerb height.
            // Both places have to change together.
            kit.Colliders.Box(
                {{x - 6, 0, z - 1.25f}, {x + 6, Street::KerbHeight + 2.6f * static_cast<float>(stack), z + 1.25f}},
                Layer::SimpleStaticObject);
        }
    }
}

// Puts one crane at the middle of each port cell in the plan's last column, since the port's quay
// is taken to lie 17 m beyond the last street line.
void Cranes(const CityKit& kit) {
    const StreetPlan& plan = kit.Plan;
    const float quay = plan.Xs().back() + 17;
    for (int j = 0; j < plan.Rows(); ++j) {
        if (plan.CellDistrict(plan.Columns() - 1, j) != District::Port) continue;
        const float z = (plan.Zs()[j] + plan.Zs()[j + 1]) / 2;
        Props::Crane(MakersAt(kit, {quay, z}), Props::Place({quay, Street::KerbHeight, z}, 0), Palette::Crane);
        for (float x : {-5.0f, 5.0f}) {
            for (float dz : {-8.0f, 8.0f}) {
                // Four separate posts, 10 m apart along x and 16 m along z, keep the space under
                // the crane open, where a single box would block it.
                kit.Colliders.Box({{quay + x - 0.5f, 0, z + dz - 0.5f}, {quay + x + 0.5f, 24, z + dz + 0.5f}},
                                  Layer::SimpleStaticObject, Tags::CameraTransparent);
            }
        }
    }
}

/// A cargo ship moored along the port's quay, under the cranes.
void Ship(const CityKit& kit) {
    const StreetPlan& plan = kit.Plan;
    // The span starts inside out, so any port cell replaces both ends, and a plan without a port
    // in its last column still has low above high when the loop is done.
    float low = Infinity, high = -Infinity;
    for (int j = 0; j < plan.Rows(); ++j) {
        if (plan.CellDistrict(plan.Columns() - 1, j) != District::Port) continue;
        low = std::min(low, plan.Zs()[j]);
        high = std::max(high, plan.Zs()[j + 1]);
    }
    // Without this the middle of the two infinities would not be a number, and the ship would be
    // placed there.
    if (low > high) return;
    const float x = plan.Xs().back() + Street::Margin + 9, z = (low + high) / 2;
    Props::Ship(MakersAt(kit, {x, z}), Props::Place({x, WaterLevel, z}, 0), Color::Hex(0x264b73), 3);
    // The radar on the bridge's roof sweeps round and round.
    const Vec3 mast(x + 3, WaterLevel + 13, z - 33.5f);
    kit.Batches.At({x, z}, kit.Look.Plain)
        .Box({mast + Vec3(-0.1f, 0, -0.1f), mast + Vec3(0.1f, 1.6f, 0.1f)}, Color::Hex(0xd8dde2));
    // Turns by itself, so it cannot be merged into the batch that holds its mast. Its mesh is
    // built around the origin in x and z, which keeps the spin centred on the mast's top.
    SceneObject& radar = kit.Root.AddChild("ShipRadar", mast + Vec3(0, 1.6f, 0));
    MeshMaker scanner;
    scanner.BevelBox({{-1.4f, 0, -0.14f}, {1.4f, 0.32f, 0.14f}}, 0.05f, Colors::White);
    scanner.Box({{-0.18f, -0.15f, -0.18f}, {0.18f, 0, 0.18f}}, Color::Hex(0x2b3540));
    radar.Add<MeshRenderer>(scanner.Finish("ShipRadar"), kit.Look.Plain);
    radar.Add<Game::RotateGO>().speed = 90;
    // Reaches from 4 m below the water to 4 m above it, so the mast, which starts at 13 m, has no
    // collider here.
    kit.Colliders.Box({{x - 7, WaterLevel - 4, z - 40}, {x + 7, WaterLevel + 4, z + 40}}, Layer::SimpleStaticObject);
}

// Runs last on the shared stream, so its spacing depends on all draws made for the districts
// before it.
void Beach(const CityKit& kit, RandomStream& random) {
    const Rect beach = kit.Plan.Beach();
    // Palms on the promenade's seaward edge, clear of the walkers.
    for (float x = beach.Min.x + 8; x < beach.Max.x - 4; x += random.Range(12.0f, 18.0f)) {
        const Vec2 at(x, beach.Max.y + 3);
        Props::Palm(MakersAt(kit, at), Props::Place({at.x, Street::KerbHeight, at.y}, 0), random.Range(6.0f, 8.5f),
                    random.Range(0, 9));
        Trunk(kit, at, 5);
    }
    const Color umbrellas[] = {Color::Hex(0xe4572e), Color::Hex(0xf6ae2d), Color::Hex(0x2e86ab), Colors::White};
    // The step is at least 9 m and a towel reaches only 1.5 m past its umbrella, so neighbouring
    // sets never overlap.
    for (float x = beach.Min.x + 10; x < beach.Max.x - 10; x += random.Range(9.0f, 15.0f)) {
        const float z = beach.Max.y - random.Range(6.0f, 16.0f);
        // The sand's height depends on z, so it is looked up for each umbrella; the towel lies
        // level 3 cm above that same height.
        const float y = kit.Plan.BeachHeight(z);
        Props::Umbrella(DetailsAt(kit, {x, z}), Props::Place({x, y, z}, 0), umbrellas[random.Range(0, 4)]);
        const Color towel = umbrellas[random.Range(0, 4)].Shaded(0.9f);
        kit.Details.At({x, z}, kit.Look.Plain)
            .Quad({Vec3(x + 0.6f, y + 0.03f, z - 1.6f), Vec3(x + 0.6f, y + 0.03f, z + 0.2f),
                   Vec3(x + 1.5f, y + 0.03f, z + 0.2f), Vec3(x + 1.5f, y + 0.03f, z - 1.6f)},
                  Axis::Up, towel);
    }
}

// Tells which cell a quay belongs to by looking 30 m inland from the step's middle. The edge
// itself lies out beyond a street line, in the neighbouring cell, so testing it directly would ask
// about the wrong side.
bool AtPort(const StreetPlan& plan, const GroundStep& step) {
    const Vec2 inland = (step.From + step.To) / 2.0f - step.Outward * 30.0f;
    // Finds the last line at or below the value. With lines at 0, 100 and 200, a value of 130
    // gives 2 - 1 = 1; a value below the first line gives -1.
    const int i =
        static_cast<int>(std::upper_bound(plan.Xs().begin(), plan.Xs().end(), inland.x) - plan.Xs().begin()) - 1;
    const int j =
        static_cast<int>(std::upper_bound(plan.Zs().begin(), plan.Zs().end(), inland.y) - plan.Zs().begin()) - 1;
    return plan.CellDistrict(i, j) == District::Port;
}

/// A railing a little inside the quay's edge: posts, a hand rail and a middle rail, and a box that keeps people and
/// cars out of the harbour.
void Railing(const CityKit& kit, const GroundStep& step) {
    const Vec2 inward = -step.Outward;
    const Vec2 a = step.From + inward * 0.3f, b = step.To + inward * 0.3f;
    const float length = Distance(a, b), top = Street::KerbHeight;
    const Vec2 along = Normalized(b - a);
    const Color metal = Color::Hex(0x40566b);
    // Makes a box aligned with the axes around the two points, grown by half its thickness. That
    // fits because ground steps run along x or z; a slanted step would become a wide block. A post
    // passes the same point twice.
    auto bar = [&](Vec2 from, Vec2 to, float y0, float y1, float half) {
        const Vec2 lo = glm::min(from, to) - Vec2(half), hi = glm::max(from, to) + Vec2(half);
        kit.Details.At((from + to) / 2.0f, kit.Look.Plain).Box({{lo.x, y0, lo.y}, {hi.x, y1, hi.y}}, metal);
    };
    // Posts count from the start of the step, so the last one may fall short of its end: a 10 m
    // step has them at 0, 4 and 8 m.
    for (float d = 0; d <= length; d += 4) bar(a + along * d, a + along * d, top, top + 1.05f, 0.04f);
    bar(a, b, top + 1.0f, top + 1.08f, 0.04f);
    bar(a, b, top + 0.5f, top + 0.55f, 0.025f);
    const Vec2 lo = glm::min(a, b) - Vec2(0.08f), hi = glm::max(a, b) + Vec2(0.08f);
    // A single box for the full length, closed between the rails and slightly higher than the hand
    // rail.
    kit.Colliders.Box({{lo.x, top, lo.y}, {hi.x, top + 1.1f, hi.y}}, Layer::ComplexStaticObject);
}

void Bollards(const CityKit& kit, const GroundStep& step) {
    const Vec2 inward = -step.Outward;
    const float length = Distance(step.From, step.To);
    const Vec2 along = Normalized(step.To - step.From);
    const Makers::Ring bollard[] = {{0.22f, 0}, {0.18f, 0.45f}, {0.28f, 0.55f}, {0.2f, 0.62f}};
    // The first stands 5 m in and none within 2 m of the end: a 30 m step gets them at 5 and 17 m,
    // as 29 m is too close.
    for (float d = 5; d < length - 2; d += 12) {
        const Vec2 at = step.From + along * d + inward * 0.9f;
        kit.Details.At(at, kit.Look.Plain).Lathe({at.x, Street::KerbHeight, at.y}, bollard, 7, Color::Hex(0x2b2f33));
        kit.Colliders.Box({{at.x - 0.25f, Street::KerbHeight, at.y - 0.25f}, {at.x + 0.25f, 0.8f, at.y + 0.25f}},
                          Layer::ComplexStaticObject);
    }
}

/// Palms and benches facing the sea along the promenade.
void Promenade(const CityKit& kit, const GroundStep& step, RandomStream& random) {
    const Vec2 inward = -step.Outward;
    const float length = Distance(step.From, step.To);
    const Vec2 along = Normalized(step.To - step.From);
    // Each palm is followed by a bench 14 m on, halfway to the next palm. A 50 m step has palms at
    // 8 and 36 m and one bench at 22 m; the second, at 50 m, fails the check below.
    for (float d = 8; d < length - 6; d += 28) {
        const Vec2 palm = step.From + along * d + inward * 5.0f;
        Props::Palm(MakersAt(kit, palm), Props::Place({palm.x, Street::KerbHeight, palm.y}, 0),
                    random.Range(6.0f, 8.0f), random.Range(0, 9));
        Trunk(kit, palm, 5);
        const Vec2 bench = step.From + along * (d + 14) + inward * 2.2f;
        if (d + 14 < length - 3) {
            // The angle follows the same rule as in Park, zero along +z, so an outward direction
            // of (1, 0) gives 90 degrees.
            Props::Bench(DetailsAt(kit, bench), Props::Place({bench.x, Street::KerbHeight, bench.y},
                                                             Degrees(std::atan2(step.Outward.x, step.Outward.y))));
        }
    }
}

/// Trees in the gardens behind the houses, clear of every building.
void Gardens(const CityKit& kit, Rect area, const std::vector<Building>& buildings, RandomStream& random) {
    // Holds everything a new tree must keep away from: first the grown footprints of the houses in
    // this area, then a square around each tree as it is planted.
    std::vector<Rect> near;
    for (const Building& building : buildings) {
        if (building.Footprint.Overlaps(area)) near.push_back(building.Footprint.Grown(2.5f));
    }
    const Vec2 size = area.Size();
    // Eight tries, not eight trees: a spot that is taken is given up, so a crowded block ends with
    // fewer.
    for (int k = 0; k < 8; ++k) {
        const Vec2 at = area.Min + Vec2(random.Range(3.0f, size.x - 3), random.Range(3.0f, size.y - 3));
        if (std::ranges::any_of(near, [&](const Rect& r) { return r.Contains(at); })) continue;
        PlantTree(kit, at, Props::Place({at.x, Street::KerbHeight, at.y}, random.Range(0.0f, 360.0f)),
                  random.Range(5.0f, 8.0f), random.Range(0, 6));
        Trunk(kit, at, 3.5f);
        near.push_back(Rect::Around(at, Vec2(5)));
    }
}

}  // namespace

void BuildQuayside(const CityKit& kit, const Ground& ground, std::uint64_t seed) {
    RandomStream random(seed);
    for (const GroundStep& step : ground.Steps) {
        // Drops into a street are no quays, and a quay shorter than 2 m is left bare. Spacing
        // restarts with each step, so an even row depends on the ground having joined its steps
        // into long runs.
        if (!step.Quay || Distance(step.From, step.To) < 2) continue;
        if (AtPort(kit.Plan, step)) {
            Bollards(kit, step);
        } else {
            Railing(kit, step);
            Promenade(kit, step, random);
        }
    }
}

void BuildDistrictDressing(const CityKit& kit, const std::vector<Building>& buildings, std::uint64_t seed) {
    RandomStream random(seed);
    const StreetPlan& plan = kit.Plan;
    // The first port yard, row by row, takes the jump ramp.
    int rampI = -1, rampJ = -1;
    // Both loops stop as soon as rampJ is set, which leaves the first match in place. Without a
    // port both indices stay -1 and no cell matches them below.
    for (int j = 0; j < plan.Rows() && rampJ < 0; ++j) {
        for (int i = 0; i < plan.Columns() && rampJ < 0; ++i) {
            if (plan.CellDistrict(i, j) == District::Port) rampI = i, rampJ = j;
        }
    }
    for (int j = 0; j < plan.Rows(); ++j) {
        for (int i = 0; i < plan.Columns(); ++i) {
            // A cell with a landmark gets no dressing from its district, so trees and containers
            // do not stand in the landmark's way.
            if (plan.CellLandmark(i, j) != Landmark::None) continue;
            const Rect area = BuildableArea(plan, i, j);
            if (plan.CellDistrict(i, j) == District::Park) Park(kit, area, random);
            if (plan.CellDistrict(i, j) == District::Port) PortYard(kit, area, i == rampI && j == rampJ, random);
            if (plan.CellDistrict(i, j) == District::Housing) Gardens(kit, area, buildings, random);
        }
    }
    Cranes(kit);
    Ship(kit);
    Beach(kit, random);
}

}  // namespace Content::City
