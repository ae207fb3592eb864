#include "content/people/BodyMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/people/Rig.h"

namespace Content::People {
namespace {

/// A vertex's bones: the first carries `1 - blend`, the second `blend`.
struct Binding {
    int Bone = 0;
    int Other = -1;
    float Blend = 0;
};

int IndexOf(std::string_view bone) {
    const auto& bones = RigBones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].Name == bone) return static_cast<int>(i);
    }
    throw std::invalid_argument(fmt::format("The rig has no bone {}", bone));
}

/// Adds shapes to a body, each weighted to its bones, with faces wound as the renderer expects.
class Sculptor {
public:
    explicit Sculptor(Mesh& mesh) : mesh(mesh) {}

    /// An ellipsoid of `rings` bands and `segments` around, turned by `tilt`.
    void Ellipsoid(Vec3 centre, Vec3 radii, Color color, Binding bind, int rings = 6, int segments = 8,
                   Quat tilt = NoRotation) {
        const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
        for (int ring = 0; ring <= rings; ++ring) {
            const float polar = Pi * float(ring) / float(rings);
            for (int segment = 0; segment <= segments; ++segment) {
                const float around = 2 * Pi * float(segment) / float(segments);
                const Vec3 unit{std::sin(polar) * std::sin(around), std::cos(polar),
                                std::sin(polar) * std::cos(around)};
                const Vec3 normal = tilt * Normalized(unit / radii);
                Add(centre + tilt * (unit * radii), normal, color, bind);
            }
        }
        Grid(base, rings, segments);
    }

    /// A tube from `from` to `to`, closed at both ends, whose first quarter blends into `parentBind`.
    void Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, Binding bind, int parentBone = -1,
              int sides = 8, Vec2 flatten = Vec2(1)) {
        const Vec3 axis = Normalized(to - from);
        const Quat frame = RotationBetween(Axis::Up, axis);
        const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
        constexpr int Rings = 2;
        for (int ring = 0; ring <= Rings + 2; ++ring) {
            // Ring 0 and the last close the ends as small domes.
            const float t = Clamp01((float(ring) - 1) / float(Rings));
            const bool cap = ring == 0 || ring == Rings + 2;
            const float radius = cap ? 0.35f * (ring == 0 ? fromRadius : toRadius) : Lerp(fromRadius, toRadius, t);
            const Vec3 capShift = cap ? axis * (ring == 0 ? -0.6f * fromRadius : 0.6f * toRadius) : Vec3(0);
            Binding vertexBind = bind;
            if (parentBone >= 0 && t < 0.25f) vertexBind = {bind.Bone, parentBone, 0.5f * (1 - t / 0.25f)};
            for (int side = 0; side <= sides; ++side) {
                const float around = 2 * Pi * float(side) / float(sides);
                const Vec3 radial{std::sin(around) * flatten.x, 0, std::cos(around) * flatten.y};
                const Vec3 normal = frame * Normalized(radial + Axis::Up * (cap ? (ring == 0 ? -1.5f : 1.5f) : 0.0f));
                Add(Lerp(from, to, t) + capShift + frame * radial * radius, normal, color, vertexBind);
            }
        }
        Grid(base, Rings + 2, sides);
    }

    /// A box with bevelled vertical edges, for shoes and hands.
    void Block(Vec3 min, Vec3 max, Color color, Binding bind, float bevel) {
        const Vec3 centre = (min + max) / 2.0f;
        const Vec3 half = (max - min) / 2.0f;
        const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
        // An eight-sided band at each of three heights, the middle one widest.
        const float heights[] = {-1, -0.2f, 1};
        const float widths[] = {0.92f, 1, 0.85f};
        for (int level = 0; level < 3; ++level) {
            for (int corner = 0; corner <= 8; ++corner) {
                const float around = 2 * Pi * (float(corner) + 0.5f) / 8;
                Vec3 unit{std::sin(around), 0, std::cos(around)};
                unit /= std::max(std::abs(unit.x), std::abs(unit.z));  // Out to the box's sides.
                unit = glm::clamp(unit, -1.0f + bevel, 1.0f - bevel) + unit * bevel * 0.7f;
                const Vec3 p = centre + Vec3(unit.x * half.x * widths[level], heights[level] * half.y,
                                             unit.z * half.z * widths[level]);
                Add(p, Normalized(Vec3(unit.x, heights[level] * 0.6f, unit.z)), color, bind);
            }
        }
        Grid(base, 2, 8);
        Lid(base, 8, centre - Axis::Up * half.y, Axis::Down, color, bind);
        Lid(base + 18, 8, centre + Axis::Up * half.y, Axis::Up, color, bind);
    }

    /// One cross-section of a lofted trunk: a rounded box at a height.
    struct Section {
        float Height;
        float HalfWidth, HalfDepth;
        float Forward = 0;  ///< Of the section's centre.
        Color Back, Front;  ///< The front colour shows within 25 degrees of straight ahead.
        Binding Bind;
    };

    /// A tube through the sections from bottom to top, closed at both ends.
    void Loft(const std::vector<Section>& sections) {
        constexpr int Around = 12;
        const auto base = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Section& section : sections) {
            for (int i = 0; i <= Around; ++i) {
                const float angle = 2 * Pi * float(i) / Around;
                const float sine = std::sin(angle), cosine = std::cos(angle);
                // A superellipse: flatter sides than an ellipse, as a body has.
                const auto rounded = [](float v) { return std::copysign(std::pow(std::abs(v), 0.75f), v); };
                const Vec3 offset{rounded(sine) * section.HalfWidth, 0, rounded(cosine) * section.HalfDepth};
                const Vec3 normal =
                    Normalized(Vec3(offset.x / Square(section.HalfWidth), 0, offset.z / Square(section.HalfDepth)));
                const bool front = std::abs(angle - 2 * Pi * std::round(angle / (2 * Pi))) < Radians(20);
                Add(Vec3(0, section.Height, section.Forward) + offset, normal, front ? section.Front : section.Back,
                    section.Bind);
            }
        }
        Grid(base, int(sections.size()) - 1, Around);
        const Section& bottom = sections.front();
        const Section& top = sections.back();
        Lid(base, Around, {0, bottom.Height - 0.02f, bottom.Forward}, Axis::Down, bottom.Back, bottom.Bind);
        Lid(base + std::uint32_t((sections.size() - 1) * (Around + 1)), Around, {0, top.Height + 0.01f, top.Forward},
            Axis::Up, top.Back, top.Bind);
    }

