/*
 * Builds props from boxes, lathed outlines, blobs and quads given in the prop's own coordinates.
 * Placed carries both makers into that frame, runs the prop's code and puts the old transforms
 * back, so props can follow one another on the same makers. Solid parts go to Plain and shining
 * ones to Glow; TrafficLightLamps gets a single maker and handles its transform itself. On signs
 * and traffic lights, small steps in depth decide which of several stacked surfaces shows.
 */
#include "content/makers/Props.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Content::Makers::Props {

namespace {

constexpr Color PoleGrey = Color::Hex(0x4d5560);
constexpr Color LampLight = Color::Hex(0xfff2c4);

/// Runs `make` with both makers carried by `place`.
template <class Make>
void Placed(const PropMakers& makers, const Mat4& place, Make&& make) {
    // The members of PropMakers are references, so the transforms can change even through a const
    // PropMakers. `place` is multiplied on the right: a point goes through it first and then
    // through whatever transform the caller had set.
    const Mat4 plain = makers.Plain.Transform, glow = makers.Glow.Transform;
    makers.Plain.Transform = plain * place;
    makers.Glow.Transform = glow * place;
    make();
    makers.Plain.Transform = plain;
    makers.Glow.Transform = glow;
}

/// A slim post with a foot; few faces, since a city stands hundreds of them.
void Pole(MeshMaker& maker, float radius, float height, Color color) {
    // Few faces: a city stands hundreds of them.
    const Ring outline[] = {{radius * 1.8f, 0}, {radius, 0.35f}, {radius * 0.8f, height}};
    maker.Lathe({0, 0, 0}, outline, 4, color);
}

}  // namespace

// The turn applies before the move, so a prop spins about its own upright axis and not about the
// world's origin. A yaw of 90 turns a prop that faces +z towards +x.
Mat4 Place(Vec3 position, float yawDegrees) {
    return glm::rotate(glm::translate(Mat4(1), position), Radians(yawDegrees), Vec3(0, 1, 0));
}

void Lamp(const PropMakers& makers, const Mat4& place) {
    Placed(makers, place, [&] {
        makers.Plain.Box({{-0.09f, 0, -0.09f}, {0.09f, 6, 0.09f}}, PoleGrey);
        makers.Plain.Box({{-0.05f, 5.85f, 0}, {0.05f, 5.95f, 1.4f}}, PoleGrey);
        makers.Plain.Box({{-0.22f, 5.7f, 1.2f}, {0.22f, 5.95f, 1.9f}}, PoleGrey);
        // The shining face hangs 1 cm below the underside of the lamp's head at 5.7, so the two
        // don't lie in one plane.
        makers.Glow.Quad({Vec3(-0.18f, 5.69f, 1.25f), Vec3(-0.18f, 5.69f, 1.85f), Vec3(0.18f, 5.69f, 1.85f),
                          Vec3(0.18f, 5.69f, 1.25f)},
                         Axis::Down, LampLight);
    });
}

namespace {

/// A tree whose crowns have `bands` bands from top to bottom: 4 near by, 2 far off. Their widest ring is the same.
void TreeOf(const PropMakers& makers, const Mat4& place, float height, int variant, int bands) {
    const Color leaves[] = {Color::Hex(0x5fa84a), Color::Hex(0x79c25f), Color::Hex(0x4a9450)};
    // `variant` must not be negative, as its remainder is an index. It drives three choices:
    // variant 4 takes the second green, 5 for the crown's side count and no side crown; variant 6
    // takes the first green, 5 again and a side crown.
    const Color leaf = leaves[variant % 3];
    Placed(makers, place, [&] {
        // The trunk tapers to a point hidden in the crown, so it needs no top.
        const Ring trunk[] = {{0.2f, 0}, {0, height * 0.75f}};
        makers.Plain.Lathe({0, 0, 0}, trunk, 4, Color::Hex(0x7a5236));
        const float crown = height * 0.32f;
        makers.Plain.Blob({0, height * 0.68f, 0}, crown, crown * 1.7f, leaf, 5 + variant % 2, bands);
        if (variant % 3 == 0) {
            makers.Plain.Blob({crown * 0.5f, height * 0.55f, crown * 0.2f}, crown * 0.65f, crown, leaf.Shaded(0.9f), 5,
                              bands);
        }
    });
}

}  // namespace

void Tree(const PropMakers& makers, const Mat4& place, float height, int variant) {
    TreeOf(makers, place, height, variant, 4);
}

