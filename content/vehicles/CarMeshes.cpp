/*
 * Builds the meshes and materials of a car, fresh or burnt, from a model's dimensions. LayOut
 * turns the model into a layout of wheel centres, door hinges and window lines, and MakeCarMeshes
 * passes that layout to BodyBuilder, Wheel and Lamps, which add coloured shapes to mesh makers.
 * Car space has x to the right, y up and z ahead, with index 0 for the left side and 1 for the
 * right. Details are layered a few millimetres apart, and several offsets are repeated between
 * functions, so a change to one usually needs its partner changed too.
 */
#include "content/vehicles/CarMeshes.h"

#include <cmath>
#include <vector>

#include "content/makers/MeshMaker.h"
#include "content/makers/Painter.h"

namespace Content::Vehicles {

namespace {

using Makers::MeshMaker;
using Makers::Painter;
using Makers::Ring;
using Makers::UvMap;

constexpr float Gravity = 9.81f;
constexpr float DriverX = -0.37f;  ///< The driver sits on the left.

/// The colours of one car, fresh or burnt.
struct Tones {
    // The two functions below fill these by name, and C++ wants designated initialisers in the
    // order of declaration, so a reordering here must be carried into both.
    Color Paint, Second, Trim, Interior, Lens, TailLens, Rim, Tyre, Arch, Chrome;
};

// Just the paint, the second colour and the rim vary with the model; the other tones are common to
// all fresh cars.
Tones FreshTones(const CarModel& model) {
    return {.Paint = model.Paint,
            .Second = model.Second,
            .Trim = Color::Hex(0x2e3136),
            .Interior = Color::Hex(0x3a3d44),
            .Lens = Color::Hex(0xe6ecef),
            .TailLens = Color::Hex(0x8c1f22),
            .Rim = model.Rim,
            .Tyre = Color::Hex(0x232427),
            .Arch = Color::Hex(0x18191c),
            .Chrome = Color::Hex(0xb8bec4)};
}

Tones BurntTones() {
    return {.Paint = Color::Hex(0x4a423c),
            .Second = Color::Hex(0x6a4a34),
            .Trim = Color::Hex(0x262320),
            .Interior = Color::Hex(0x1a1816),
            .Lens = Color::Hex(0x2a2624),
            .TailLens = Color::Hex(0x2a2624),
            .Rim = Color::Hex(0x6e625a),
            .Tyre = Color::Hex(0x1a1816),
            .Arch = Color::Hex(0x121110),
            .Chrome = Color::Hex(0x5a524c)};
}

/// Carries a side profile, drawn in (z, y), across x: to the right of the middle for `side` +1, to the left for -1.
Mat4 ProfileSpace(int side) {
    // The columns send local x to z, local y to x and local z to y. This is a cyclic swap, hence a
    // pure rotation. The left side adds a half turn about y rather than a mirror, which would turn
    // the faces inside out, but the half turn also negates z.
    const Mat4 swap(Vec4(0, 0, 1, 0), Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
    return side > 0 ? swap : glm::rotate(Mat4(1), Pi, Vec3(0, 1, 0)) * swap;
}

/// A slab of a side profile from `inner` to `outer` metres off the middle, capped on the outside.
void Profile(MeshMaker& m, std::vector<Vec2> profile, float inner, float outer, int side, Color color) {
    // The profile is a copy, so flipping it here leaves the caller's points alone. The flip
    // cancels the half turn of ProfileSpace: on the left, z 1.2 at depth 0.8 becomes -1.2, and the
    // turn brings it out at x -0.8, z 1.2. Multiplying onto the kept transform lets a door's shift
    // to its hinge still apply.
    const Mat4 kept = m.Transform;
    if (side < 0) {
        for (Vec2& p : profile) p.x = -p.x;
    }
    m.Transform = kept * ProfileSpace(side);
    m.Extrude(profile, inner, outer, color, UvMap{{1.5f, 1.5f}});
    m.Transform = kept;
}

void BothSides(MeshMaker& m, const std::vector<Vec2>& profile, float inner, float outer, Color color) {
    Profile(m, profile, inner, outer, 1, color);
    Profile(m, profile, inner, outer, -1, color);
}

/// A quad on a sloping face of the cabin: between heights y0 and y1 along `line`, `halfWidth` either side, lifted
/// off the face by `lift` towards `facing` (+1 ahead, -1 behind).
void SlopeQuad(MeshMaker& m, const std::function<float(float)>& line, float y0, float y1, float halfWidth, float lift,
               int facing, Color color) {
    const float z0 = line(y0), z1 = line(y1);
    // This is the slope's direction turned by a right angle, and it needs y1 above y0. With y from
    // 1.0 to 1.4, z from 0.8 to 0.5 and facing +1 it is (0, 0.3, 0.4), normalised to (0, 0.6,
    // 0.8): up and ahead, as a windscreen looks.
    const Vec3 normal = Normalized(Vec3(0, float(facing) * (z0 - z1), float(facing) * (y1 - y0)));
    const Vec3 off = normal * lift;
    m.Quad({Vec3(-halfWidth, y0, z0) + off, Vec3(halfWidth, y0, z0) + off, Vec3(halfWidth, y1, z1) + off,
            Vec3(-halfWidth, y1, z1) + off},
           normal, color);
}

/// A tyre, or on a wreck a bare rim, about the origin with its axle along x and its outer face towards `side`.
void Wheel(MeshMaker& m, const CarLayout& layout, int side, const Tones& tones, bool burnt) {
    const float r = layout.Model->WheelRadius, half = layout.TyreWidth / 2;
    // The lathe turns about y; this lays that axis along x, pointing outwards on either side, so
    // that greater ring heights lie nearer the outer face. The transform is overwritten here and
    // reset to identity at the end, so the maker should carry none of its own.
    m.Transform = glm::rotate(Mat4(1), side > 0 ? -Pi / 2 : Pi / 2, Vec3(0, 0, 1));
    if (!burnt) {
        const Ring tyre[] = {{0.7f * r, -half},  {0.93f * r, -half}, {r, -half + 0.035f},
                             {r, half - 0.035f}, {0.93f * r, half},  {0.7f * r, half}};
        m.Lathe({}, tyre, 14, tones.Tyre);
    }
    // With the tyre gone the rim's face moves in to 60% of the half width. The last ring has
    // radius zero, which closes the hub.
    const float face = burnt ? half * 0.6f : half;
    const Ring rim[] = {{0.68f * r, face - 0.03f},
                        {0.66f * r, face + 0.004f},
                        {0.24f * r, face + 0.004f},
                        {0.14f * r, face + 0.03f},
                        {0, face + 0.03f}};
    m.Lathe({}, rim, 14, tones.Rim);
    // Five dark holes between the spokes, which show the wheel turning.
    for (int hole = 0; hole < 5; ++hole) {
        const Mat4 kept = m.Transform;
        m.Transform = kept * glm::rotate(Mat4(1), 2 * Pi * float(hole) / 5, Vec3(0, 1, 0));
        // The holes are thin dark boxes, not openings. They stand 8 mm proud of the rim's flat
        // face and keep between 0.36 and 0.58 of the radius, inside the flat part that runs from
        // 0.24 to 0.66.
        m.Box({{-0.05f, face + 0.004f, 0.36f * r}, {0.05f, face + 0.012f, 0.58f * r}}, tones.Arch);
        m.Transform = kept;
    }
    m.Transform = Mat4(1);
}

/// The points of a circle of `radius` about (z, y) above height `floor`, as a convex profile.
std::vector<Vec2> ArchProfile(float z, float y, float radius, float floor) {
    // The angle at which the circle meets the floor. With y 0.33, radius 0.40 and floor 0.21 the
    // sine is -0.3, so the arc runs from about -17.5 to 197.5 degrees and both ends land at 0.21.
    // The clamp keeps asin defined when the floor misses the circle: below it the whole circle is
    // drawn, above it all points fall together at the top. The radius must not be zero.
    const float lowest = std::asin(std::clamp((floor - y) / radius, -1.0f, 1.0f));
    std::vector<Vec2> points;
    constexpr int Steps = 9;
    for (int k = 0; k <= Steps; ++k) {
        const float a = lowest + (Pi - 2 * lowest) * float(k) / Steps;
        points.emplace_back(z + radius * std::cos(a), y + radius * std::sin(a));
    }
    return points;
}

// Draws the body and the doors from one layout. It keeps references to the layout, its model and
// the tones, so all three must outlive it; it holds no state that changes between calls, and the
// makers are passed in each time.
class BodyBuilder {
public:
    BodyBuilder(const CarLayout& layout, const Tones& tones, bool burnt)
        : l(layout), c(*layout.Model), t(tones), burnt(burnt) {}

    // Expects makers with an identity transform, because the steering wheel and the spare wheel
    // set theirs outright instead of adding to it. A wreck leaves the glass maker untouched.
    void Build(MeshMaker& body, MeshMaker& glass) {
        Tub(body);
        Arches(body);
        Cabin(body);
        FrontAndBack(body);
        Interior(body);
        Extras(body);
        if (!burnt) Windows(glass);
    }

    void Door(MeshMaker& door, MeshMaker& glass, int side) {
        const int index = side < 0 ? 0 : 1;
        // Shifts the hinge to the mesh's origin, so that turning the door's node swings it about
        // its front edge. All the shapes below are still given in car space, which keeps their
        // lines and bands level with those of the body.
        door.Transform = glass.Transform = glm::translate(Mat4(1), -l.Hinge[index]);
        const float front = l.Hinge[index].z, back = l.PillarB + 0.01f;
        const std::vector<Vec2> panel{
            {back, c.Bottom + 0.06f}, {front, c.Bottom + 0.06f}, {front, c.Belt - 0.005f}, {back, c.Belt - 0.005f}};
        const Color paint = Has(c.Extras, CarExtra::PoliceBar) ? t.Second : t.Paint;
        // The tub runs on unbroken behind the door, so the panel stands 12 mm proud of it. Bands
        // follow at 13 mm and strips at 14 mm, each a millimetre further out so that the surfaces
        // don't flicker through one another.
        Profile(door, panel, l.HalfWidth - 0.03f, l.HalfWidth + 0.012f, side, paint);
        // The handle, near the back edge.
        const float x = float(side) * (l.HalfWidth + 0.02f);
        door.Box(Bounds::Around({x, c.Belt - 0.1f, back + 0.18f}, {0.02f, 0.035f, 0.16f}), t.Chrome);
        SideBands(door, back, front, l.HalfWidth + 0.013f, side);
        Strips(door, back, front, l.HalfWidth + 0.014f, side);
        if (!burnt) {
            const float top = WindowTop();
            // The front edge stays 10 cm behind the windscreen line, which clears the 9 cm front
            // pillar drawn by Cabin, and the back edge meets the front of the middle pillar.
            const std::vector<Vec2> window{{l.PillarB + 0.04f, c.Belt},
                                           {l.ScreenAt(c.Belt) - 0.1f, c.Belt},
                                           {l.ScreenAt(top) - 0.1f, top},
                                           {l.PillarB + 0.04f, top}};
            Profile(glass, window, l.CabinHalfWidth - 0.05f, l.CabinHalfWidth - 0.03f, side, Colors::White);
        }
        door.Transform = glass.Transform = Mat4(1);
    }

private:
    // The height where the side windows end and the roof slab begins. LayOut uses the same 7 cm
    // when it places the middle pillar, so the two must change together.
    float WindowTop() const { return c.Roof - 0.07f; }

    void Tub(MeshMaker& m) {
        const float z = l.HalfLength;
        // Each half runs from the middle to the flank, and the halves meet at x 0. The corners are
        // cut at the bottom, and the nose and tail drop below the belt by the model's own amounts.
        BothSides(m,
                  {{-z, c.Bottom + 0.1f},
                   {-z + 0.12f, c.Bottom},
                   {z - 0.15f, c.Bottom},
                   {z, c.Bottom + 0.12f},
                   {z, c.Belt - c.NoseDrop},
                   {z - 0.35f, c.Belt},
                   {-z + 0.25f, c.Belt},
                   {-z, c.Belt - c.TailDrop}},
                  0, l.HalfWidth, t.Paint);
        // A dark sill between the wheels, which lifts the body off the road.
        for (int side : {-1, 1}) {
            const float x = float(side) * (l.HalfWidth + 0.004f);
            m.Box(Bounds::Around({x, c.Bottom + 0.03f, 0}, {0.03f, 0.06f, c.WheelBase - 2 * c.WheelRadius - 0.1f}),
                  t.Trim);
        }
    }

    void Arches(MeshMaker& m) {
        for (const Vec3& wheel : l.WheelCentre) {
            const int side = wheel.x < 0 ? -1 : 1;
            // The arch is a dark slab set into the flank, not a cut in it, and shows because it
            // stands 6 mm proud. The tyre's outer face lies 15 mm beyond the flank, so it still
            // comes out in front of the arch.
            Profile(m, ArchProfile(wheel.z, wheel.y, c.WheelRadius + 0.07f, c.Bottom - 0.01f), l.HalfWidth - 0.25f,
                    l.HalfWidth + 0.006f, side, t.Arch);
        }
    }

    void Cabin(MeshMaker& m) {
        const float top = WindowTop(), h = l.CabinHalfWidth;
        const auto screen = [&](float y) { return l.ScreenAt(y); };
        const auto rear = [&](float y) { return l.RearAt(y); };
        BothSides(
            m, {{rear(top), top}, {screen(top), top}, {screen(c.Roof) - 0.04f, c.Roof}, {rear(c.Roof) + 0.04f, c.Roof}},
            0, h, t.Paint);
        // The wide rear pillar of a car with rear windows has to match the 0.13 at which Windows
        // starts its rear side glass. Other cars need just a thin one, since the panel below
        // closes that space.
        const float pillar = 0.09f, back = Has(c.Extras, CarExtra::RearWindows) ? 0.13f : 0.06f;
        BothSides(m,
                  {{screen(c.Belt) - pillar, c.Belt},
                   {screen(c.Belt), c.Belt},
                   {screen(top), top},
                   {screen(top) - pillar, top}},
                  h - 0.08f, h, t.Paint);
        BothSides(m, {{rear(c.Belt), c.Belt}, {rear(c.Belt) + back, c.Belt}, {rear(top) + back, top}, {rear(top), top}},
                  h - 0.08f, h, t.Paint);
        BothSides(m,
                  {{l.PillarB - 0.05f, c.Belt},
                   {l.PillarB + 0.04f, c.Belt},
                   {l.PillarB + 0.04f, top},
                   {l.PillarB - 0.05f, top}},
                  h - 0.07f, h, t.Paint);
        if (!Has(c.Extras, CarExtra::RearWindows)) {
            // A panel where an estate would have windows.
            BothSides(m, {{rear(c.Belt), c.Belt}, {l.PillarB, c.Belt}, {l.PillarB, top}, {rear(top), top}}, h - 0.05f,
                      h, t.Paint);
        }
    }

    void FrontAndBack(MeshMaker& m) {
        const float z = l.HalfLength, w = l.HalfWidth;
        // Lamps works out these two heights again, along with the lens widths, to lay its lit
        // quads over the lenses; change them in both places.
        const float lampTop = c.Belt - c.NoseDrop - 0.04f, tailTop = c.Belt - c.TailDrop - 0.04f;
        m.BevelBox({{-w - 0.02f, c.Bottom - 0.03f, z - 0.1f}, {w + 0.02f, c.Bottom + 0.19f, z + 0.07f}}, 0.04f, t.Trim);
        m.BevelBox({{-w - 0.02f, c.Bottom - 0.03f, -z - 0.07f}, {w + 0.02f, c.Bottom + 0.19f, -z + 0.1f}}, 0.04f,
                   t.Trim);
        m.Box({{-w + 0.44f, c.Bottom + 0.22f, z - 0.02f}, {w - 0.44f, lampTop - 0.02f, z + 0.012f}}, t.Arch);
        const float grille = lampTop - 0.02f - (c.Bottom + 0.22f);
        for (int slat = 1; slat <= 3; ++slat) {
            // The slats sit at a quarter, a half and three quarters of the opening. For an opening
            // from 0.44 to 0.78 they are centred at 0.525, 0.61 and 0.695.
            const float y = c.Bottom + 0.22f + grille * float(slat) / 4;
            m.Box({{-w + 0.46f, y - 0.012f, z + 0.01f}, {w - 0.46f, y + 0.012f, z + 0.02f}}, t.Chrome);
        }
        for (int side : {-1, 1}) {
            // On the left the signs swap which edge is smaller: with a half width of 0.9 these are
            // -0.48 and -0.8. The min and max below put the box's corners back in order.
            const float x0 = float(side) * (w - 0.42f), x1 = float(side) * (w - 0.1f);
            m.Box({{std::min(x0, x1), lampTop - 0.13f, z - 0.02f}, {std::max(x0, x1), lampTop, z + 0.012f}}, t.Lens);
            const float r0 = float(side) * (w - 0.4f), r1 = float(side) * (w - 0.07f);
            m.Box({{std::min(r0, r1), tailTop - 0.14f, -z - 0.012f}, {std::max(r0, r1), tailTop, -z + 0.02f}},
                  t.TailLens);
        }
        // The number plates.
        const Color plate = burnt ? t.Trim : Color::Hex(0xf0eee6);
        m.Box({{-0.26f, c.Bottom + 0.04f, z + 0.07f}, {0.26f, c.Bottom + 0.15f, z + 0.08f}}, plate);
        // The rear plate goes on the tail itself, 5 cm above the bumper's top edge, while the
        // front one is fixed to the face of the bumper.
        m.Box({{-0.26f, c.Bottom + 0.24f, -z - 0.012f}, {0.26f, c.Bottom + 0.35f, -z}}, plate);
    }

    void Interior(MeshMaker& m) {
        const float seatZ = l.PillarB + 0.2f;
        // A low cabin has low seats, so that no headrest comes through the roof.
        const float headrest = std::min(c.Belt + 0.36f, c.Roof - 0.22f);
        // The headrests are 16 cm tall about that height, so their tops stay at least 14 cm under
        // the roof. With the belt at 0.95 and the roof at 1.45 the roof's limit of 1.23 wins over
        // 1.31.
        for (float x : {DriverX, -DriverX}) {
            m.Box({{x - 0.23f, c.Belt - 0.35f, seatZ - 0.06f}, {x + 0.23f, headrest - 0.1f, seatZ + 0.06f}},
                  t.Interior);
            m.Box(Bounds::Around({x, headrest, seatZ + 0.01f}, {0.24f, 0.16f, 0.1f}), t.Interior);
        }
        if (Has(c.Extras, CarExtra::RearWindows)) {
            const float benchZ = l.RearAt(c.Belt) + 0.35f;
            m.Box(Bounds::Around({0, c.Belt + 0.05f, benchZ}, {2 * l.CabinHalfWidth - 0.2f, 0.5f, 0.14f}), t.Interior);
        }
        const float dash = l.ScreenAt(c.Belt + 0.1f) - 0.04f;
        m.Box({{-l.CabinHalfWidth + 0.02f, c.Belt - 0.1f, dash - 0.35f},
               {l.CabinHalfWidth - 0.02f, c.Belt + 0.08f, dash}},
              t.Interior);
        // The steering wheel, leaning towards the driver.
        const Mat4 kept = m.Transform;
        // Tilts the lathe's axis from straight up to mostly backwards, so the wheel faces the
        // seat.
        m.Transform = glm::translate(Mat4(1), {DriverX, c.Belt + 0.12f, dash - 0.42f}) *
                      glm::rotate(Mat4(1), Radians(-65), Vec3(1, 0, 0));
        const Ring wheel[] = {{0.17f, -0.015f}, {0.17f, 0.015f}};
        m.Lathe({}, wheel, 10, t.Trim);
        m.Transform = kept;
    }

    void Extras(MeshMaker& m) {
        const float w = l.HalfWidth, z = l.HalfLength;
        const float roofMiddle = (l.ScreenAt(c.Roof) + l.RearAt(c.Roof)) / 2;
        if (Has(c.Extras, CarExtra::TaxiSign)) {
            m.BevelBox(Bounds::Around({0, c.Roof + 0.1f, roofMiddle + 0.1f}, {0.62f, 0.18f, 0.22f}), 0.03f,
                       burnt ? t.Trim : Color::Hex(0xfff1b8));
        }
        if (Has(c.Extras, CarExtra::PoliceBar) || Has(c.Extras, CarExtra::MedicBar)) {
            // The medic's bar sits just behind the top of the windscreen, the police bar near the
            // middle of the roof, and the medic's place wins if a model has both. Lamps repeats
            // this choice so that the glowing beacons enclose these lenses.
            const float barZ = Has(c.Extras, CarExtra::MedicBar) ? l.ScreenAt(c.Roof) - 0.25f : roofMiddle + 0.05f;
            m.BevelBox(Bounds::Around({0, c.Roof + 0.04f, barZ}, {1.2f, 0.08f, 0.26f}), 0.02f, t.Trim);
            for (int side : {-1, 1}) {
                const Color lens = burnt ? t.Trim : side < 0 ? Color::Hex(0x9a2228) : Color::Hex(0x22409a);
                m.BevelBox(Bounds::Around({float(side) * 0.3f, c.Roof + 0.13f, barZ}, {0.5f, 0.1f, 0.22f}), 0.02f,
                           lens);
            }
        }
        if (Has(c.Extras, CarExtra::MedicBar) && !burnt) {
            for (int side : {-1, 1}) {
                const float x = float(side) * (l.CabinHalfWidth + 0.003f);
                const float cz = (l.PillarB + l.RearAt(c.Belt)) / 2, cy = (c.Belt + c.Roof) / 2;
                m.Box(Bounds::Around({x, cy, cz}, {0.004f, 0.5f, 0.16f}), t.Second);
                m.Box(Bounds::Around({x, cy, cz}, {0.004f, 0.16f, 0.5f}), t.Second);
            }
        }
        // The body carries the bands and strips from the tail to the middle pillar; Door takes
        // them on from 1 cm ahead of it.
        SideBands(m, -z + 0.25f, l.PillarB, w + 0.002f, 0);
        Strips(m, -z + 0.15f, l.PillarB, w + 0.003f, 0);
        if (Has(c.Extras, CarExtra::RoofRack)) {
            for (int side : {-1, 1}) {
                m.Box(Bounds::Around({float(side) * (l.CabinHalfWidth - 0.08f), c.Roof + 0.06f, roofMiddle},
                                     {0.04f, 0.04f, l.ScreenAt(c.Roof) - l.RearAt(c.Roof) - 0.1f}),
                      t.Trim);
            }
            for (float dz : {-0.45f, 0.0f, 0.45f}) {
                m.Box(Bounds::Around({0, c.Roof + 0.09f, roofMiddle + dz}, {2 * l.CabinHalfWidth - 0.1f, 0.03f, 0.04f}),
                      t.Trim);
            }
        }
        if (Has(c.Extras, CarExtra::SpareWheel)) {
            const Mat4 kept = m.Transform;
            // Points the lathe's axis backwards, so that the spare grows out from the tail by up
            // to 22 cm from a base 2 cm behind it.
            m.Transform = glm::translate(Mat4(1), {0, (c.Bottom + c.Belt) / 2 + 0.05f, -z - 0.02f}) *
                          glm::rotate(Mat4(1), -Pi / 2, Vec3(1, 0, 0));
            const Ring spare[] = {{0.7f * c.WheelRadius, 0},
                                  {c.WheelRadius, 0.03f},
                                  {c.WheelRadius, 0.2f},
                                  {0.5f * c.WheelRadius, 0.22f}};
            m.Lathe({}, spare, 12, t.Tyre);
            m.Transform = kept;
        }
        if (Has(c.Extras, CarExtra::BullBar)) {
            m.Box({{-w + 0.25f, c.Bottom + 0.1f, z + 0.1f}, {w - 0.25f, c.Bottom + 0.16f, z + 0.16f}}, t.Trim);
            m.Box({{-w + 0.25f, c.Belt - c.NoseDrop - 0.05f, z + 0.1f}, {w - 0.25f, c.Belt - c.NoseDrop, z + 0.16f}},
                  t.Trim);
            for (float x : {-0.35f, 0.35f}) {
                m.Box({{x - 0.03f, c.Bottom + 0.1f, z + 0.1f}, {x + 0.03f, c.Belt - c.NoseDrop, z + 0.16f}}, t.Trim);
            }
        }
        if (Has(c.Extras, CarExtra::Spoiler)) {
            const float sz = -z + 0.2f;
            m.BevelBox({{-w + 0.08f, c.Belt + 0.16f, sz - 0.12f}, {w - 0.08f, c.Belt + 0.2f, sz + 0.12f}}, 0.015f,
                       t.Trim);
            for (int side : {-1, 1}) {
                m.Box(Bounds::Around({float(side) * (w - 0.3f), c.Belt + 0.08f, sz}, {0.05f, 0.16f, 0.1f}), t.Trim);
            }
        }
    }

    /// A dark rubbing strip at the height of the bumpers and a trim line under the windows, from z0 to z1.
    void Strips(MeshMaker& m, float z0, float z1, float x, int side) {
        const float rub = c.Bottom + 0.17f + (c.Belt - c.Bottom) * 0.2f;
        for (int s : {-1, 1}) {
            if (side != 0 && s != side) continue;
            const float px = float(s) * x;
            const Vec3 normal(float(s), 0, 0);
            m.Quad({Vec3(px, rub, z0), Vec3(px, rub, z1), Vec3(px, rub + 0.05f, z1), Vec3(px, rub + 0.05f, z0)}, normal,
                   t.Trim);
            m.Quad({Vec3(px, c.Belt - 0.035f, z0), Vec3(px, c.Belt - 0.035f, z1), Vec3(px, c.Belt - 0.005f, z1),
                    Vec3(px, c.Belt - 0.005f, z0)},
                   normal, t.Trim);
        }
    }

    /// The bands along the flanks from z0 to z1 that mark a taxi or an ambulance, at `x` off the middle on `side`
    /// (0 for both).
    void SideBands(MeshMaker& m, float z0, float z1, float x, int side) {
        const bool taxi = Has(c.Extras, CarExtra::TaxiSign), medic = Has(c.Extras, CarExtra::MedicBar);
        if (!(taxi || medic) || burnt || z1 <= z0) return;
        // A taxi's band is 14 cm high, which gives two rows of 7 cm squares; an ambulance's is one
        // plain 16 cm stripe.
        const float y1 = c.Belt - 0.12f, y0 = y1 - (taxi ? 0.14f : 0.16f);
        for (int s : {-1, 1}) {
            if (side != 0 && s != side) continue;
            const float px = float(s) * x;
            const Vec3 normal(float(s), 0, 0);
            if (medic) {
                m.Quad({Vec3(px, y0, z0), Vec3(px, y0, z1), Vec3(px, y1, z1), Vec3(px, y1, z0)}, normal, t.Second);
                continue;
            }
            // Two rows of squares, alternating.
            const float size = (y1 - y0) / 2;
            // Squares are counted from the car's z 0, not from z0, so the pattern runs on evenly
            // from body to door. With 7 cm squares and z0 at 0.10 the first column starts at 0.07
            // and is clipped to run from 0.10 to 0.14.
            const float start = std::floor(z0 / size) * size;
            for (float a = start; a < z1; a += size) {
                const float b = std::min(a + size, z1), lo = std::max(a, z0);
                if (b <= lo) continue;
                // Rounding to the nearest column absorbs the error that builds up in the repeated
                // addition; plain truncation could give two neighbours the same number and break
                // the pattern.
                const int k = int(std::lround(a / size));
                for (int row = 0; row < 2; ++row) {
                    // Column 1 gets just the upper square and column 2 just the lower. Comparing
                    // with zero also holds behind the middle of the car, where k is negative and
                    // the remainder may be -1.
                    if ((k + row) % 2 != 0) continue;
                    const float r0 = y0 + size * float(row), r1 = r0 + size;
                    m.Quad({Vec3(px, r0, lo), Vec3(px, r0, b), Vec3(px, r1, b), Vec3(px, r1, lo)}, normal, t.Second);
                }
            }
        }
    }

    void Windows(MeshMaker& m) {
        const float top = WindowTop(), h = l.CabinHalfWidth;
        const auto screen = [&](float y) { return l.ScreenAt(y); };
        const auto rear = [&](float y) { return l.RearAt(y); };
        // Both panes float 8 mm off the slope and stop at the inner faces of the pillars. The
        // glass is white here because its tint comes from the material.
        SlopeQuad(m, screen, c.Belt + 0.02f, top - 0.01f, h - 0.08f, 0.008f, 1, Colors::White);
        SlopeQuad(m, rear, c.Belt + 0.04f, top - 0.01f, h - 0.08f, 0.008f, -1, Colors::White);
        if (Has(c.Extras, CarExtra::RearWindows)) {
            BothSides(m,
                      {{rear(c.Belt) + 0.13f, c.Belt},
                       {l.PillarB - 0.05f, c.Belt},
                       {l.PillarB - 0.05f, top},
                       {rear(top) + 0.13f, top}},
                      h - 0.05f, h - 0.03f, Colors::White);
        }
    }

    const CarLayout& l;
    const CarModel& c;
    const Tones& t;
    bool burnt;
};

/// A lit lamp just ahead of the lens it belongs to.
void LampQuad(MeshMaker& m, float x0, float x1, float y0, float y1, float z, float facing) {
    // For lamps on the left x0 is greater than x1, which reverses the winding. That does no harm
    // while the lamp material is double-sided.
    const Vec3 normal(0, 0, facing);
    m.Quad({Vec3(x0, y0, z), Vec3(x1, y0, z), Vec3(x1, y1, z), Vec3(x0, y1, z)}, normal, Colors::White);
}

// The quads lie 4 mm beyond the lens faces of FrontAndBack, at 16 mm against 12 mm, so that a lit
// lamp covers its lens. On a car without a roof bar the beacon maker is finished with nothing in
// it.
void Lamps(CarMeshes& meshes, const CarLayout& l) {
    const CarModel& c = *l.Model;
    const float z = l.HalfLength, w = l.HalfWidth;
    const float lampTop = c.Belt - c.NoseDrop - 0.04f, tailTop = c.Belt - c.TailDrop - 0.04f;
    MeshMaker head, tail, beacons;
    for (int side : {-1, 1}) {
        const float s = float(side);
        LampQuad(head, s * (w - 0.42f), s * (w - 0.1f), lampTop - 0.13f, lampTop, z + 0.016f, 1);
        LampQuad(tail, s * (w - 0.4f), s * (w - 0.07f), tailTop - 0.14f, tailTop, -z - 0.016f, -1);
    }
    if (Has(c.Extras, CarExtra::PoliceBar) || Has(c.Extras, CarExtra::MedicBar)) {
        const float roofMiddle = (l.ScreenAt(c.Roof) + l.RearAt(c.Roof)) / 2;
        const float barZ = Has(c.Extras, CarExtra::MedicBar) ? l.ScreenAt(c.Roof) - 0.25f : roofMiddle + 0.05f;
        for (int side : {-1, 1}) {
            const Color glow = side < 0 ? Color::Hex(0xff4040) : Color::Hex(0x4a7dff);
            beacons.Box(Bounds::Around({float(side) * 0.3f, c.Roof + 0.13f, barZ}, {0.52f, 0.11f, 0.24f}), glow);
        }
    }
    meshes.HeadLights = head.Finish(c.Name + " head lights");
    meshes.TailLights = tail.Finish(c.Name + " tail lights");
    meshes.Beacons = beacons.Finish(c.Name + " beacons");
}

std::shared_ptr<Engine::Texture> SootTexture() {
    Painter p(128, 128, Colors::White);
    p.Grain(24, 0.35f, 71);
    p.Grain(6, 0.2f, 72);
    // Rust where the paint has burnt through.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            // 128 pixels at 16 to a cell make 8 cells, matching the period passed to the noise, so
            // the rust meets itself at the texture's edges.
            const float rust = Makers::TilingNoise(float(x) / 16, float(y) / 16, 8, 73);
            // The blend starts from nothing at the threshold, so patches have soft borders: noise
            // of 0.82 gives half rust, and 1.0 gives 95%.
            if (rust > 0.62f) p.Set(x, y, Lerp(p.At(x, y), Color::Hex(0xc07040), (rust - 0.62f) * 2.5f));
        }
    }
    return p.ToTexture("Soot");
}

std::shared_ptr<Engine::Material> Lamp(std::string name, Color color) {
    auto material = Engine::Material::Make(color, std::move(name));
    material->Shade = Engine::Shading::Unlit;
    // Unlit already shows the colour; a little emission on top carries it into the night.
    material->Emission = color * Color::Hex(0x404040);
    material->CastsShadows = false;
    // A lamp is a single quad just off its lens; seen from either side it shows.
    material->DoubleSided = true;
    return material;
}

}  // namespace