private:
    void Add(Vec3 position, Vec3 normal, Color color, Binding bind) {
        mesh.Positions.push_back(position);
        mesh.Normals.push_back(normal);
        mesh.Colors.push_back(color);
        BoneWeight weight;
        weight.Bones[0] = static_cast<std::uint8_t>(bind.Bone);
        weight.Weights = {1 - bind.Blend, 0, 0, 0};
        if (bind.Other >= 0 && bind.Blend > 0) {
            weight.Bones[1] = static_cast<std::uint8_t>(bind.Other);
            weight.Weights[1] = bind.Blend;
        } else {
            weight.Weights[0] = 1;
        }
        mesh.BoneWeights.push_back(weight);
    }

    /// Quads between rows of `columns + 1` vertices.
    void Grid(std::uint32_t base, int rows, int columns) {
        const auto width = static_cast<std::uint32_t>(columns + 1);
        for (std::uint32_t row = 0; row < std::uint32_t(rows); ++row) {
            for (std::uint32_t column = 0; column < std::uint32_t(columns); ++column) {
                const std::uint32_t a = base + row * width + column;
                Triangle(a, a + width, a + width + 1);
                Triangle(a, a + width + 1, a + 1);
            }
        }
    }

    /// A fan over the ring of `count + 1` vertices starting at `ring`.
    void Lid(std::uint32_t ring, int count, Vec3 centre, Vec3 normal, Color color, Binding bind) {
        const auto middle = static_cast<std::uint32_t>(mesh.Positions.size());
        Add(centre, normal, color, bind);
        for (std::uint32_t i = 0; i < std::uint32_t(count); ++i) Triangle(middle, ring + i, ring + i + 1);
    }

    /// Wound so that the face looks out along its vertices' normals; slivers are dropped.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 pa = mesh.Positions[a], pb = mesh.Positions[b], pc = mesh.Positions[c];
        const Vec3 face = Cross(pb - pa, pc - pa);
        if (LengthSquared(face) < 1e-14f) return;
        const Vec3 outward = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
        if (Dot(face, outward) < 0) std::swap(b, c);
        mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
    }

    Mesh& mesh;
};

/// Bones by name, and where they rest.
struct Rest {
    int Index;
    Vec3 At;
};
Rest Of(std::string_view bone) {
    return {IndexOf(bone), RestPosition(bone)};
}

/// How much wider or deeper than the regular body each part of a build is.
struct Proportions {
    float Hips, WaistWidth, WaistDepth, ChestWidth, ChestDepth;
    float Arms, Legs;
};

