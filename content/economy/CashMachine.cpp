/*
 * Assembles a cash machine from generated meshes, a collider, a spark emitter, a hidden cash
 * pick-up and two cards on the game screen, and wires them into one loot component. The machine's
 * geometry is in local space with its base at y = 0 and its front towards -z, and the sparks, the
 * cash and the final rotation all rely on that. A hit on the machine raises the status component's
 * event, which calls the loot component. The sparks, the cash and both cards start inactive.
 */
#include "content/economy/CashMachine.h"

#include "content/economy/PickUps.h"
#include "content/makers/MeshMaker.h"
#include "content/ui/GameScreen.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Layers.h"
#include "game/economy/pickups/ATMLoot.h"

namespace Content::Economy {

namespace {

using Makers::MeshMaker;
using namespace Interface::Widgets;
namespace Palette = Interface::Skin::Palette;

// Shared by the body mesh and the collider, so the two stay in step; the details on the front are
// placed by hand against a face at z = -0.35 and must be moved if the depth changes.
constexpr Vec3 Size{0.9f, 1.9f, 0.7f};  ///< Metres: width, height, depth.

std::shared_ptr<Mesh> MachineMesh() {
    MeshMaker machine;
    const Color body = Color::Hex(0x3d5a80), trim = Color::Hex(0xdfe7ef), dark = Color::Hex(0x1b2432);
    machine.BevelBox(Bounds::Around({0, Size.y / 2, 0}, Size), 0.04f, body);
    // The crown spans y from 1.89 to 2.01 and so sinks 1 cm into the body, leaving no gap at the
    // bevelled top.
    machine.Box(Bounds::Around({0, 1.95f, 0}, {0.95f, 0.12f, 0.75f}), trim);
    machine.Box(Bounds::Around({0, 1.3f, -0.36f}, {0.6f, 0.42f, 0.03f}), dark);   // the screen's bezel
    machine.Box(Bounds::Around({0, 0.98f, -0.4f}, {0.5f, 0.06f, 0.12f}), trim);   // the card slot's ledge
    machine.Box(Bounds::Around({0, 0.8f, -0.36f}, {0.42f, 0.05f, 0.04f}), dark);  // the cash slot
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The keys lie flat on the ledge, whose top is at 1.01, and each row comes 3 cm
            // further out towards the user.
            const Vec3 key(-0.1f + 0.1f * static_cast<float>(column), 1.02f, -0.4f - 0.03f * static_cast<float>(row));
            machine.Box(Bounds::Around(key, {0.07f, 0.02f, 0.025f}), Color::Hex(0xb8c4d0));
        }
    }
    return machine.Finish("CashMachine");
}

// A mesh of its own because it takes a different material from the body. The screen's front at z =
// -0.38 stands 5 mm before the bezel's, and the sign starts where the crown's front ends, so
// neither is hidden by the part behind it.
std::shared_ptr<Mesh> ScreenMesh() {
    MeshMaker screen;
    screen.Box(Bounds::Around({0, 1.3f, -0.375f}, {0.52f, 0.34f, 0.01f}), Color::Hex(0x48c6ff));
    screen.Box(Bounds::Around({0, 1.99f, -0.38f}, {0.7f, 0.14f, 0.01f}), Color::Hex(0x6be675));  // the lit sign
    return screen.Finish("CashMachineScreen");
}

std::shared_ptr<Material> Lit() {
    auto material = Material::Make(Colors::White, "CashMachineLit");
    // Despite the name, the material ignores the scene's lights and shows its colours at full
    // strength, so the screen and the arrow read as glowing at night too.
    material->Shade = Shading::Unlit;
    return material;
}