// Give it the same height and variant as the near tree it stands in for: colour, crown size and
// the side crown all follow from those two.
void FarTree(const PropMakers& makers, const Mat4& place, float height, int variant) {
    TreeOf(makers, place, height, variant, 2);
}

void Palm(const PropMakers& makers, const Mat4& place, float height, int variant) {
    Placed(makers, place, [&] {
        // Gives -0.08, 0 or 0.08 radians, about 4.6 degrees to either side, for variants 0, 1 and
        // 2.
        const float lean = 0.08f * static_cast<float>(variant % 3 - 1);
        const Ring trunk[] = {{0.2f, 0}, {0.14f, height}};
        // The lean comes before any part is added, so trunk and fronds tilt together and the
        // fronds stay at the trunk's top. Placed undoes it along with the placement.
        makers.Plain.Transform = makers.Plain.Transform * glm::rotate(Mat4(1), lean, Vec3(0, 0, 1));
        makers.Plain.Lathe({0, 0, 0}, trunk, 5, Color::Hex(0x9b7653));
        for (int frond = 0; frond < 6; ++frond) {
            const float yaw = static_cast<float>(frond) * 60 + static_cast<float>(variant) * 17;
            const Mat4 turn = glm::rotate(glm::translate(Mat4(1), Vec3(0, height, 0)), Radians(yaw), Vec3(0, 1, 0));
            // One frond in outline: a at the trunk's top, b and d the widest points 2.6 m out, c
            // the drooping tip. Fronds stand 60 degrees apart, and the variant turns the whole set
            // by 17 degrees a step.
            const Vec3 a = turn * Vec4(0, 0, 0, 1), b = turn * Vec4(0.5f, 0.1f, 2.6f, 1),
                       c = turn * Vec4(0, -0.9f, 3.4f, 1), d = turn * Vec4(-0.5f, 0.1f, 2.6f, 1);
            makers.Plain.Quad({a, b, c, d}, Axis::Up, Color::Hex(0x4f9a3c));
            // The same corners in reverse order make the underside, in a darker green.
            makers.Plain.Leaf({a, d, c, b}, Axis::Down, Axis::Up, Color::Hex(0x3f8a33));
        }
    });
}

void Bench(const PropMakers& makers, const Mat4& place) {
    Placed(makers, place, [&] {
        const Color wood = Color::Hex(0xb07a4a), iron = Color::Hex(0x3b4148);
        for (float x : {-0.75f, 0.75f}) makers.Plain.Box({{x - 0.04f, 0, -0.25f}, {x + 0.04f, 0.45f, 0.25f}}, iron);
        makers.Plain.Box({{-0.9f, 0.42f, -0.25f}, {0.9f, 0.48f, 0.25f}}, wood);
        // The back rest stands behind the seat at negative z, which makes the bench face +z.
        makers.Plain.Box({{-0.9f, 0.55f, -0.3f}, {0.9f, 0.85f, -0.24f}}, wood);
    });
}

void Bin(const PropMakers& makers, const Mat4& place) {
    Placed(makers, place, [&] {
        // Each ring is a radius and a height: the body widens from 0.26 to 0.3 and then draws in
        // to 0.2 over the last 5 cm.
        const Ring body[] = {{0.26f, 0}, {0.3f, 0.9f}, {0.2f, 0.95f}};
        makers.Plain.Lathe({0, 0, 0}, body, 6, Color::Hex(0x2f6b4f));
    });
}

void Sign(const PropMakers& makers, const Mat4& place, Color face, Color rim) {
    Placed(makers, place, [&] {
        Pole(makers.Plain, 0.04f, 2.6f, PoleGrey);
        const Mat4 kept = makers.Plain.Transform;
        // A quarter turn about x points the lathe's upright axis along +z, so ring heights below
        // become depth towards the viewer. The plate's front is at 0.02, the rim paint at 0.021
        // and the face at 0.025; the smaller face leaves a band of rim 0.08 wide around it.
        makers.Plain.Transform =
            kept * glm::rotate(glm::translate(Mat4(1), Vec3(0, 2.4f, 0.06f)), Pi / 2, Vec3(1, 0, 0));
        // A bare metal plate, painted on its front only: the rim, and the face over it.
        const Ring plate[] = {{0.33f, -0.02f}, {0.33f, 0.02f}};
        makers.Plain.Lathe({0, 0, 0}, plate, 7, PoleGrey.Shaded(1.4f));
        const Ring paint[] = {{0.33f, 0.021f}, {0, 0.021f}};
        makers.Plain.Lathe({0, 0, 0}, paint, 7, rim);
        const Ring inner[] = {{0.25f, 0.025f}, {0, 0.025f}};
        makers.Plain.Lathe({0, 0, 0}, inner, 7, face);
        makers.Plain.Transform = kept;
    });
}

