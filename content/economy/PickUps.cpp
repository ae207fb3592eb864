/*
 * Builds the templates that pick-ups are made from, with their meshes put together from boxes,
 * lathed profiles and triangles. Each public function passes a name, a way to get the model, a
 * glow colour and, where needed, a set-up step to one shared builder. That builder puts the
 * trigger and the pick-up component on the root, and hangs the model and the glow below it as
 * separate children, so the model can turn and be scaled alone.
 */
#include "content/economy/PickUps.h"

#include "content/makers/MeshMaker.h"
#include "content/weapons/WeaponModels.h"
#include "engine/core/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/weapons/visuals/MaterialHelpers.h"

namespace Content::Economy {

namespace {

using Makers::MeshMaker;
using Makers::Ring;

constexpr float SpinHeight = 0.85f;  ///< Metres above the ground, about a walker's knee.
constexpr float TriggerRadius = 0.9f;
constexpr float WeaponModelScale = 1.8f;  ///< A weapon at its own size is lost on the sidewalk.

// One material, made on the first call and shared by the models of all kinds, so a change to it
// shows on all of them. It is white because the meshes built here bring their own colours.
std::shared_ptr<Material> Solid() {
    static const auto material = Material::Make(Colors::White, "PickUp");
    return material;
}

/// A light of its own, added over what lies behind, so the ring and the halo glow in daylight too.
std::shared_ptr<Material> GlowOf(Color color) {
    auto material = Material::Make(color, "PickUpGlow");
    material->Blend = BlendMode::Additive;
    material->Shade = Shading::Unlit;
    material->CastsShadows = false;
    material->ReceivesShadows = false;
    // The bands are open sheets with no thickness, so the inside of the column's far wall has to
    // be drawn too.
    material->DoubleSided = true;
    return material;
}

/// One band of a surface of revolution, from radius `r0` at height `y0` to `r1` at `y1`, without end caps. The
/// glow adds light, so a darker `shade` is a fainter glow.
void Band(MeshMaker& glow, float r0, float y0, float r1, float y1, float shade) {
    constexpr int segments = 24;
    const Color color(shade, shade, shade, 1);
    // Each of the 24 segments spans 15 degrees, and the last ends at a full turn, which closes the
    // band. Equal heights give a flat ring, and different ones a sloping wall.
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * Pi * static_cast<float>(i) / segments, a1 = 2 * Pi * static_cast<float>(i + 1) / segments;
        const Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        // Points outward along the middle of the segment, at 7.5 degrees for the first. Flat rings
        // get this sideways normal too, which does no harm as the glow is unlit.
        const Vec3 normal = Normalized(d0 + d1);
        glow.Quad(
            {d0 * r0 + Vec3(0, y0, 0), d1 * r0 + Vec3(0, y0, 0), d1 * r1 + Vec3(0, y1, 0), d0 * r1 + Vec3(0, y1, 0)},
            normal, color);
    }
}

/// A bright ring on the ground, soft at both edges, and a column of light that fades as it rises through the model.
std::shared_ptr<Mesh> GlowMesh(const std::string& name) {
    MeshMaker glow;
    // The three rings share their edges at 0.56 and 0.66, with the brightest in the middle, and
    // lie 0.02 up so that they don't flicker against the ground.
    Band(glow, 0.4f, 0.02f, 0.56f, 0.02f, 0.35f);
    Band(glow, 0.56f, 0.02f, 0.66f, 0.02f, 0.9f);
    Band(glow, 0.66f, 0.02f, 0.78f, 0.02f, 0.3f);
    const float shades[] = {0.28f, 0.16f, 0.08f, 0.03f};
    // Each step starts at the radius and height where the last one ended: 0.6 to 0.51 over the
    // first 0.4, down to 0.24 at a height of 1.6.
    for (int step = 0; step < 4; ++step) {
        const float y0 = 0.4f * static_cast<float>(step), y1 = y0 + 0.4f;
        Band(glow, 0.6f - 0.09f * static_cast<float>(step), y0, 0.6f - 0.09f * static_cast<float>(step + 1), y1,
             shades[step]);
    }
    return glow.Finish(name + "Glow");
}

/// The spinning model's mesh, centred on its own origin.
using ModelBuilder = void (*)(MeshMaker&);

void Banknotes(MeshMaker& model) {
    const Color note = Color::Hex(0x5fb860), dark = Color::Hex(0x2f7d3c), band = Color::Hex(0xf3d36b);
    // Layers are 0.06 thick and 0.065 apart, so a thin gap parts them, and each is shifted 0.02
    // sideways to look like a loose stack.
    for (int layer = 0; layer < 3; ++layer) {
        const float y = -0.09f + 0.065f * static_cast<float>(layer);
        model.BevelBox(Bounds::Around({0.02f * static_cast<float>(layer), y, 0}, {0.5f, 0.06f, 0.26f}), 0.01f,
                       layer == 1 ? dark : note);
    }
    // Slightly deeper and taller than the stack, 0.275 against 0.26 in depth, so the band shows on
    // the outside of the notes.
    model.Box(Bounds::Around({0, -0.02f, 0}, {0.09f, 0.22f, 0.275f}), band);
    const Ring coin[] = {{0.12f, -0.02f}, {0.12f, 0.02f}};
    // The rotation applies first and stands the coin on its edge; the move then carries it up and
    // to one side.
    model.Transform =
        glm::translate(Mat4(1), Vec3(0.16f, 0.12f, 0)) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
    model.Lathe(Vec3(0), coin, 14, band);
    // The transform stays on the maker, so without this reset parts added later would be turned
    // and moved as well.
    model.Transform = Mat4(1);
}

void FirstAidKit(MeshMaker& model) {
    const Color white = Color::Hex(0xf4f4f0), red = Color::Hex(0xe0383e);
    model.BevelBox(Bounds::Around({0, 0, 0}, {0.46f, 0.34f, 0.22f}), 0.03f, white);
    model.Box(Bounds::Around({0, 0.2f, 0}, {0.16f, 0.05f, 0.06f}), Color::Hex(0x6a6a70));
    // A cross on both faces, so one shows as the kit turns. The case ends at 0.11 and the bars
    // reach 0.121, which keeps them clear of its surface.
    for (const float side : {-0.115f, 0.115f}) {
        model.Box(Bounds::Around({0, 0, side}, {0.24f, 0.07f, 0.012f}), red);
        model.Box(Bounds::Around({0, 0, side}, {0.07f, 0.24f, 0.012f}), red);
    }
}

void EnergyCan(MeshMaker& model) {
    const Color body = Color::Hex(0x2ec4e8), cap = Color::Hex(0xdfe6ea), bolt = Color::Hex(0xffd23f);
    const Ring can[] = {{0.11f, -0.2f}, {0.13f, -0.17f}, {0.13f, 0.15f}, {0.1f, 0.2f}};
    model.Lathe(Vec3(0), can, 16, body);
    const Ring lid[] = {{0.1f, 0.2f}, {0.1f, 0.225f}};
    model.Lathe(Vec3(0), lid, 16, cap);
    // The bolt is two triangles that overlap around y = 0. They lie at z = -0.135, just outside
    // the can's radius of 0.13, or the body would hide them.
    const std::array<Vec3, 3> upper = {Vec3(0.04f, 0.12f, -0.135f), Vec3(-0.05f, -0.01f, -0.135f),
                                       Vec3(0.015f, -0.01f, -0.135f)};
    const std::array<Vec3, 3> lower = {Vec3(-0.015f, 0.01f, -0.135f), Vec3(0.05f, 0.01f, -0.135f),
                                       Vec3(-0.04f, -0.12f, -0.135f)};
    model.Triangle(upper, Vec3(0, 0, -1), bolt);
    model.Triangle(lower, Vec3(0, 0, -1), bolt);
}

void AmmoBox(MeshMaker& model) {
    const Color box = Color::Hex(0x5d6b3a), brass = Color::Hex(0xd9a441), tip = Color::Hex(0xb06a3b);
    model.BevelBox(Bounds::Around({0, -0.06f, 0}, {0.44f, 0.2f, 0.26f}), 0.015f, box);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Cartridges stand on the box's top, at -0.06 + 0.1 = 0.04, with columns at x = -0.15,
            // -0.05, 0.05 and 0.15 and rows at z = -0.05 and 0.05.
            const Vec3 base(-0.15f + 0.1f * static_cast<float>(column), 0.04f, -0.05f + 0.1f * static_cast<float>(row));
            const Ring shell[] = {{0.03f, 0}, {0.03f, 0.1f}};
            const Ring point[] = {{0.03f, 0.1f}, {0.004f, 0.16f}};
            model.Lathe(base, shell, 8, brass);
            model.Lathe(base, point, 8, tip);
        }
    }
}