const CarMaterials& CarLook() {
    // Built on the first call and shared from then on. The struct is const but the materials
    // behind it are not, so a change to one shows on all cars that use it.
    static const CarMaterials look = [] {
        CarMaterials m;
        // White, because the colours of paint, trim and tyres are given to the shapes themselves;
        // one material can then serve models of any paint.
        m.Body = Engine::Material::Make(Colors::White, "CarBody");
        m.Glass = Engine::Material::Make(Color::Hex(0x2a3a48, 0.62f), "CarGlass");
        m.Glass->Blend = Engine::BlendMode::Transparent;
        m.Glass->CastsShadows = false;
        m.Glass->DoubleSided = true;
        m.HeadLamp = Lamp("CarHeadLamp", Color::Hex(0xfff4d6));
        m.TailLamp = Lamp("CarTailLamp", Color::Hex(0xff2a2a));
        // White for the same reason: the beacon boxes bring their own red and blue.
        m.Beacon = Lamp("CarBeacon", Colors::White);
        m.Burnt = Engine::Material::Make(Colors::White, "CarBurnt");
        m.Burnt->MainTexture = SootTexture();
        return m;
    }();
    return look;
}

float CarLayout::ScreenAt(float y) const {
    const CarModel& c = *Model;
    // Moves back in a straight line from the foot at the belt to the full rake at the roof. With
    // foot 0.8, rake 0.6, belt 0.95 and roof 1.45, a height of 1.20 gives 0.5. Heights outside
    // that span are extrapolated, and the roof must not be level with the belt.
    return c.ScreenFoot - c.ScreenRake * (y - c.Belt) / (c.Roof - c.Belt);
}