Proportions ProportionsOf(Build build) {
    switch (build) {
        case Build::Regular: break;
        case Build::Slim: return {0.93f, 0.88f, 0.88f, 0.92f, 0.9f, 0.86f, 0.88f};
        case Build::Stout: return {1.12f, 1.3f, 1.5f, 1.1f, 1.18f, 1.16f, 1.14f};
        case Build::Curvy: return {1.16f, 0.82f, 0.88f, 0.88f, 1.1f, 0.86f, 1.04f};
    }
    return {1, 1, 1, 1, 1, 1, 1};
}

/// The build's width and depth factors at a height of the trunk: the hips below the belt, the waist above it, the
/// chest and shoulders higher up, and the regular neck at the top, blended between.
Vec2 TrunkScale(const Proportions& shape, float height) {
    struct Key {
        float Height;
        Vec2 Scale;
    };
    const Key keys[] = {{1.03f, {shape.Hips, 1}},
                        {1.15f, {shape.WaistWidth, shape.WaistDepth}},
                        {1.22f, {shape.WaistWidth, shape.WaistDepth}},
                        {1.38f, {shape.ChestWidth, shape.ChestDepth}},
                        {1.565f, {shape.ChestWidth, shape.ChestDepth}},
                        {1.585f, {1, 1}}};
    if (height <= keys[0].Height) return keys[0].Scale;
    for (std::size_t i = 1; i < std::size(keys); ++i) {
        if (height <= keys[i].Height) {
            const float t = (height - keys[i - 1].Height) / (keys[i].Height - keys[i - 1].Height);
            return Lerp(keys[i - 1].Scale, keys[i].Scale, t * t * (3 - 2 * t));
        }
    }
    return keys[std::size(keys) - 1].Scale;
}

void SculptHair(Sculptor& sculpt, const Outfit& outfit, Vec3 skull, int bone) {
    if (outfit.Style != HairStyle::Shaved) {
        // A cap of hair over the crown and the back, leaving the face clear.
        sculpt.Ellipsoid(skull + Vec3(0, 0.024f, -0.012f), {0.104f, 0.112f, 0.11f}, outfit.Hair, {bone}, 6, 10,
                         FromEuler(-12, 0, 0));
    }
    if (outfit.Style == HairStyle::Long) {
        // Down the back to the shoulders, and at either side of the face over the ears, so that it shows from ahead.
        sculpt.Ellipsoid(skull + Vec3(0, -0.09f, -0.062f), {0.1f, 0.16f, 0.06f}, outfit.Hair, {bone}, 5, 8);
        for (const float side : {-1.0f, 1.0f}) {
            sculpt.Ellipsoid(skull + Vec3(side * 0.082f, -0.07f, -0.018f), {0.032f, 0.11f, 0.068f}, outfit.Hair, {bone},
                             4, 6, FromEuler(0, 0, side * -8));
        }
    }
    if (outfit.Cap.A >= 1) {
        sculpt.Ellipsoid(skull + Vec3(0, 0.05f, -0.005f), {0.104f, 0.075f, 0.11f}, outfit.Cap, {bone}, 5, 10);
        sculpt.Ellipsoid(skull + Vec3(0, 0.045f, 0.11f), {0.085f, 0.01f, 0.06f}, outfit.Cap.Shaded(0.85f), {bone}, 2,
                         8);  // Peak.
    }
}

void SculptHead(Sculptor& sculpt, const Outfit& outfit) {
    const Rest head = Of(Bone::Head), neck = Of(Bone::Neck);
    const Vec3 skull = head.At + Vec3(0, 0.1f, 0.005f);
    sculpt.Limb(neck.At, head.At + Vec3(0, 0.04f, 0), 0.062f, 0.055f, outfit.Skin, {neck.Index});
    sculpt.Ellipsoid(skull, {0.097f, 0.12f, 0.107f}, outfit.Skin, {head.Index}, 6, 9);
    sculpt.Ellipsoid(skull + Vec3(0, -0.06f, 0.012f), {0.08f, 0.06f, 0.085f}, outfit.Skin, {head.Index}, 3, 8);  // Jaw.
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eye = skull + Vec3(side * 0.034f, 0.005f, 0.088f);
        // Round enough to read as eyes, not slits, with the white showing either side of the iris.
        sculpt.Ellipsoid(eye, {0.018f, 0.0125f, 0.011f}, Color::Hex(0xf4f1ea), {head.Index}, 3, 8);
        // The iris turns with its eye bone when the look-at moves the eyes.
        const int eyeBone = IndexOf(side < 0 ? Bone::LeftEye : Bone::RightEye);
        sculpt.Ellipsoid(eye + Vec3(0, 0, 0.0075f), {0.0072f, 0.0082f, 0.0055f}, Color::Hex(0x2b1e16), {eyeBone}, 3, 6);
        sculpt.Ellipsoid(eye + Vec3(0, 0.024f, 0.004f), {0.02f, 0.005f, 0.008f}, outfit.Hair.Shaded(0.8f), {head.Index},
                         2, 5);  // Brow.
        sculpt.Ellipsoid(skull + Vec3(side * 0.092f, -0.005f, 0), {0.014f, 0.028f, 0.02f}, outfit.Skin.Shaded(0.95f),
                         {head.Index}, 2, 5);  // Ear.
    }
    sculpt.Ellipsoid(skull + Vec3(0, -0.022f, 0.1f), {0.011f, 0.022f, 0.016f}, outfit.Skin.Shaded(1.03f), {head.Index},
                     2, 5);  // Nose.
    sculpt.Ellipsoid(skull + Vec3(0, -0.06f, 0.092f), {0.026f, 0.008f, 0.012f}, Color::Hex(0x8e3b35), {head.Index}, 2,
                     6);  // Mouth.
    SculptHair(sculpt, outfit, skull, head.Index);
}