/// The shared shape of every pick-up; `kind` is added before the parts, so a copy finds it first.
std::shared_ptr<Mesh> Built(const std::string& name, ModelBuilder build) {
    MeshMaker model;
    build(model);
    return model.Finish(name);
}

// The model comes as a function, so its mesh is asked for only when the template's builder runs.
// `setUp` may be empty; otherwise it gets the new component before the children exist, so it can't
// rely on `RotateCenter`.
template <class Kind>
SceneObject& PickUpTemplate(const std::string& name, const std::function<std::shared_ptr<Mesh>()>& model, Color glow,
                            const std::function<void(Kind&)>& setUp = nullptr, float modelScale = 1) {
    // Captures the arguments by reference, so it has to run before this call returns.
    return Template(name, [&](SceneObject& root) {
        root.SetLayer(Layer::CollisionSensor);
        SphereCollider& trigger = root.Add<SphereCollider>();
        trigger.SetTrigger(true);
        trigger.SetRadius(TriggerRadius);
        // Centred on the model, the sphere reaches from 0.85 - 0.9 = -0.05, just under the ground,
        // up to 1.75.
        trigger.SetCenter({0, SpinHeight, 0});
        Kind& pickUp = root.Add<Kind>();
        if (setUp) setUp(pickUp);

        SceneObject& spin = root.AddChild("Spin");
        spin.GetTransform().SetLocalPosition({0, SpinHeight, 0});
        // The scale sits on this child alone, so an enlarged weapon keeps the same trigger and
        // glow as other pick-ups.
        spin.GetTransform().SetLocalScale(Vec3(modelScale));
        spin.Add<MeshRenderer>(model(), Solid());
        // Fades in each time it appears, as it respawns or drops from the dead, rather than popping up.
        spin.Add<Game::MaterialAlphaControl>();
        pickUp.RotateCenter = spin.GetTransform();

        // A child of the root, not of the spinning part, so the ring stays on the ground and keeps
        // its size.
        SceneObject& halo = root.AddChild("Glow");
        halo.Add<MeshRenderer>(GlowMesh(name), GlowOf(glow));
    });
}

}  // namespace

