/*
 * Builds the camera kit's demo scenes, which share one paved square, shop stand and camera rig and
 * differ in the demo that runs on them. RegisterCameraKit ties each scene name to a mode, and
 * Build takes that mode when the scene is made. Build sets up light, square and stand, then the
 * character, then the rig that needs the character, and last the demo. The scenery is gathered in
 * mesh makers and drawn as a few merged meshes, while its colliders are separate objects without a
 * mesh.
 */
#include "content/scenes/CameraKit.h"

#include <utility>

#include "content/camera/CameraRig.h"
#include "content/city/CityLook.h"
#include "content/makers/MeshMaker.h"
#include "content/makers/Props.h"
#include "content/people/Hero.h"
#include "content/scenes/CameraKitZombies.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/camera/demo/DemoMain.h"
#include "game/camera/demo/DummyDemo.h"
#include "game/camera/demo/DummyPlayer.h"
#include "game/camera/demo/HelpScreen.h"
#include "game/camera/demo/MultiplayerDemo.h"
#include "game/camera/input/presets/RPGInput.h"
#include "game/camera/input/touch/MobileResources.h"
#include "game/core/Layers.h"
#include "game/core/camera/CursorLocking.h"

namespace Content::Scenes {

namespace {

using Makers::MeshMaker;
using Makers::PropMakers;
namespace Props = Makers::Props;
namespace Palette = City::Palette;

constexpr float PlazaSize = 60;  ///< Metres along each side of the paved square.

void Daylight() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    Engine::Light& light = sun.Add<Engine::Light>();
    light.Color = Color::Hex(0xfff0d6);
    light.Intensity = 0.95f;
    light.ShadowStrength = 0.6f;
    Engine::Environment& environment = World::Get<Engine::RenderSystem>().Environment;
    // The environment belongs to the render system, not to this scene, so it is put back to its
    // defaults before the scene's own values go in.
    environment = {};
    environment.FogStart = 60;
    environment.FogEnd = 220;
    // Has to follow the reset, since it copies the fog colour that the reset leaves; the sky's
    // lower part then matches the fog at the square's far edge.
    environment.SkyGround = environment.FogColor;
}

/// A paved square with a lawn in one corner and a kerbed edge, on a collider of the ground layer.
void Ground(MeshMaker& plain) {
    const float half = PlazaSize / 2;
    plain.Box({{-half, -0.3f, -half}, {half, 0, half}}, Palette::Pavement);
    plain.Box({{-half, 0, half - 1}, {half, 0.15f, half}}, Palette::Kerb);
    // The lawn runs from -28 to -8 both ways. At 0.04 high it covers the paving grid, whose lines
    // are only 0.01 high.
    plain.Box({{-half + 2, 0, -half + 2}, {-8, 0.04f, -8}}, Palette::Grass);
    // A pale paving grid makes movement readable from above.
    for (float x = -half + 5; x < half; x += 5)
        plain.Box({{x - 0.06f, 0, -half}, {x + 0.06f, 0.01f, half}}, Palette::Kerb);
    // The lines of both directions have the same height and colour, so it does not show which one
    // is drawn where they cross.
    for (float z = -half + 5; z < half; z += 5)
        plain.Box({{-half, 0, z - 0.06f}, {half, 0.01f, z + 0.06f}}, Palette::Kerb);
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layer::Terrain);
    // Half the box's height of 1 below zero, which brings its top to y = 0, level with the
    // pavement. Kerb, lawn and grid are drawn only and do not raise it.
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>().SetSize({PlazaSize, 1, PlazaSize});
}

// A box collider with nothing to draw, standing in for scenery whose shape is part of a merged
// mesh. `centre` is the middle of the box, so something on the ground needs half its height as y.
// Whoever moves the drawn scenery has to move its block as well.
void Block(std::string name, Vec3 centre, Vec3 size) {
    SceneObject& block = SceneObject::Create(std::move(name));
    block.SetLayer(Layer::SimpleStaticObject);
    block.GetTransform().SetPosition(centre);
    block.Add<BoxCollider>().SetSize(size);
}