/// A glowing arrow that hangs over the machine until it is hit.
SceneObject& HitMark(SceneObject& machine) {
    SceneObject& mark = machine.AddChild("ShootATM");
    mark.GetTransform().SetLocalPosition({0, 2.6f, 0});
    MeshMaker arrow;
    // The radius shrinks to nothing at height 0, so the arrow points down. Its tip hangs at 2.6 m,
    // about 0.6 m above the crown.
    const Makers::Ring head[] = {{0.22f, 0.25f}, {0, 0}};
    const Makers::Ring shaft[] = {{0.08f, 0.55f}, {0.08f, 0.25f}};
    arrow.Lathe(Vec3(0), head, 12, Color::Hex(0xffc53d));
    arrow.Lathe(Vec3(0), shaft, 12, Color::Hex(0xffc53d));
    mark.Add<MeshRenderer>(arrow.Finish("CashMachineMark"), Lit());
    return mark;
}

SceneObject& Sparks(SceneObject& machine) {
    SceneObject& holder = machine.AddChild("DrillParticle");
    holder.GetTransform().SetLocalPosition({0, 0.8f, -0.42f});
    // Aims the cone out of the front at the height of the cash slot, about 22 degrees above level,
    // so the sparks rise a little before gravity takes them.
    holder.GetTransform().SetLocalRotation(LookRotation(Vec3(0, 0.4f, -1)));
    ParticleSystem& sparks = holder.Add<ParticleSystem>();
    // With lives of 0.2 to 0.5 seconds, 60 a second keeps about 21 sparks in the air.
    sparks.Rate = 60;
    sparks.Lifetime = {0.2f, 0.5f};
    sparks.Speed = {2, 4};
    sparks.Size = {0.03f, 0.06f};
    sparks.StartColor = Color::Hex(0xffd27a);
    sparks.GravityScale = 1;
    sparks.ConeAngle = 40;
    auto glow = Material::Make(Colors::White, "Sparks");
    glow->Blend = BlendMode::Additive;
    glow->Shade = Shading::Unlit;
    sparks.SharedMaterial = glow;
    holder.SetActive(false);
    return holder;
}

/// The bar at the top of the game screen while the drill works, and the hint once the cash is out.
void ScreenParts(Game::PickUps::ATMLoot& loot) {
    const Ref<SceneObject> hud = FindObject("UI/Canvas/Game/HUD");
    // Without the HUD the loot component's three screen references stay unset, so the game screen
    // has to exist before a machine is added if it is to show its progress.
    if (!hud) return;
    SceneObject& lane = Interface::MessageLane(*hud);
    // On a card, as a white text alone is lost against a pale wall or sky.
    Image& card = Element(lane, "Drilling", {0.5f, 1}, {}, {520, 96}).GetObject().Add<Image>();
    card.Sprite = Interface::Skin::Card();
    card.Kind = ImageKind::Sliced;
    card.SetColor(Palette::PanelFill);
    card.AcceptsPointers = false;
    SceneObject& drilling = card.GetObject();
    Label& caption = Text(drilling, "Label", "Drilling the cash machine", {0.5f, 1}, {0, -8}, {490, 40},
                          Interface::Skin::Size::SmallText, TextAlign::MiddleCenter, true);
    // On a narrow screen it takes two smaller lines rather than run past its card.
    caption.Wrap = true;
    caption.BestFit = true;
    caption.MinSize = 14;
    caption.MaxSize = Interface::Skin::Size::SmallText;
    // The margin goes on the label's parent, not the label itself. 15 is what a 490 wide text
    // leaves on each side of a 520 wide card.
    SpanAcross(*CanvasRect::Of(caption.GetObject().GetTransform().Parent()->GetObject()), 15);
    Image& track = Element(drilling, "Track", {0.5f, 0}, {0, 14}, {490, 26}).GetObject().Add<Image>();
    SpanAcross(*CanvasRect::Of(track.GetObject()), 15);
    track.Sprite = Interface::Skin::Pill(26);
    track.Kind = ImageKind::Sliced;
    track.SetColor(Palette::Track);
    track.AcceptsPointers = false;
    CanvasRect& fillRect = Element(track.GetObject(), "Fill", {0.5f, 0.5f}, {}, {482, 18});
    // The fill is 8 smaller than its track both ways, which leaves a rim of 4 all round; the same
    // 4 is kept here when the width changes.
    SpanAcross(fillRect, 4);
    Image& fill = fillRect.GetObject().Add<Image>();
    // This kind draws only the part given by the fill amount, so progress moves the bar without
    // resizing its rectangle.
    fill.Kind = ImageKind::Filled;
    fill.SetColor(Palette::Money);
    fill.AcceptsPointers = false;
    fill.SetFillAmount(0);
    drilling.SetActive(false);
    Image& hintCard = Element(lane, "CollectCash", {0.5f, 1}, {}, {620, 64}).GetObject().Add<Image>();
    hintCard.Sprite = Interface::Skin::Card();
    hintCard.Kind = ImageKind::Sliced;
    hintCard.SetColor(Palette::PanelFill);
    hintCard.AcceptsPointers = false;
    Label& hint = Text(hintCard.GetObject(), "Label", "The cash is out: take it", {0.5f, 0.5f}, {}, {590, 64},
                       Interface::Skin::Size::Text, TextAlign::MiddleCenter, true);
    SpanAcross(*CanvasRect::Of(hint.GetObject().GetTransform().Parent()->GetObject()), 15);
    hint.SetColor(Palette::Money);
    hint.BestFit = true;
    hint.MinSize = 20;
    hint.MaxSize = Interface::Skin::Size::Text;
    // Both cards are hidden here and handed to the loot component below, which holds the only
    // references this code keeps to them.
    hintCard.GetObject().SetActive(false);
    loot.drillingUI = drilling;
    loot.ImageSlider = fill;
    loot.collectCash = hintCard.GetObject();
}

}  // namespace

