/*
 * Models the weapons out of boxes, lathed bars and a few loose triangles, and paints an icon of
 * each with a small software rasteriser. ModelOf is the way in: it keeps one slot for each model
 * and calls Make the first time that slot is asked for. Make picks the builder, then passes the
 * finished meshes to DrawIcon, which projects their triangles, shades them and has Fill write them
 * into a Canvas with a depth test. The icon therefore has to come after the meshes, including any
 * spinning part.
 */
#include "content/weapons/WeaponModels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/makers/MeshMaker.h"
#include "engine/render/Texture.h"

namespace Content::Weapons {
namespace {

using Makers::MeshMaker;

namespace Tone {
constexpr Color Steel = Color::Hex(0x3a3f47);
constexpr Color DarkSteel = Color::Hex(0x23262b);
constexpr Color Bright = Color::Hex(0x9aa3ad);
constexpr Color Polymer = Color::Hex(0x2b2d30);
constexpr Color Wood = Color::Hex(0x8a5a34);
constexpr Color LightWood = Color::Hex(0xc99a63);
constexpr Color Tape = Color::Hex(0x1d1d1f);
constexpr Color Energy = Color::Hex(0x42e8ff);
constexpr Color Shell = Color::Hex(0xe8ecf1);
constexpr Color Accent = Color::Hex(0xff7a2f);
}  // namespace Tone

// Lets a box be written as two braced corners; each component of `min` should not exceed that of
// `max`.
Bounds Span(Vec3 min, Vec3 max) {
    return {min, max};
}

/// A round bar along z from `from` to `to`, `segments` facets round.
void Barrel(MeshMaker& maker, Vec3 centre, float radius, float from, float to, Color color, int segments = 8) {
    // The caller's transform is put back at the end, so boxes added after a barrel are not turned
    // with it.
    const Mat4 saved = maker.Transform;
    // Read from right to left: the quarter turn lays the lathe's y axis along z, then the bar
    // moves to `centre`. Any z in `centre` is thus added to `from` and `to`; the callers here pass
    // 0 and give the ends directly.
    maker.Transform =
        saved * glm::translate(Mat4(1), centre) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
    const Makers::Ring outline[] = {{radius, from}, {radius, to}};
    maker.Lathe(Vec3(0), outline, segments, color);
    maker.Transform = saved;
}

// Slide and frame overlap between 0.02 and 0.025 in height, so no slit shows between them. The
// muzzle sits at 0.04, halfway up the slide, and 0.01 in front of its end at 0.17; a longer slide
// needs the muzzle moved with it.
WeaponModel Pistol() {
    MeshMaker m;
    m.BevelBox(Span({-0.016f, 0.02f, -0.04f}, {0.016f, 0.06f, 0.17f}), 0.006f, Tone::Steel);        // slide
    m.BevelBox(Span({-0.017f, -0.005f, -0.035f}, {0.017f, 0.025f, 0.15f}), 0.005f, Tone::Polymer);  // frame
    m.BevelBox(Span({-0.015f, -0.11f, -0.04f}, {0.015f, 0.0f, 0.0f}), 0.006f, Tone::Polymer);       // grip
    m.Box(Span({-0.004f, 0.06f, 0.15f}, {0.004f, 0.068f, 0.16f}), Tone::Bright);                    // sight
    m.Box(Span({-0.008f, -0.03f, 0.01f}, {0.008f, -0.005f, 0.05f}), Tone::DarkSteel);               // guard
    return {m.Finish("Pistol"), {0, 0.04f, 0.18f}, {0, -0.02f, 0.02f}};
}

// The barrel begins at 0.5, where the handguard ends, and stops at 0.72; the muzzle point lies
// just beyond at 0.73 and at the barrel's own height of 0.03. The fore grip at 0.4 is the middle
// of the handguard.
WeaponModel Rifle() {
    MeshMaker m;
    m.BevelBox(Span({-0.025f, -0.01f, -0.1f}, {0.025f, 0.06f, 0.3f}), 0.008f, Tone::Steel);        // receiver
    m.BevelBox(Span({-0.022f, -0.03f, -0.42f}, {0.022f, 0.05f, -0.1f}), 0.01f, Tone::Wood);        // stock
    m.BevelBox(Span({-0.02f, -0.13f, -0.06f}, {0.02f, -0.01f, -0.01f}), 0.006f, Tone::Wood);       // grip
    m.BevelBox(Span({-0.018f, -0.16f, 0.06f}, {0.018f, -0.01f, 0.13f}), 0.006f, Tone::DarkSteel);  // magazine
    m.BevelBox(Span({-0.024f, -0.01f, 0.3f}, {0.024f, 0.05f, 0.5f}), 0.008f, Tone::Wood);          // handguard
    Barrel(m, {0, 0.03f, 0}, 0.01f, 0.5f, 0.72f, Tone::DarkSteel);
    m.Box(Span({-0.005f, 0.06f, 0.66f}, {0.005f, 0.09f, 0.68f}), Tone::DarkSteel);  // front sight
    return {m.Finish("Rifle"), {0, 0.03f, 0.73f}, {0, -0.02f, 0.4f}};
}

// Two bars lie one above the other, and the muzzle belongs to the upper one: height 0.025, just
// past its end at 0.7. The fore grip is set at the middle of the pump's length.
WeaponModel Shotgun() {
    MeshMaker m;
    m.BevelBox(Span({-0.026f, -0.02f, -0.08f}, {0.026f, 0.05f, 0.18f}), 0.008f, Tone::DarkSteel);
    m.BevelBox(Span({-0.024f, -0.06f, -0.45f}, {0.024f, 0.04f, -0.08f}), 0.012f, Tone::LightWood);
    m.BevelBox(Span({-0.028f, -0.05f, 0.25f}, {0.028f, 0.0f, 0.45f}), 0.01f, Tone::LightWood);  // pump
    Barrel(m, {0, 0.025f, 0}, 0.014f, 0.18f, 0.7f, Tone::Steel);
    Barrel(m, {0, -0.012f, 0}, 0.011f, 0.18f, 0.62f, Tone::DarkSteel);  // magazine tube
    return {m.Finish("Shotgun"), {0, 0.025f, 0.71f}, {0, -0.03f, 0.35f}};
}

WeaponModel Minigun() {
    MeshMaker m;
    m.BevelBox(Span({-0.07f, -0.07f, -0.25f}, {0.07f, 0.08f, 0.12f}), 0.02f, Tone::Steel);     // body
    m.BevelBox(Span({-0.02f, 0.08f, -0.15f}, {0.02f, 0.14f, 0.05f}), 0.01f, Tone::DarkSteel);  // carry handle
    m.BevelBox(Span({-0.05f, -0.2f, -0.1f}, {0.05f, -0.07f, 0.05f}), 0.015f, Tone::Accent);    // ammunition box
    // The barrels go into a mesh of their own so that they can turn while the body stays still.
    // They are placed round the z axis itself, since any offset would make them wobble as they
    // spin.
    MeshMaker barrels;
    for (int i = 0; i < 6; ++i) {
        // Six barrels 60 degrees apart on a circle of 0.035 have their centres 0.035 from each
        // other; with a radius of 0.011 that leaves a gap of 0.013 between neighbours.
        const float a = glm::radians(60.0f * static_cast<float>(i));
        Barrel(barrels, {0.035f * std::cos(a), 0.035f * std::sin(a), 0}, 0.011f, 0.12f, 0.75f, Tone::DarkSteel, 6);
    }
    // The clamp's radius of 0.06 encloses the ring of barrels, which reaches out to 0.035 + 0.011
    // = 0.046.
    Barrel(barrels, Vec3(0), 0.06f, 0.6f, 0.66f, Tone::Steel, 10);  // barrel clamp
    WeaponModel model{m.Finish("Minigun"), {0, 0, 0.77f}, {0, 0.11f, -0.05f}};
    // Set by name because Icon stands before it in the struct, and Make fills the icon later.
    model.Spinning = barrels.Finish("MinigunBarrels");
    return model;
}

WeaponModel EnergyGun() {
    MeshMaker m;
    m.BevelBox(Span({-0.03f, -0.01f, -0.12f}, {0.03f, 0.07f, 0.22f}), 0.02f, Tone::Shell);
    m.BevelBox(Span({-0.02f, -0.12f, -0.07f}, {0.02f, 0.0f, -0.02f}), 0.008f, Tone::Polymer);
    Barrel(m, {0, 0.03f, 0}, 0.022f, 0.22f, 0.42f, Tone::Shell, 10);
    // The glowing rings are 0.004 wider than the barrel they sit on; at an equal radius the two
    // surfaces would coincide.
    Barrel(m, {0, 0.03f, 0}, 0.026f, 0.28f, 0.31f, Tone::Energy, 10);
    Barrel(m, {0, 0.03f, 0}, 0.026f, 0.35f, 0.38f, Tone::Energy, 10);
    // Slightly wider than the body, 0.032 against 0.03, so the strip shows 0.002 proud on both
    // sides.
    m.Box(Span({-0.032f, 0.02f, -0.08f}, {0.032f, 0.04f, 0.16f}), Tone::Energy);
    return {m.Finish("EnergyGun"), {0, 0.03f, 0.43f}, {0, -0.01f, 0.25f}};
}

/// A shoulder tube with a grip, a sight and a warhead in its mouth.
WeaponModel RocketLauncher() {
    MeshMaker m;
    Barrel(m, {0, 0.05f, 0}, 0.055f, -0.55f, 0.55f, Tone::Steel, 12);
    Barrel(m, {0, 0.05f, 0}, 0.065f, 0.45f, 0.58f, Tone::DarkSteel, 12);                      // muzzle ring
    Barrel(m, {0, 0.05f, 0}, 0.07f, -0.62f, -0.5f, Tone::DarkSteel, 12);                      // venturi
    Barrel(m, {0, 0.05f, 0}, 0.04f, 0.58f, 0.66f, Tone::Accent, 10);                          // warhead
    m.BevelBox(Span({-0.02f, -0.15f, -0.02f}, {0.02f, 0.0f, 0.04f}), 0.008f, Tone::Polymer);  // grip
    m.BevelBox(Span({-0.02f, -0.12f, 0.2f}, {0.02f, 0.0f, 0.25f}), 0.008f, Tone::Polymer);    // fore grip
    // The sight is on the negative x side, the one that faces the viewer in the icon, and starts
    // at 0.1 to sink into the tube, whose top is at 0.105.
    m.BevelBox(Span({-0.05f, 0.1f, 0.0f}, {-0.02f, 0.15f, 0.12f}), 0.008f, Tone::DarkSteel);  // sight
    return {m.Finish("RocketLauncher"), {0, 0.05f, 0.7f}, {0, -0.06f, 0.22f}};
}

WeaponModel Bat() {
    MeshMaker m;
    const Makers::Ring outline[] = {{0.018f, -0.08f}, {0.016f, 0.15f}, {0.022f, 0.35f},
                                    {0.035f, 0.62f},  {0.036f, 0.74f}, {0.03f, 0.77f}};
    const Mat4 turn = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
    // This one turn serves the wood, the tape and the knob, so each outline can be read as radius
    // and distance along the bat.
    m.Transform = turn;
    m.Lathe(Vec3(0), outline, 10, Tone::LightWood);
    // The tape's radius of 0.02 has to exceed that of the wood beneath, which runs from 0.018 down
    // to about 0.016.
    const Makers::Ring grip[] = {{0.02f, -0.07f}, {0.02f, 0.12f}};
    m.Lathe(Vec3(0), grip, 10, Tone::Tape);
    const Makers::Ring knob[] = {{0.028f, -0.1f}, {0.028f, -0.08f}};
    m.Lathe(Vec3(0), knob, 10, Tone::Tape);
    return {m.Finish("Bat"), {0, 0, 0.7f}, {0, 0, 0.12f}};
}

WeaponModel Machete() {
    MeshMaker m;
    m.BevelBox(Span({-0.014f, -0.02f, -0.1f}, {0.014f, 0.02f, 0.04f}), 0.008f, Tone::Wood);  // handle
    m.Box(Span({-0.02f, -0.03f, 0.04f}, {0.02f, 0.03f, 0.055f}), Tone::DarkSteel);           // guard
    // The outline is in x and z, and the extrusion runs over y, giving a blade 0.006 thick and
    // 0.055 deep.
    m.Extrude(std::array<Vec2, 4>{Vec2(-0.003f, 0.055f), Vec2(0.003f, 0.055f), Vec2(0.003f, 0.5f), Vec2(-0.003f, 0.5f)},
              -0.025f, 0.03f, Tone::Bright);
    // The point is a triangle in the plane x = 0, pushed out by 0.003 to each side so that it
    // lines up with the blade's two faces. Its upper edge carries on the blade's edge at y = 0.03
    // as far as z = 0.56.
    const Vec3 tip[] = {{0, 0.03f, 0.5f}, {0, -0.025f, 0.5f}, {0, 0.03f, 0.56f}};
    for (const Vec3& normal : {Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        m.Triangle({tip[0] + normal * 0.003f, tip[1] + normal * 0.003f, tip[2] + normal * 0.003f}, normal,
                   Tone::Bright);
    }
    return {m.Finish("Machete"), {0, 0, 0.5f}, {0, 0, 0}};
}

/// The fists' icon has no model: a clenched fist drawn from a few blocks.
WeaponModel Fists() {
    MeshMaker m;
    constexpr Color skin = Color::Hex(0xd9a06f);
    m.BevelBox(Span({-0.04f, -0.05f, -0.05f}, {0.04f, 0.04f, 0.05f}), 0.02f, skin);
    for (int i = 0; i < 4; ++i) {
        // Fingers are 0.02 tall at a pitch of 0.022, so they begin at -0.045, -0.023, -0.001 and
        // 0.021 with a groove of 0.002 between them.
        const float y = -0.045f + 0.022f * static_cast<float>(i);
        m.BevelBox(Span({-0.04f, y, 0.04f}, {0.04f, y + 0.02f, 0.075f}), 0.008f, skin);
    }
    m.BevelBox(Span({-0.04f, -0.07f, -0.03f}, {0.04f, -0.04f, 0.04f}), 0.012f, skin);  // thumb
    WeaponModel fists{m.Finish("Fist"), {}, {}};
    return fists;
}

// Each enumerator needs a case here that fills Mesh, because the icon step below reads it without
// a check.
WeaponModel Make(Model model) {
    WeaponModel made;
    switch (model) {
        case Model::Fists: made = Fists(); break;
        case Model::Bat: made = Bat(); break;
        case Model::Machete: made = Machete(); break;
        case Model::Pistol: made = Pistol(); break;
        case Model::Rifle: made = Rifle(); break;
        case Model::Shotgun: made = Shotgun(); break;
        case Model::Minigun: made = Minigun(); break;
        case Model::EnergyGun: made = EnergyGun(); break;
        case Model::RocketLauncher: made = RocketLauncher(); break;
    }
    std::vector<const Engine::Mesh*> drawn{made.Mesh.get()};
    // Spinning barrels are a separate mesh, so the icon would show the minigun without them if
    // they were not added to the list.
    if (made.Spinning) drawn.push_back(made.Spinning.get());
    made.Icon = DrawIcon(drawn, 128);
    return made;
}

// ---- Icons

struct Canvas {
    // Width and height in pixels; the picture is square, and pixel (x, y) is at index y * Size + x
    // in Depth and four times that in Rgba.
    int Size;
    // Larger is nearer. It starts far below any model's depth, so the first triangle over a pixel
    // is accepted.
    std::vector<float> Depth;
    std::vector<std::uint8_t> Rgba;
};

/// Fills one triangle of screen points (x right, y up, z towards the viewer) with a flat colour, nearest on top.
void Fill(Canvas& canvas, const std::array<Vec3, 3>& p, Color color) {
    const int size = canvas.Size;
    const float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    // Twice the signed area. Dividing by it, sign included, makes the weights come out positive
    // inside for either winding, so triangles are filled whichever way they face.
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    // A triangle seen edge-on covers nothing, and its area would be a division by about zero
    // below.
    if (std::abs(area) < 1e-9f) return;
    for (int y = std::max(0, int(minY)); y <= std::min(size - 1, int(maxY)); ++y) {
        for (int x = std::max(0, int(minX)); x <= std::min(size - 1, int(maxX)); ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // Weights of the three corners at the pixel's centre. For corners (0,0), (4,0), (0,4)
            // the area is 16, and pixel (0,0) with centre (0.5, 0.5) gets 0.75, 0.125 and 0.125:
            // all positive, so it is inside.
            const float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
            const float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float z = w0 * p[0].z + w1 * p[1].z + w2 * p[2].z;
            const std::size_t at = std::size_t(y) * size + x;
            if (z <= canvas.Depth[at]) continue;
            canvas.Depth[at] = z;
            const std::array<float, 4> channels{color.R, color.G, color.B, 1};
            // Clamping comes first because strong light can lift a channel above 1, which would
            // not fit a byte; adding 0.5 rounds, so 0.5 becomes 128. Alpha is written as 255,
            // which the rim pass relies on to tell drawn pixels from empty ones.
            for (int c = 0; c < 4; ++c) canvas.Rgba[at * 4 + c] = std::uint8_t(Clamp01(channels[c]) * 255 + 0.5f);
        }
    }
}

}  // namespace

// The list must not be empty and its first mesh needs a vertex, as that vertex seeds the bounds.
// The meshes must also have some extent in y or z, because the scale divides by the larger of the
// two.
std::shared_ptr<const Sprite> DrawIcon(const std::vector<const Engine::Mesh*>& meshes, int pixels) {
    // Seen from the left: screen x is the model's +z, screen y its +y, and nearer is lower x.
    Bounds box{meshes.front()->Positions.front(), meshes.front()->Positions.front()};
    for (const Engine::Mesh* mesh : meshes) {
        for (const Vec3& p : mesh->Positions) {
            box.Min = glm::min(box.Min, p);
            box.Max = glm::max(box.Max, p);
        }
    }
    const Vec3 size = box.Max - box.Min;
    // The longer side fills 86% of the picture: at 128 pixels that is about 110, leaving some 9 on
    // either end. A rifle 1.14 long and 0.25 high is then drawn about 24 pixels tall. One scale
    // for both axes keeps the proportions.
    const float scale = float(pixels) * 0.86f / std::max(size.z, size.y);
    const Vec2 centre((box.Min.z + box.Max.z) / 2, (box.Min.y + box.Max.y) / 2);
    const auto toScreen = [&](Vec3 p) {
        return Vec3((p.z - centre.x) * scale + float(pixels) / 2, (p.y - centre.y) * scale + float(pixels) / 2, -p.x);
    };
    Canvas canvas{pixels, std::vector<float>(std::size_t(pixels) * pixels, -1e9f),
                  std::vector<std::uint8_t>(std::size_t(pixels) * pixels * 4, 0)};
    // Points from the model to the light: towards the viewer, up, and a little to the muzzle end.
    const Vec3 light = Normalized(Vec3(-0.6f, 0.7f, 0.4f));
    for (const Engine::Mesh* drawn : meshes) {
        const Engine::Mesh& mesh = *drawn;
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const std::uint32_t a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
            // The first corner's normal and colour stand for the whole triangle, which gives flat
            // facets. A mesh without normals is lit as if facing up, and one without colours is
            // white.
            const Vec3 normal = mesh.Normals.empty() ? Vec3(0, 1, 0) : mesh.Normals[a];
            // Faces turned from the light keep 0.45; a face straight towards the viewer has a dot
            // product of about 0.6 and gets about 0.84.
            const float lit = 0.45f + 0.65f * std::max(0.0f, Dot(normal, light));
            const Color base = mesh.Colors.empty() ? Colors::White : mesh.Colors[a];
            const Color shaded = base.Shaded(lit).WithAlpha(1);
            Fill(canvas, {toScreen(mesh.Positions[a]), toScreen(mesh.Positions[b]), toScreen(mesh.Positions[c])},
                 shaded);
        }
    }
    // A light rim round the silhouette keeps dark guns readable over the translucent buttons.
    std::vector<std::uint8_t> rimmed = canvas.Rgba;
    // The outermost pixels are skipped so that the four neighbours are inside the buffer.
    for (int y = 1; y + 1 < pixels; ++y) {
        for (int x = 1; x + 1 < pixels; ++x) {
            const std::size_t at = std::size_t(y) * pixels + x;
            if (canvas.Rgba[at * 4 + 3] != 0) continue;
            const bool edge = canvas.Rgba[(at - 1) * 4 + 3] || canvas.Rgba[(at + 1) * 4 + 3] ||
                              canvas.Rgba[(at - pixels) * 4 + 3] || canvas.Rgba[(at + pixels) * 4 + 3];
            if (!edge) continue;
            for (int c = 0; c < 3; ++c) rimmed[at * 4 + c] = 235;
            rimmed[at * 4 + 3] = 200;
        }
    }
    return Sprite::Of(Texture::FromPixels(pixels, pixels, std::move(rimmed)));
}

const WeaponModel& ModelOf(Model model) {
    // Sized from the last enumerator, so RocketLauncher has to stay last or this bound must change
    // with it. The slots hold pointers, and a model once made stays put, so references handed out
    // remain valid.
    static std::array<std::unique_ptr<WeaponModel>, static_cast<std::size_t>(Model::RocketLauncher) + 1> made;
    // A value outside the enumeration makes `at` throw instead of reading past the array.
    std::unique_ptr<WeaponModel>& slot = made.at(static_cast<std::size_t>(model));
    if (!slot) slot = std::make_unique<WeaponModel>(Make(model));
    return *slot;
}

}  // namespace Content::Weapons