/// Benches round the square, lamps at its corners, trees on the lawn, a stack of containers and a signpost.
void Furniture(const PropMakers& makers) {
    for (int i = 0; i < 4; ++i) {
        // Gives x = -12, -4, 4 and 12; the row at z = 14 is turned half round from the one at -14.
        const float x = -12.0f + 8.0f * float(i);
        Props::Bench(makers, Props::Place({x, 0, -14}, 0));
        Props::Bench(makers, Props::Place({x, 0, 14}, 180));
    }
    for (const Vec2& corner : {Vec2(-20, -20), Vec2(20, -20), Vec2(-20, 20), Vec2(20, 20)}) {
        Props::Lamp(makers, Props::Place({corner.x, 0, corner.y}, 45));
    }
    // x goes through -24, -20.5 and -17 and begins again while z climbs by 4, so the trees stand
    // staggered; the last is at z = -8, on the lawn's edge.
    for (int i = 0; i < 5; ++i) {
        Props::Tree(makers, Props::Place({-24.0f + 3.5f * float(i % 3), 0, -24.0f + 4.0f * float(i)}, 30.0f * float(i)),
                    5.5f + float(i % 2), i);
    }
    Props::Container(makers, Props::Place({-14, 0, 22}, 0), Palette::Containers[1]);
    Props::Container(makers, Props::Place({-14, 2.6f, 22}, 0), Palette::Containers[2]);
    Props::Container(makers, Props::Place({0, 0, 22}, 0), Palette::Containers[0]);
    // One box for both stacked containers: 2 x 2.6 = 5.2 high, centred at 2.6 so that it rests on
    // the ground.
    Block("Containers", {-14, 2.6f, 22}, {12, 5.2f, 2.5f});
    Block("Container", {0, 1.3f, 22}, {12, 2.6f, 2.5f});
    Props::Sign(makers, Props::Place({12, 0, -6}, -30), Color::Hex(0x2e86ab), Colors::White);
}

/// A stand with an item on show, the shop mode's subject: a crate on a pedestal under an awning.
Transform& ShopStand() {
    const City::CityLook look = City::CityLook::Make();
    MeshMaker plain;
    const Vec3 at = ShowcasePosition;
    plain.BevelBox({{at.x - 0.8f, 0, at.z - 0.8f}, {at.x + 0.8f, 0.7f, at.z + 0.8f}}, 0.05f, Palette::Walls[7]);
    plain.Box({{at.x - 1.4f, 2.6f, at.z - 1.4f}, {at.x + 1.4f, 2.75f, at.z + 1.4f}}, Palette::Awnings[0]);
    for (const Vec2& post : {Vec2(-1.3f, -1.3f), Vec2(1.3f, -1.3f), Vec2(-1.3f, 1.3f), Vec2(1.3f, 1.3f)}) {
        plain.Box(
            {{at.x + post.x - 0.05f, 0, at.z + post.y - 0.05f}, {at.x + post.x + 0.05f, 2.6f, at.z + post.y + 0.05f}},
            Palette::Metal);
    }
    // The same 1.6 by 0.7 by 1.6 as the drawn pedestal; its centre at 0.35 puts its foot at zero.
    Block("Pedestal", {at.x, 0.35f, at.z}, {1.6f, 0.7f, 1.6f});
    SceneObject::Create("ShopStandMesh").Add<MeshRenderer>(plain.Finish("ShopStand"), look.Plain);
    // The item stands at its stand's origin, so that the shop's finder, two metres along the stand's -x, is beside it;
    // its label faces that way.
    SceneObject& stand = SceneObject::Create("ShopStand");
    stand.GetTransform().SetPosition({at.x, 0, at.z});
    SceneObject& item = stand.AddChild("ShowcaseItem", {0, at.y, 0}, AngleAxis(-90, Axis::Up));
    MeshMaker crate;
    crate.BevelBox(Bounds::Around(Vec3(0), Vec3(0.7f)), 0.06f, Palette::Crane);
    // The crate is built round its own origin and reaches z = 0.35, so a label 0.02 thick centred
    // at 0.36 lies on its front face.
    crate.Box(Bounds::Around(Vec3(0, 0, 0.36f), {0.5f, 0.12f, 0.02f}), Palette::Awnings[1]);
    item.Add<MeshRenderer>(crate.Finish("ShowcaseCrate"), look.Plain);
    return item.GetTransform();
}

