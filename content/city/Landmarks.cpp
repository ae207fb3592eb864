/*
 * Dresses the city's special buildings and places, and collects the points where the rest of the
 * game can find them. `BuildLandmarks` asks the plan for each landmark's cell and hands it to a
 * helper, which draws fixed shapes into the shared batches of `kit`, adds collider boxes where
 * something must be solid, and hangs text and halos as objects under one "Signs" child. The
 * helpers return a standing point that ends up in `CityPlaces`. `BuildBillboards` is a separate
 * pass over a list of buildings that must already be filled. In a `Rect`, y is the world's z, and
 * fronts face south, towards smaller z.
 */
#include "content/city/Buildings.h"
#include "content/city/CityParts.h"
#include "content/makers/Props.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Layers.h"
#include "game/weapons/visuals/MotionHelpers.h"

namespace Content::City {

namespace {

using Makers::MeshMaker;

/// A sign's text on `root`, reading from outside a wall that faces `outward`.
void Lettering(SceneObject& root, std::string text, Vec3 at, Vec3 outward, float size, Color color) {
    // The sign looks into the wall, against `outward`, so that its letters read correctly from
    // outside. The text names the object first and is moved into the mesh afterwards; the other
    // way round the name would come from a moved-from string.
    SceneObject& sign = root.AddChild(text, at, LookRotation(-outward));
    auto& mesh = sign.Add<Engine::TextMesh>();
    mesh.Text = std::move(text);
    mesh.CharacterSize = size;
    mesh.Color = color;
}

/// A halo `size` metres across round a bright lamp at `at`, always turned to the camera.
void Flare(const CityKit& kit, SceneObject& root, std::string name, Vec3 at, float size, Color tint) {
    SceneObject& flare = root.AddChild(std::move(name), at);
    // Rings in the plane facing the camera, bright in the middle and fainter outwards.
    MeshMaker halo;
    constexpr int segments = 20;
    // One shade for each ring, and the ring count follows from this list. With `size` 9 the radius
    // is 4.5, so each of the five rings is 0.9 wide.
    const float shades[] = {0.9f, 0.55f, 0.32f, 0.17f, 0.07f};
    const int rings = static_cast<int>(std::size(shades));
    for (int ring = 0; ring < rings; ++ring) {
        // The first ring starts at radius 0, so its quads close to triangles that meet in the
        // middle.
        const float r0 = size / 2 * float(ring) / float(rings), r1 = size / 2 * float(ring + 1) / float(rings);
        const Color color = tint.Shaded(shades[ring]);
        for (int k = 0; k < segments; ++k) {
            const float a0 = 2 * Pi * float(k) / segments, a1 = 2 * Pi * float(k + 1) / segments;
            const Vec3 d0(std::cos(a0), std::sin(a0), 0), d1(std::cos(a1), std::sin(a1), 0);
            halo.Quad({d0 * r0, d0 * r1, d1 * r1, d1 * r0}, Axis::Back, color);
        }
    }
    // The mesh takes its name from the object, because `name` was moved away when the object was
    // made.
    MeshRenderer& drawn = flare.Add<MeshRenderer>(halo.Finish(flare.Name()), kit.Look.Flare);
    // A halo stands for light in the air; as a shadow caster it would darken things like a solid
    // plate.
    drawn.CastShadows = false;
    flare.Add<Game::BillBoard>();
}

/// A board on the wall above a door, with its text, facing `outward` (south, -z).
void WallSign(const CityKit& kit, SceneObject& root, Vec2 at, float height, float width, Color board, std::string text,
              Color ink) {
    // The board stands 0.35 out from the wall at `at.y`. Its text sits halfway up the 2.2 of
    // height and 0.4 out, so it floats 0.05 in front of the board instead of sinking into it.
    kit.Batches.At(at, kit.Look.Plain)
        .BevelBox({{at.x - width / 2, height, at.y - 0.35f}, {at.x + width / 2, height + 2.2f, at.y}}, 0.08f, board);
    Lettering(root, std::move(text), {at.x, height + 1.1f, at.y - 0.4f}, Axis::Back, 1.5f, ink);
}

/// The front of a landmark building: the middle of its south wall, and the sidewalk in front of it.
Vec2 FrontOf(const Rect& footprint) {
    return {footprint.Center().x, footprint.Min.y};
}

// Returns the point on the sidewalk before the door, on the walk line of the street south of row
// `j`. It also writes `places.Helipad` itself, which is why it takes `places` as well.
Vec3 Hospital(const CityKit& kit, SceneObject& root, int i, int j, CityPlaces& places) {
    const Rect area = BuildableArea(kit.Plan, i, j);
    const Rect footprint = LandmarkFootprint(Landmark::Hospital, area);
    const Vec2 front = FrontOf(footprint);
    WallSign(kit, root, front, 5, 14, Colors::White, "HOSPITAL", Color::Hex(0xd1343b));
    // A red cross high on the corner, seen from afar.
    const Vec3 cross(footprint.Min.x + 6, 7 * Repeat::Storey - 3, footprint.Min.y - 0.3f);
    MeshMaker& glow = kit.Batches.At(front, kit.Look.Glow);
    // Both bars share one front plane and one colour, so their overlap in the middle does not
    // show. The halo that follows lies 0.3 in front of that plane.
    glow.Box({cross - Vec3(2.2f, 0.7f, 0.2f), cross + Vec3(2.2f, 0.7f, 0)}, Color::Hex(0xe5484d));
    glow.Box({cross - Vec3(0.7f, 2.2f, 0.2f), cross + Vec3(0.7f, 2.2f, 0)}, Color::Hex(0xe5484d));
    Flare(kit, root, "HospitalCrossFlare", cross - Vec3(0, 0, 0.5f), 9, Color::Hex(0x8c2a2a));
    // The helipad fills the east half of the block.
    const Vec2 pad{(area.Center().x + area.Max.x) / 2, area.Center().y};
    const Makers::Ring disc[] = {{11, 0}, {11, 0.25f}};
    kit.Batches.At(pad, kit.Look.Plain).Lathe({pad.x, Street::KerbHeight, pad.y}, disc, 20, Color::Hex(0x4f5660));
    // A flat band from radius 9.5 in to 8.9, raised 0.01 above the disc's top at 0.25 so that the
    // two do not flicker through each other.
    const Makers::Ring ring[] = {{9.5f, 0.26f}, {8.9f, 0.26f}};
    kit.Batches.At(pad, kit.Look.Paint).Lathe({pad.x, Street::KerbHeight, pad.y}, ring, 20, Colors::White);
    MeshMaker& paint = kit.Batches.At(pad, kit.Look.Paint);
    const float y = Street::KerbHeight + 0.27f;
    // Two uprights, and the bar after them, form an H that lies flat on the pad. Its top is at
    // 0.27, just over the white ring's 0.26.
    for (float x : {-2.2f, 2.2f})
        paint.Box({{pad.x + x - 0.5f, y - 0.01f, pad.y - 3.5f}, {pad.x + x + 0.5f, y, pad.y + 3.5f}}, Colors::White);
    paint.Box({{pad.x - 2.2f, y - 0.01f, pad.y - 0.5f}, {pad.x + 2.2f, y, pad.y + 0.5f}}, Colors::White);
    // The top is flush with the drawn disc at 0.25 above the kerb, the same height that
    // `places.Helipad` gets. Change the three together.
    kit.Colliders.Box({{pad.x - 11, 0, pad.y - 11}, {pad.x + 11, Street::KerbHeight + 0.25f, pad.y + 11}},
                      Layer::Terrain);
    places.Helipad = {pad.x, Street::KerbHeight + 0.25f, pad.y};
    return {front.x, Street::KerbHeight, kit.Plan.Zs()[j] + Street::WalkLine};
}

Vec3 PoliceStation(const CityKit& kit, SceneObject& root, int i, int j) {
    const Rect area = BuildableArea(kit.Plan, i, j);
    const Rect footprint = LandmarkFootprint(Landmark::PoliceStation, area);
    const Vec2 front = FrontOf(footprint);
    WallSign(kit, root, front, 5, 12, Color::Hex(0x1f4e8c), "POLICE", Colors::White);
    // A band of blue round the building, and a lamp either side of the door.
    kit.Batches.At(front, kit.Look.Plain)
        .Box({{footprint.Min.x - 0.05f, 3.6f, footprint.Min.y - 0.05f},
              {footprint.Max.x + 0.05f, 4.2f, footprint.Max.y + 0.05f}},
             Color::Hex(0x2f5fa7));
    // Each lamp is a glowing box 0.4 deep, with its halo centred on it at height 2.7 and 0.1 in
    // front of its face.
    for (float dx : {-4.0f, 4.0f}) {
        kit.Batches.At(front, kit.Look.Glow)
            .Box({{front.x + dx - 0.3f, 2.4f, front.y - 0.4f}, {front.x + dx + 0.3f, 3.0f, front.y}},
                 Color::Hex(0x5aa9ff));
        Flare(kit, root, "PoliceLampFlare", {front.x + dx, 2.7f, front.y - 0.5f}, 2.4f, Color::Hex(0x7dbaff));
    }
    // Parking bays for the patrol cars behind the sidewalk.
    MeshMaker& paint = kit.Batches.At(front, kit.Look.Paint);
    // A painted line every 3 metres, keeping 4 metres free at both ends. An area 40 wide gets
    // lines at 4, 7 and so on up to 34 from its west edge: eleven lines, ten bays.
    for (float x = area.Min.x + 4; x < area.Max.x - 4; x += 3) {
        paint.Box({{x, Street::KerbHeight, area.Center().y + 9},
                   {x + 0.12f, Street::KerbHeight + 0.01f, area.Center().y + 14}},
                  Colors::White);
    }
    return {front.x, Street::KerbHeight, kit.Plan.Zs()[j] + Street::WalkLine};
}

Vec3 Garage(const CityKit& kit, SceneObject& root, int i, int j) {
    const Rect area = BuildableArea(kit.Plan, i, j);
    const Rect footprint = LandmarkFootprint(Landmark::Garage, area);
    const Vec2 front = FrontOf(footprint);
    // Two wide doors with hazard stripes over them.
    MeshMaker& plain = kit.Batches.At(front, kit.Look.Plain);
    // Each door is 7 wide, from 1.5 to 8.5 on its side of the middle, which leaves 3 metres of
    // wall between them.
    for (float dx : {-5.0f, 5.0f}) {
        plain.Box({{front.x + dx - 3.5f, Street::KerbHeight, front.y - 0.1f}, {front.x + dx + 3.5f, 5, front.y}},
                  Color::Hex(0x3d434a));
        // Stripes half a metre wide start every metre, yellow for even numbers and dark for odd
        // ones, with the wall showing between them.
        for (int stripe = 0; stripe < 7; ++stripe) {
            const float x = front.x + dx - 3.5f + static_cast<float>(stripe);
            plain.Box({{x, 5, front.y - 0.12f}, {x + 0.5f, 5.4f, front.y}},
                      stripe % 2 ? Color::Hex(0x222222) : Color::Hex(0xf6c343));
        }
    }
    // Hung at 5.6 to clear the hazard stripes, which end at 5.4.
    WallSign(kit, root, front + Vec2(0, 0), 5.6f, 12, Color::Hex(0xf6c343), "GARAGE", Color::Hex(0x222222));
    return {front.x, Street::KerbHeight, kit.Plan.Zs()[j] + Street::WalkLine};
}

/// A kiosk over the stairs down to the trains, in front of a block, facing its street (south).
void MetroEntrance(const CityKit& kit, SceneObject& root, Vec2 at) {
    // `at` is the middle of the kiosk's open front; the kiosk runs 2.4 metres back from there, to
    // the north.
    MeshMaker& plain = kit.Batches.At(at, kit.Look.Plain);
    const Color green = Color::Hex(0x2a7d5f);
    for (float dx : {-1.8f, 1.8f}) {
        plain.Box({{at.x + dx - 0.1f, Street::KerbHeight, at.y}, {at.x + dx + 0.1f, 3.0f, at.y + 2.4f}}, green);
    }
    plain.BevelBox({{at.x - 2.1f, 3.0f, at.y - 0.2f}, {at.x + 2.1f, 3.3f, at.y + 2.6f}}, 0.06f, green);
    // A thin dark plate just above the paving gives the look of a stairwell; the ground is not cut
    // open. Its half width of 1.7 meets the inner faces of the side walls.
    plain.Box({{at.x - 1.7f, Street::KerbHeight + 0.01f, at.y + 0.2f},
               {at.x + 1.7f, Street::KerbHeight + 0.02f, at.y + 2.3f}},
              Color::Hex(0x2b2f33));
    const Makers::Ring sign[] = {{0.55f, 0}, {0.55f, 0.12f}};
    MeshMaker& glow = kit.Batches.At(at, kit.Look.Glow);
    // The batch's maker is shared, so its transform must be put back after the sign, or whatever
    // is added to it later would come out turned and moved.
    const Mat4 kept = glow.Transform;
    // A quarter turn about x points the lathe's upward axis south, so the disc faces the street.
    // Its 0.12 of thickness then ends 0.17 in front of `at.y`, and the letter at 0.2 stays clear
    // of it.
    glow.Transform = glm::rotate(glm::translate(Mat4(1), Vec3(at.x, 4.0f, at.y - 0.05f)), -Pi / 2, Vec3(1, 0, 0));
    glow.Lathe({0, 0, 0}, sign, 12, Color::Hex(0xf2f2f2));
    glow.Transform = kept;
    Lettering(root, "M", {at.x, 4.0f, at.y - 0.2f}, Axis::Back, 0.9f, green);
    // Just the side walls get colliders, up to the roof's top, so the way in between them stays
    // open.
    for (float dx : {-1.8f, 1.8f}) {
        kit.Colliders.Box({{at.x + dx - 0.1f, Street::KerbHeight, at.y}, {at.x + dx + 0.1f, 3.3f, at.y + 2.4f}},
                          Layer::ComplexStaticObject, Tags::CameraTransparent);
    }
}

/// A wedge to jump cars from, in the port's yard.
Vec3 JumpRamp(const CityKit& kit, Rect yard) {
    // The ramp climbs eastwards. `a` is the foot and `b` the top edge, both on the south side; the
    // other corners are derived from these two.
    const Vec2 at(yard.Center().x, yard.Min.y + 8);
    const float length = 12, height = 2.4f, width = 6;
    const float y0 = Street::KerbHeight;
    MeshMaker& plain = kit.Batches.At(at, kit.Look.Plain);
    const Vec3 a(at.x - length / 2, y0, at.y - width / 2), b(at.x + length / 2, y0 + height, at.y - width / 2);
    // The slope runs along (12, 2.4), and (-2.4, 12) is at right angles to it: 12 × -2.4 + 2.4 ×
    // 12 = 0. The normal therefore points up and back towards the approaching car.
    const Vec3 slopeNormal = Normalized(Vec3(-height, length, 0));
    plain.Quad({a, Vec3(a.x, y0, at.y + width / 2), Vec3(b.x, b.y, at.y + width / 2), b}, slopeNormal,
               Color::Hex(0x8d949c));
    plain.Quad({Vec3(b.x, y0, a.z), b, Vec3(b.x, b.y, at.y + width / 2), Vec3(b.x, y0, at.y + width / 2)}, Axis::Right,
               Color::Hex(0x5b6169));
    for (float side : {-1.0f, 1.0f}) {
        const float z = at.y + side * width / 2;
        plain.Triangle({Vec3(a.x, y0, z), Vec3(b.x, b.y, z), Vec3(b.x, y0, z)}, side > 0 ? Axis::Forward : Axis::Back,
                       Color::Hex(0xf6c343));
    }
    const float slope = std::hypot(length, height);
    const Quat tilt = glm::angleAxis(std::atan2(height, length), Axis::Forward);
    const Vec3 middle(at.x, y0 + height / 2, at.y);
    // `middle` lies on the slope's surface, so the slab is lowered by half its thickness along its
    // own tilted up. That makes its top flush with the drawn slope, whose length is about 12.24
    // rather than 12.
    kit.Colliders.Box(middle - (tilt * Axis::Up) * 0.25f, {slope, 0.5f, width}, tilt, Layer::Terrain);
    // Ten metres before the foot of the ramp, in line with it, which leaves room for a run-up.
    return {at.x - length / 2 - 10, y0, at.y};
}

/// A giant can of the advertised drink turning on top of its billboard, its label coming round again and again.
void RevolvingCan(SceneObject& root, Vec3 at, Color paint, const std::shared_ptr<Material>& material) {
    // The can turns, so it has an object and a mesh of its own instead of going into a batch. The
    // model is built around x = z = 0 to spin in place, with its foot at `at`.
    SceneObject& can = root.AddChild("RevolvingCan", at);
    MeshMaker model;
    const Makers::Ring body[] = {{0.7f, 0}, {0.8f, 0.15f}, {0.8f, 2.0f}, {0.62f, 2.25f}};
    model.Lathe(Vec3(0), body, 16, paint);
    // The lid begins on the body's last ring, at radius 0.62 and height 2.25, so no gap opens
    // between them, and it runs in to radius 0 to close the top.
    const Makers::Ring lid[] = {{0.62f, 2.25f}, {0.62f, 2.3f}, {0, 2.3f}};
    model.Lathe(Vec3(0), lid, 16, Color::Hex(0xd8dde2));
    // The label on one side and a wave on the other, so that the turn shows.
    model.Box({{-0.42f, 0.55f, -0.86f}, {0.42f, 1.6f, -0.74f}}, Colors::White);
    model.Box({{-0.5f, 0.95f, 0.74f}, {0.5f, 1.15f, 0.84f}}, Colors::White);
    can.Add<MeshRenderer>(model.Finish("RevolvingCan"), material);
    Game::RotateObject& turn = can.Add<Game::RotateObject>();
    turn.rotateAngle = Game::RotateObject::rotate::y;
    turn.speed = 1.5f;
}

void Billboard(const CityKit& kit, SceneObject& root, const Building& building, const std::string& text, Color board,
               bool withCan) {
    const Rect top = building.Footprint;
    // Building heights count from the pavement, so the kerb's height is added to get a height in
    // the world.
    const float base = building.Height() + Street::KerbHeight + 0.7f;
    const Vec2 at{top.Center().x, top.Min.y + 2};
    MeshMaker& plain = kit.Batches.At(at, kit.Look.Plain);
    for (float dx : {-3.0f, 3.0f})
        plain.Box({{at.x + dx - 0.15f, base, at.y - 0.15f}, {at.x + dx + 0.15f, base + 2.5f, at.y + 0.15f}},
                  Palette::Metal);
    plain.BevelBox({{at.x - 5, base + 2.5f, at.y - 0.2f}, {at.x + 5, base + 6.5f, at.y + 0.2f}}, 0.1f, board);
    Lettering(root, text, {at.x, base + 4.5f, at.y - 0.3f}, Axis::Back, 1.4f, Colors::White);
    // The can stands on the board's upper edge at 6.5. With a radius of 0.8 at 3.6 from the middle
    // it reaches 4.4, still within the board's half width of 5.
    if (withCan) RevolvingCan(root, {at.x + 3.6f, base + 6.5f, at.y}, board, kit.Look.Plain);
}

}  // namespace

CityPlaces BuildLandmarks(const CityKit& kit, SceneObject& root) {
    // A place whose landmark the plan lacks keeps its initial value.
    CityPlaces places;
    const StreetPlan& plan = kit.Plan;
    SceneObject& signs = root.AddChild("Signs");
    int i = 0, j = 0;
    if (plan.FindLandmark(Landmark::Hospital, i, j)) places.Hospital = Hospital(kit, signs, i, j, places);
    if (plan.FindLandmark(Landmark::PoliceStation, i, j)) places.PoliceStation = PoliceStation(kit, signs, i, j);
    if (plan.FindLandmark(Landmark::Garage, i, j)) places.Garage = Garage(kit, signs, i, j);

    // The port's first yard takes the jump ramp; the entrance to the port is the sidewalk before its shed.
    for (int cj = 0; cj < plan.Rows() && places.JumpRamp == Vec3(0); ++cj) {
        // The `break` below ends just this row. The outer loop stops because `places.JumpRamp` is
        // no longer zero: its point lies at kerb height.
        for (int ci = 0; ci < plan.Columns(); ++ci) {
            if (plan.CellDistrict(ci, cj) != District::Port) continue;
            const Rect yard = BuildableArea(plan, ci, cj);
            places.JumpRamp = JumpRamp(kit, yard);
            places.Port = {yard.Center().x, Street::KerbHeight, plan.Zs()[cj] + Street::WalkLine};
            break;
        }
    }
    // Metro entrances in front of some downtown towers, between the sidewalk and the building.
    for (int cj = 0; cj < plan.Rows(); ++cj) {
        for (int ci = 0; ci < plan.Columns(); ++ci) {
            const District district = plan.CellDistrict(ci, cj);
            // Takes every second cell as on a chessboard: (2, 2) and (3, 1) get an entrance, (2,
            // 1) does not, so cells that share a side never both have one.
            if (district != District::Downtown || (ci + cj) % 2) continue;
            const Rect cell = plan.CellRect(ci, cj);
            // The kiosk's walls start 0.1 beyond the sidewalk's outer edge, while the point
            // recorded for it lies out on the walk line.
            const Vec2 at{cell.Center().x + 14, cell.Min.y + Street::SidewalkOuter + 0.1f};
            MetroEntrance(kit, signs, at);
            places.MetroEntrances.push_back({at.x, Street::KerbHeight, cell.Min.y + Street::WalkLine});
        }
    }
    return places;
}

/// Billboards on the tallest roofs outside downtown.
void BuildBillboards(const CityKit& kit, SceneObject& root, const std::vector<Building>& buildings) {
    const std::pair<const char*, Color> ads[] = {
        {"KELP COLA", Color::Hex(0xd1495b)},   {"RADIO 97.4", Color::Hex(0x2e86ab)},
        {"SUNNY BAY", Color::Hex(0xf08a24)},   {"FISH & FRIES", Color::Hex(0x3bb273)},
        {"MERROW MALL", Color::Hex(0x7c5fa8)}, {"DIVE SHOP", Color::Hex(0x1f7a8c)}};
    int placed = 0;
    for (const Building& building : buildings) {
        // Must match the number of entries in `ads`, which `placed` indexes; a larger limit would
        // read past the end.
        if (placed == 6) break;
        // Buildings are taken in list order until six have passed. The board is 10 wide, so a roof
        // of at least 14 leaves 2 metres or more on either side.
        if (building.Roof != RoofStyle::Flat || building.TopStoreys > 0 || building.Storeys < 6 ||
            building.Footprint.Size().x < 14) {
            continue;
        }
        // The first billboard alone carries the can, which goes with the drink at the head of
        // `ads`. Skipped buildings do not advance `placed`, so no advertisement is lost on them.
        Billboard(kit, root, building, ads[placed].first, ads[placed].second, placed == 0);
        ++placed;
    }
}

}  // namespace Content::City