float CarLayout::RearAt(float y) const {
    const CarModel& c = *Model;
    // The rake is added here, since the rear window leans forward as it rises.
    return c.RearFoot + c.RearRake * (y - c.Belt) / (c.Roof - c.Belt);
}

Vec3 CarLayout::DriverSeat() const {
    // The sideways offset repeats DriverX, so that the driver is in line with his seat and the
    // steering wheel. He is placed 25 cm ahead of the seat's back.
    return {-0.37f, Model->Bottom + 0.15f, PillarB + 0.45f};
}

CarLayout LayOut(const CarModel& model) {
    CarLayout l{};
    // The layout points at the model and does not copy it, so the model must outlive the layout.
    // It is set first because RearAt reads it further down.
    l.Model = &model;
    l.HalfLength = model.Length / 2;
    l.HalfWidth = model.Width / 2;
    l.CabinHalfWidth = l.HalfWidth - 0.07f;
    // The floor applies to small wheels: a radius of 0.30 would give 0.186 and gets 0.2, while
    // 0.40 gives 0.248.
    l.TyreWidth = std::max(0.2f, 0.62f * model.WheelRadius);
    // Brings the tyres' outer faces 15 mm beyond the flanks. For a width of 1.8 and tyres of 0.2
    // the track is 1.63, and 0.815 plus 0.1 makes 0.915 against a half width of 0.9.
    const float track = model.Width - l.TyreWidth + 0.03f;
    // How far a spring is pressed in by a quarter of the car's weight: a mass of 1200 on springs
    // of 30000 gives 2943 / 30000, or about 0.098. Taking it off the node's height leaves the
    // wheel resting on the ground at that load. Spring and Travel aren't set here, so they come
    // from the type, and Spring must not be zero.
    const float sag = model.Mass * Gravity / 4 / l.Spring;
    l.WheelNodeHeight = model.WheelRadius + l.Travel - sag;
    int k = 0;
    // Fills the centres in the order front left, front right, rear left, rear right.
    for (float z : {model.WheelBase / 2, -model.WheelBase / 2}) {
        for (float x : {-track / 2, track / 2}) l.WheelCentre[k++] = {x, model.WheelRadius, z};
    }
    // The door starts at the windscreen, or behind the front wheel's arch if that reaches further back.
    const float doorFront = std::min(model.ScreenFoot + 0.02f, model.WheelBase / 2 - model.WheelRadius - 0.1f);
    // Keeps the middle pillar at least 10 cm ahead of the top of the rear window by shortening the
    // door if need be. A door from 0.75 with length 1.1 would end at -0.35; if the rear window's
    // top is at -0.3, the pillar goes to -0.2 instead.
    l.PillarB = std::max(doorFront - model.DoorLength, l.RearAt(model.Roof - 0.07f) + 0.1f);
    l.Hinge[0] = {-l.HalfWidth, model.Bottom, doorFront};
    l.Hinge[1] = {l.HalfWidth, model.Bottom, doorFront};
    return l;
}