void SculptTorso(Sculptor& sculpt, const Outfit& outfit) {
    const int hips = IndexOf(Bone::Hips), spine = IndexOf(Bone::Spine), chest = IndexOf(Bone::Chest),
              neck = IndexOf(Bone::Neck);
    const bool jacket = outfit.Jacket.A >= 1;
    const Color top = jacket ? outfit.Jacket : outfit.Shirt;
    const Color front = top;
    const Color legs = outfit.Trousers, belt = Color::Hex(0x2c241e);
    std::vector<Sculptor::Section> sections = {
        {0.84f, 0.12f, 0.09f, 0, legs, legs, {hips}},
        {0.93f, 0.168f, 0.112f, 0, legs, legs, {hips}},
        {1.03f, 0.17f, 0.108f, 0, legs, legs, {hips}},
        {1.035f, 0.171f, 0.109f, 0, belt, belt, {hips}},
        {1.07f, 0.166f, 0.106f, 0, belt, belt, {hips, spine, 0.3f}},
        {1.075f, 0.165f, 0.106f, 0, top, front, {hips, spine, 0.35f}},
        {1.15f, 0.158f, 0.104f, 0, top, front, {spine}},
        {1.25f, 0.168f, 0.11f, 0.005f, top, front, {spine, chest, 0.4f}},
        {1.35f, 0.185f, 0.12f, 0.012f, top, front, {chest}},
        {1.45f, 0.2f, 0.115f, 0.008f, top, front, {chest}},
        {1.52f, 0.205f, 0.1f, -0.005f, top, top, {chest}},
        {1.565f, 0.155f, 0.082f, -0.01f, top, top, {chest}},
        {1.585f, 0.06f, 0.055f, -0.005f, jacket ? outfit.Shirt : outfit.Skin, outfit.Skin, {chest, neck, 0.3f}},
    };
    const Proportions shape = ProportionsOf(outfit.Figure);
    for (Sculptor::Section& section : sections) {
        const Vec2 scale = TrunkScale(shape, section.Height);
        // A deeper waist is a belly: it grows in front while the back stays where the spine is.
        section.Forward += (scale.y - 1) * section.HalfDepth * 0.7f;
        section.HalfWidth *= scale.x;
        section.HalfDepth *= scale.y;
    }
    sculpt.Loft(sections);
}