void Plaza() {
    const City::CityLook look = City::CityLook::Make();
    MeshMaker plain, glow;
    Ground(plain);
    // Both makers must have everything in them before they are finished below: plain surfaces go
    // in one mesh and glowing ones in another, because each has its own material.
    Furniture({plain, glow});
    SceneObject& plaza = SceneObject::Create("Plaza");
    plaza.Add<MeshRenderer>(plain.Finish("Plaza"), look.Plain);
    plaza.AddChild("Lights").Add<MeshRenderer>(glow.Finish("PlazaLights"), look.Glow);
}

/// The placeholder character: the hero's look without his motor, walked by `DummyPlayer`.
Transform& Dummy(std::string name = "DummyPlayer", Color shirt = Color::Hex(0x2e86ab)) {
    SceneObject& dummy = SceneObject::Create(std::move(name));
    dummy.SetLayer(Layer::Character);
    People::DressModel(dummy.AddChild("Model"), {.Shirt = shirt, .Trousers = Color::Hex(0x264653)});
    CapsuleCollider& body = dummy.Add<CapsuleCollider>();
    // Half the height of 2, so the capsule spans 0 to 2 and the object's origin is at the feet.
    body.SetCenter({0, 1, 0});
    body.SetHeight(2);
    body.SetRadius(0.35f);
    dummy.Add<DummyPlayer>();
    return dummy.GetTransform();
}

/// A disc with a soft rim, white, for tinting: the stick's ring and knob and the round buttons.
std::shared_ptr<Texture> Disc(int size, float inner, float alpha) {
    std::vector<std::uint8_t> pixels(std::size_t(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's middle from the disc's centre, scaled so that 1 is the edge
            // of the image; the corners lie beyond 1 and come out clear.
            const float r = Length(Vec2(float(x) + 0.5f, float(y) + 0.5f) / float(size) * 2.0f - 1.0f);
            const float rim = Clamp01((1 - r) * float(size) / 2);  // a pixel of antialiasing
            // An `inner` of 0 asks for a filled disc; otherwise this is 0 inside that radius and 1
            // outside it, with the same one-pixel edge.
            const float ring = inner > 0 ? Clamp01((r - inner) * float(size) / 2) : 1;
            const std::size_t at = std::size_t((y * size + x) * 4);
            pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
            // The floor of 0.25 keeps a ring's inside faintly filled: at alpha 0.8 its middle gets
            // 255 x 0.8 x 0.25 = 51, against 204 on the ring.
            pixels[at + 3] = std::uint8_t(255 * alpha * rim * std::max(ring, 0.25f));
        }
    }
    return Texture::FromPixels(size, size, std::move(pixels));
}

// The paths are the keys the images are stored under. Ring and filled disc make the pairs: the
// stick's ring round its knob, and a button's outline that fills when it is down.
void TouchImages() {
    MobileResources::Add("MobileResources/StickRing", Disc(128, 0.8f, 1));
    MobileResources::Add("MobileResources/StickKnob", Disc(64, 0, 1));
    MobileResources::Add("MobileResources/ButtonUp", Disc(96, 0.85f, 0.8f));
    MobileResources::Add("MobileResources/ButtonDown", Disc(96, 0, 0.9f));
}