CarMeshes MakeCarMeshes(const CarLayout& layout, bool burnt) {
    const Tones tones = burnt ? BurntTones() : FreshTones(*layout.Model);
    const std::string name = layout.Model->Name + (burnt ? " wreck" : "");
    // The builder refers to the local tones, so it must not be kept beyond this call.
    BodyBuilder builder(layout, tones, burnt);
    CarMeshes meshes;
    MeshMaker body, glass;
    builder.Build(body, glass);
    meshes.Body = body.Finish(name + " body");
    meshes.Glass = glass.Finish(name + " glass");
    for (int index : {0, 1}) {
        const int side = index == 0 ? -1 : 1;
        // Fresh makers for each side, as a mesh is finished from each and Wheel overwrites its
        // maker's transform.
        MeshMaker door, doorGlass, wheel;
        builder.Door(door, doorGlass, side);
        meshes.Door[index] = door.Finish(name + " door");
        meshes.DoorGlass[index] = doorGlass.Finish(name + " door glass");
        Wheel(wheel, layout, side, tones, burnt);
        meshes.Wheel[index] = wheel.Finish(name + " wheel");
    }
    // A wreck has no lit lamps, so its three lamp meshes stay as CarMeshes creates them.
    if (!burnt) Lamps(meshes, layout);
    return meshes;
}

}  // namespace Content::Vehicles