// Ordered from the lowest lamp to the highest; the index is the `colour` that TrafficLightLamps
// takes.
constexpr Color LampColors[] = {Color::Hex(0x3bd16f), Color::Hex(0xf6c343), Color::Hex(0xe5484d)};

/// Where the lamps of the two heads of a traffic light are: on the arm and on the post.
template <class Visit>
void EachLamp(float reach, Visit&& visit) {
    // With a reach of 6 the heads are at x = 3.3, y = 4.3 on the arm and x = 0, y = 2.6 on the
    // post. The arm head's lamps then have their centres at 4.5, 4.82 and 5.14. The exact test
    // against 0 below works because the post's x is the literal 0.
    for (float x : {reach * 0.55f, 0.0f}) {
        const float y = x == 0 ? 2.6f : 4.3f;
        for (int k = 0; k < 3; ++k) visit(x, y, y + 0.2f + 0.32f * static_cast<float>(k), k);
    }
}

void TrafficLightLamps(MeshMaker& glow, const Mat4& place, float reach, int colour) {
    const Mat4 kept = glow.Transform;
    glow.Transform = kept * place;
    EachLamp(reach, [&](float x, float, float ly, int k) {
        if (k != colour) return;
        // Slightly larger than the dark lamp and 5 mm nearer the viewer, so a lit one covers it. A
        // colour outside 0..2 matches no lamp and adds nothing.
        glow.Quad({Vec3(x - 0.12f, ly - 0.12f, 0.13f), Vec3(x - 0.12f, ly + 0.12f, 0.13f),
                   Vec3(x + 0.12f, ly + 0.12f, 0.13f), Vec3(x + 0.12f, ly - 0.12f, 0.13f)},
                  Axis::Forward, LampColors[k]);
    });
    glow.Transform = kept;
}

void TrafficLight(const PropMakers& makers, const Mat4& place, float reach) {
    Placed(makers, place, [&] {
        Pole(makers.Plain, 0.1f, 5.6f, PoleGrey);
        makers.Plain.Box({{0, 5.35f, -0.06f}, {reach, 5.5f, 0.06f}}, PoleGrey);
        EachLamp(reach, [&](float x, float y, float ly, int k) {
            // The visitor runs three times a head, so the housing is built on the first lamp only.
            // At 1.05 tall, the arm's housing ends at 5.35, right where the arm's underside
            // begins.
            if (k == 0) makers.Plain.Box({{x - 0.2f, y, -0.15f}, {x + 0.2f, y + 1.05f, 0.12f}}, Color::Hex(0x2b2f33));
            makers.Plain.Quad({Vec3(x - 0.11f, ly - 0.11f, 0.125f), Vec3(x - 0.11f, ly + 0.11f, 0.125f),
                               Vec3(x + 0.11f, ly + 0.11f, 0.125f), Vec3(x + 0.11f, ly - 0.11f, 0.125f)},
                              Axis::Forward, LampColors[k].Shaded(0.3f));
        });
    });
}

void Container(const PropMakers& makers, const Mat4& place, Color color) {
    Placed(makers, place, [&] {
        // The frames below stand out past this body by 5 cm at the ends, 3 cm at the sides and 2
        // cm on top, so their faces don't coincide with it.
        makers.Plain.Box({{-6, 0, -1.22f}, {6, 2.6f, 1.22f}}, color);
        // Darker frames at the ends, where the doors are.
        for (float x : {-6.05f, 5.9f})
            makers.Plain.Box({{x, 0, -1.25f}, {x + 0.15f, 2.62f, 1.25f}}, color.Shaded(0.7f));
    });
}