// The height of `facing` is dropped so the machine stands upright, which means it needs a
// horizontal part to give a direction. With `facing` along +x the machine's forward becomes -x,
// and its screen, on the local -z side, looks along +x.
void AddCashMachine(Vec3 position, Vec3 facing) {
    SceneObject& machine = SceneObject::Create("CashMachine");
    machine.SetLayer(Layer::SimpleStaticObject);
    // The screen is on the machine's -z side, so it looks along -z and the machine's forward points away.
    machine.GetTransform().SetPose(position, LookRotation(-Normalized(Vec3(facing.x, 0, facing.z))));
    BoxCollider& box = machine.Add<BoxCollider>();
    box.SetSize(Size);
    box.SetCenter({0, Size.y / 2, 0});
    machine.Add<MeshRenderer>(MachineMesh(), Material::Make(Colors::White, "CashMachine"));
    machine.AddChild("Screen").Add<MeshRenderer>(ScreenMesh(), Lit());

    Game::PickUps::ATMStatus& status = machine.Add<Game::PickUps::ATMStatus>();
    status.HitEffect = Game::HitEffectType::Sparks;
    status.MainCollider = box;
    Game::PickUps::ATMLoot& loot = machine.Add<Game::PickUps::ATMLoot>();
    loot.ShootATM = HitMark(machine);
    loot.DrillParticle = Sparks(machine);
    // Minus forward is the screen's side, so the cash lies 1.1 m from the machine's centre and
    // 0.75 m before its front. The pose must be set before this, as the position is worked out
    // from it.
    SceneObject& cash = Instantiate(MoneyPickupTemplate(), {.Parent = machine.GetTransform(),
                                                            .Position = machine.GetTransform().Position() -
                                                                        machine.GetTransform().Forward() * 1.1f});
    cash.SetActive(false);
    loot.AtmCash = cash;
    ScreenParts(loot);
    // The callback is tied to the loot component and reaches it through a reference; who made the
    // hit is ignored.
    status.OnHitEvent.Add(Callback<Ref<Game::HitEntity>>(
        Ref<Tracked>(loot), [machineLoot = Ref(loot)](const Ref<Game::HitEntity>&) { machineLoot->SHowSparks(); }));
}

}  // namespace Content::Economy