const SceneObject& MoneyPickupTemplate() {
    return PickUpTemplate<PickUps::MoneyPickup>(
        "MoneyPickup", [] { return Built("MoneyPickup", Banknotes); }, Color(0.35f, 0.9f, 0.4f, 0.55f));
}

// The size goes into both the name and the component, which keeps the templates of different sizes
// apart; their model and glow are the same.
const SceneObject& HealthPickupTemplate(PickUps::HealthPackType size) {
    return PickUpTemplate<PickUps::HealthPickup>(
        "HealthPickup" + NameOf(size), [] { return Built("HealthPickup", FirstAidKit); }, Color(1, 0.3f, 0.35f, 0.55f),
        [=](PickUps::HealthPickup& pack) { pack.HealthPackType = size; });
}

const SceneObject& EnergyPickupTemplate() {
    return PickUpTemplate<PickUps::EnergyPickup>(
        "EnergyPickup", [] { return Built("EnergyPickup", EnergyCan); }, Color(0.3f, 0.8f, 1, 0.55f));
}

// As with the first-aid kits, the ammunition type changes the name and the component, not the
// look.
const SceneObject& BulletsPickupTemplate(Game::Weapons::AmmoTypes ammo) {
    return PickUpTemplate<PickUps::BulletsPickup>(
        "BulletsPickup" + NameOf(ammo), [] { return Built("BulletsPickup", AmmoBox); }, Color(1, 0.8f, 0.35f, 0.55f),
        [=](PickUps::BulletsPickup& bullets) { bullets.BulletType = ammo; });
}

// The name holds the item ID but not the model, as in "WeaponPickup103", so keep to one model for
// each ID. The mesh is the weapon's own, not one built here.
const SceneObject& WeaponPickupTemplate(int itemId, Weapons::Model model) {
    return PickUpTemplate<PickUps::WeaponPickup>(
        "WeaponPickup" + std::to_string(itemId), [=] { return Weapons::ModelOf(model).Mesh; },
        Color(1, 0.55f, 0.2f, 0.55f), [=](PickUps::WeaponPickup& weapon) { weapon.GameItemWeaponId = itemId; },
        WeaponModelScale);
}

}  // namespace Content::Economy