void Crane(const PropMakers& makers, const Mat4& place, Color color) {
    Placed(makers, place, [&] {
        for (float x : {-5.0f, 5.0f}) {
            for (float z : {-8.0f, 8.0f}) makers.Plain.Box({{x - 0.5f, 0, z - 0.5f}, {x + 0.5f, 24, z + 0.5f}}, color);
            makers.Plain.Box({{x - 0.6f, 12, -8.6f}, {x + 0.6f, 13, 8.6f}}, color);
        }
        // The boom rests on the legs' tops at 24 and reaches 33 m past the leg line at x = 5; its
        // short end carries the block hung beneath it at x = -16 to -10.
        makers.Plain.Box({{-16, 24, -1.4f}, {38, 26.5f, 1.4f}}, color);
        makers.Plain.BevelBox({{-4, 26.5f, -3}, {3, 30, 3}}, 0.2f, Color::Hex(0xe9ecef));
        makers.Plain.Box({{-16, 20, -3}, {-10, 24, 3}}, Color::Hex(0x5b6169));
        // The cable drops from the boom to the spreader's top at 12, and both are centred on x =
        // 20.1.
        makers.Plain.Box({{20, 12, -0.1f}, {20.2f, 24, 0.1f}}, Color::Hex(0x2b2f33));
        makers.Plain.Box({{18.5f, 11, -1.5f}, {21.7f, 12, 1.5f}}, Color::Hex(0x2b2f33));
    });
}

void Ship(const PropMakers& makers, const Mat4& place, Color hull, int seed) {
    Placed(makers, place, [&] {
        // The hull: a pointed outline, red below the water line and the owner's colour above.
        const Vec2 outline[] = {{-7, -40}, {7, -40}, {7, 26}, {3.5f, 36}, {0, 40}, {-3.5f, 36}, {-7, 26}};
        // Both hull parts share one outline and meet at 0.4, so a change to the outline keeps them
        // flush.
        makers.Plain.Extrude(outline, -4, 0.4f, Color::Hex(0xa33b32));
        makers.Plain.Extrude(outline, 0.4f, 4, hull);
        const Vec2 deck[] = {{-6.6f, -39.6f}, {6.6f, -39.6f}, {6.6f, 25.8f}, {0, 39}, {-6.6f, 25.8f}};
        makers.Plain.Extrude(deck, 4, 4.05f, Color::Hex(0x7d6b5d));
        // The bridge at the stern, and its funnel.
        makers.Plain.BevelBox({{-6, 4, -38}, {6, 10, -31}}, 0.2f, Colors::White);
        makers.Plain.BevelBox({{-6.5f, 10, -36}, {6.5f, 13, -31}}, 0.2f, Colors::White);
        makers.Plain.Box({{-6.4f, 11.2f, -31.1f}, {6.4f, 12.2f, -31}}, Color::Hex(0x2b3540));
        makers.Glow.Box({{-6.4f, 11.4f, -31.12f}, {-4, 12, -31.1f}}, Color::Hex(0xfff0c0));
        const Ring funnel[] = {{1.3f, 13}, {1.2f, 17}};
        makers.Plain.Lathe({0, 0, -35}, funnel, 8, hull);
        // Containers stacked on deck, in bays along the ship.
        const Color colors[] = {Color::Hex(0xd1495b), Color::Hex(0x2e86ab), Color::Hex(0xf6ae2d),
                                Color::Hex(0x3bb273), Color::Hex(0xe4572e), Color::Hex(0x7c5fa8)};
        // Counts up once for each container, so stack heights and colours both follow from the
        // seed, and the same seed loads the ship alike. It must not be negative, since it also
        // picks the colour by remainder.
        int k = seed;
        for (float z = -28; z < 22; z += 12.5f) {
            // The limit of 5.1 lets the row at x = 5 in, for five rows across; boxes 2.4 wide
            // every 2.5 leave a gap of 0.1.
            for (float x = -5; x <= 5.1f; x += 2.5f) {
                // One to three containers high: seed 0 starts with stacks of 1, 2, 1, 2 and 1,
                // because k has moved on by the height of the stack before.
                const int high = 1 + (k * 7 + 3) % 3;
                for (int level = 0; level < high; ++level) {
                    const float y = 4.05f + 2.6f * static_cast<float>(level);
                    makers.Plain.Box({{x - 1.2f, y, z - 6}, {x + 1.2f, y + 2.55f, z + 6}}, colors[(k++) % 6]);
                }
            }
        }
    });
}

void Umbrella(const PropMakers& makers, const Mat4& place, Color color) {
    Placed(makers, place, [&] {
        Pole(makers.Plain, 0.03f, 2.3f, Colors::White);
        // The canopy rises to a point at 2.5, so the pole's end at 2.3 stays hidden under it.
        const Ring canopy[] = {{1.3f, 2.0f}, {0.0f, 2.5f}};
        makers.Plain.Lathe({0, 0, 0}, canopy, 8, color);
    });
}

}  // namespace Content::Makers::Props