void SculptArm(Sculptor& sculpt, const Outfit& outfit, bool left) {
    const Rest shoulder = Of(left ? Bone::LeftShoulder : Bone::RightShoulder);
    const Rest arm = Of(left ? Bone::LeftArm : Bone::RightArm);
    const Rest forearm = Of(left ? Bone::LeftForearm : Bone::RightForearm);
    const Rest hand = Of(left ? Bone::LeftHand : Bone::RightHand);
    const float side = left ? -1.0f : 1.0f;
    const bool jacket = outfit.Jacket.A >= 1;
    const Color sleeve = jacket ? outfit.Jacket : outfit.Shirt;
    const bool longSleeves = jacket || outfit.LongSleeves;
    const float a = ProportionsOf(outfit.Figure).Arms;
    sculpt.Ellipsoid(arm.At + Vec3(side * -0.01f, -0.016f, 0), Vec3(0.064f, 0.062f, 0.064f) * a, sleeve,
                     {arm.Index, shoulder.Index, 0.3f}, 4, 6);
    const Vec3 elbow = forearm.At;
    const Vec3 sleeveEnd = Lerp(arm.At, elbow, 0.55f);
    sculpt.Limb(arm.At, longSleeves ? elbow : sleeveEnd, 0.068f * a, (longSleeves ? 0.052f : 0.06f) * a, sleeve,
                {arm.Index}, shoulder.Index);
    if (!longSleeves) sculpt.Limb(sleeveEnd, elbow, 0.05f * a, 0.044f * a, outfit.Skin, {arm.Index});
    sculpt.Limb(elbow, hand.At, 0.048f * a, 0.036f * a, longSleeves ? sleeve : outfit.Skin, {forearm.Index}, arm.Index);
    // The hand: a palm, fingers held together, and a thumb.
    const Vec3 palm = hand.At + Vec3(side * 0.004f, -0.055f, 0.005f);
    sculpt.Ellipsoid(palm, {0.026f, 0.055f, 0.048f}, outfit.Skin, {hand.Index, forearm.Index, 0.15f}, 3, 6);
    sculpt.Ellipsoid(palm + Vec3(side * 0.002f, -0.075f, 0.002f), {0.019f, 0.05f, 0.042f}, outfit.Skin, {hand.Index}, 4,
                     8);
    sculpt.Limb(palm + Vec3(side * -0.012f, 0.01f, 0.03f), palm + Vec3(side * -0.018f, -0.045f, 0.05f), 0.012f, 0.009f,
                outfit.Skin, {hand.Index}, -1, 6);
}

void SculptLeg(Sculptor& sculpt, const Outfit& outfit, bool left) {
    const Rest hips = Of(Bone::Hips);
    const Rest thigh = Of(left ? Bone::LeftThigh : Bone::RightThigh);
    const Rest shin = Of(left ? Bone::LeftShin : Bone::RightShin);
    const Rest foot = Of(left ? Bone::LeftFoot : Bone::RightFoot);
    const Rest toes = Of(left ? Bone::LeftToes : Bone::RightToes);
    const Vec3 hem = Lerp(thigh.At, shin.At, 0.8f);
    const Proportions shape = ProportionsOf(outfit.Figure);
    const float l = shape.Legs, top = (shape.Legs + shape.Hips) / 2;  // The thigh's top follows the hips.
    sculpt.Limb(thigh.At + Vec3(0, 0.04f, 0), outfit.Shorts ? hem : shin.At, 0.1f * top,
                (outfit.Shorts ? 0.075f : 0.068f) * l, outfit.Trousers, {thigh.Index}, hips.Index);
    if (outfit.Shorts) sculpt.Limb(hem, shin.At, 0.064f * l, 0.056f * l, outfit.Skin, {thigh.Index});
    // The calf bulges behind the shin.
    const Color lower = outfit.Shorts ? outfit.Skin : outfit.Trousers;
    sculpt.Limb(shin.At, foot.At + Vec3(0, 0.03f, 0), 0.064f * l, 0.046f, lower, {shin.Index}, thigh.Index);
    sculpt.Ellipsoid(Lerp(shin.At, foot.At, 0.3f) + Vec3(0, 0, -0.012f), Vec3(0.056f * l, 0.11f, 0.058f * l), lower,
                     {shin.Index}, 3, 6);
    // The shoe: a heel block on the foot bone and a toe block on the toes, over a lighter sole.
    const float ankle = Limb::AnkleHeight;
    const float x = foot.At.x;
    sculpt.Block({x - 0.05f, 0.012f, foot.At.z - Limb::HeelBack}, {x + 0.05f, ankle + 0.035f, toes.At.z + 0.005f},
                 outfit.Shoes, {foot.Index}, 0.3f);
    sculpt.Block({x - 0.048f, 0.01f, toes.At.z - 0.01f}, {x + 0.048f, 0.07f, toes.At.z + 0.075f}, outfit.Shoes,
                 {toes.Index}, 0.45f);
    sculpt.Block({x - 0.052f, 0, foot.At.z - Limb::HeelBack - 0.004f}, {x + 0.052f, 0.018f, toes.At.z + 0.078f},
                 outfit.Soles, {foot.Index, toes.Index, 0.4f}, 0.4f);
}

}  // namespace

std::shared_ptr<Mesh> BuildBodyMesh(const Outfit& outfit) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "Person";
    Sculptor sculpt(*mesh);
    SculptHead(sculpt, outfit);
    SculptTorso(sculpt, outfit);
    for (const bool left : {true, false}) {
        SculptArm(sculpt, outfit, left);
        SculptLeg(sculpt, outfit, left);
    }
    for (const RigBone& bone : RigBones()) {
        mesh->BindPoses.push_back(glm::translate(Mat4(1), -RestPosition(bone.Name)));
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace Content::People