/// Three characters side by side under "Players", for the menu that switches between them.
void Players() {
    SceneObject& parent = SceneObject::Create("Players");
    const Color shirts[] = {Color::Hex(0xd1495b), Color::Hex(0x3bb273), Color::Hex(0xf6ae2d)};
    for (int i = 0; i < 3; ++i) {
        Transform& player = Dummy(fmt::format("Player {}", i + 1), shirts[i]);
        player.SetParent(parent.GetTransform());
        // Places them at x = -6, 0 and 6. They come in addition to the character that Build has
        // already given the camera rig.
        player.SetPosition({-6.0f + 6.0f * float(i), 0, 4});
    }
    SceneObject::Create("CameraKitDemo").Add<MultiplayerDemo>().playersParent = parent.GetTransform();
}

void Build(std::string_view startMode) {
    Daylight();
    Plaza();
    Transform& showcase = ShopStand();
    TouchImages();
    // Kept from the start because the mode is overwritten further down: this scene brings its own
    // character, then runs the menu in RPG mode.
    const bool zombies = startMode == "Zombies";
    Transform& dummy = zombies ? ZombieSample(PlazaSize) : Dummy();
    SceneObject& rig = Camera::MakeKitCameraRig(dummy);
    // Looked up after the rig is made, and among inactive objects too, so it is found even if it
    // is switched off.
    SceneObject& camera = *FindObject(Camera::CameraName, Inactive::Include);
    camera.GetTransform().SetPose({0, 3, -6}, LookRotation(Vec3(0, -0.25f, 1)));
    // Beyond the fog's end at 220, so distant things fade into the fog before they reach the
    // clipping distance.
    camera.Find<Engine::Camera>()->FarClip = 300;
    rig.GetTransform().FindChild("CameraInput")->GetObject().Find<RPGInput>()->MoveOption = MoveMethod::Waypoint;
    rig.AddChild("CursorLocking").Add<CursorLocking>();
    // An empty mode stands for the scene with several players. It and "Main" have demos of their
    // own and return before the menu and help window are added.
    if (startMode.empty()) {
        Players();
        return;
    }
    if (startMode == "Main") {
        SceneObject::Create("CameraKitDemo").Add<DemoMain>().Player = dummy;
        return;
    }
    if (zombies) startMode = "RPG";
    SceneObject& demo = SceneObject::Create("CameraKitDemo");
    DummyDemo& menu = demo.Add<DummyDemo>();
    menu.player = dummy;
    menu.showcase = showcase;
    menu.StartMode = std::string(startMode);
    // The help window keeps to the right edge of whatever screen the scene starts on.
    HelpScreen& help = demo.Add<HelpScreen>();
    // Worked out once from the width at build time: a screen 1280 wide gives 970.
    const float right = float(World::Get<Engine::RenderSystem>().ScreenSize().Width) - 310;
    help.guiPos = {right, 10};
    help.showLiveGUIPos = {right, 50};
}

}  // namespace

// A new scene needs only a row here if its mode is one that DummyDemo starts in; a mode with a
// setup of its own also needs a branch in Build.
void RegisterCameraKit() {
    static constexpr std::pair<const char*, const char*> Variants[] = {
        {"CameraKit", "ThirdPerson"}, {"CameraKitOrbit", "Orbit"},     {"CameraKitRPG", "RPG"},
        {"CameraKitRTS", "RTS"},      {"CameraKitLookAt", "LookAt"},   {"CameraKitShop", "Shop"},
        {"CameraKitDebug", "Debug"},  {"CameraKitEmpty", "Empty"},     {"CameraKitPlayers", ""},
        {"CameraKitMain", "Main"},    {"CameraKitZombies", "Zombies"},
    };
    for (const auto& [scene, mode] : Variants) {
        // The builder runs later, after this function has returned. The view it holds stays valid
        // because it points at a string literal, which lasts as long as the program.
        Engine::Scenes::Register(scene, [mode = std::string_view(mode)] { Build(mode); });
    }
}

}  // namespace Content::Scenes
