/*
 * Builds a small test ground where a developer can try the cheat buttons, the damage meter and the
 * teleport. Registration only stores Build under the scene's name; Build then makes everything in
 * one pass. The order matters where a later step uses what an earlier one made: the roof mark goes
 * to the map, the hero to the camera rig and the stat bars, and the game screen's HUD to the
 * button panel. The buttons reach their targets through references captured in their click
 * handlers.
 */
#include "content/scenes/CheatsScene.h"

#include <functional>

#include "content/camera/CameraRig.h"
#include "content/city/CityLook.h"
#include "content/makers/MeshMaker.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "content/scenes/CoreServices.h"
#include "content/ui/GameScreen.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scenes.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/LevelManager.h"
#include "game/character/stats/StatBar.h"
#include "game/core/Layers.h"
#include "game/core/debug/PlayerKiller.h"
#include "game/core/debug/cheats/CheatManager.h"
#include "game/core/sectors/SectorManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/missions/quests/Qwest.h"
#include "game/ui/map/MiniMap.h"
#include "game/weapons/explosions/DPSMeter.h"
#include "game/weapons/visuals/MotionHelpers.h"

namespace Content::Scenes {

namespace {

using Game::Character::Cheats::CheatManager;
using Makers::MeshMaker;
namespace Widgets = Interface::Widgets;

constexpr float PlazaSize = 70;  ///< Metres a side.

// Made on first use and then kept, so all the objects in this scene share one set of materials.
const City::CityLook& Look() {
    static const City::CityLook look = City::CityLook::Make();
    return look;
}

void Light() {
    SceneObject& sun = SceneObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    // The qualified name is needed: inside this namespace the plain word finds the function
    // itself.
    Engine::Light& light = sun.Add<Engine::Light>();
    light.Color = Color::Hex(0xfff0d6);
    light.Intensity = 0.95f;
    light.ShadowStrength = 0.6f;
    // The environment belongs to the render system and not to an object of this scene, so it is
    // set back to its defaults here.
    World::Get<Engine::RenderSystem>().Environment = {};
}

/// A solid box, drawn in `material` and standing on `layer`.
SceneObject& Block(std::string name, const Bounds& box, const std::shared_ptr<Engine::Material>& material, Color tint,
                   int layer) {
    // The object itself stays at the world's origin; the mesh and the collider both carry the
    // box's position. Its transform therefore does not tell where the block stands.
    SceneObject& block = SceneObject::Create(name);
    block.SetLayer(layer);
    MeshMaker maker;
    maker.BevelBox(box, 0.15f, tint);
    block.Add<Engine::MeshRenderer>(maker.Finish(name), material);
    BoxCollider& collider = block.Add<BoxCollider>();
    collider.SetCenter(box.Center());
    collider.SetSize(box.Size());
    return block;
}

/// The plaza, the tower, and the mark on the tower's roof.
Ref<SceneObject> Grounds() {
    // The slab is one metre thick and centred at -0.5, which puts its top at height 0, where the
    // hero and the tower stand.
    Block("Plaza", Bounds::Around({0, -0.5f, 0}, {PlazaSize, 1, PlazaSize}), Look().Pavement, Colors::White,
          Layer::Terrain);
    const Vec3 tower = CheatsTowerAt;
    // The box is centred at half the tower's height, so it reaches from the ground to 12 metres.
    Block("Tower", Bounds::Around(tower + Vec3(0, CheatsTowerHeight / 2, 0), {8, CheatsTowerHeight, 8}), Look().Office,
          Colors::White, Layer::SimpleStaticObject);
    SceneObject& mark = SceneObject::Create("UserMark");
    // The mark's origin is half a metre above the roof, at a height of 12.5. The flagpole reaches
    // 0.5 below that origin, so its foot touches the roof.
    mark.GetTransform().SetPosition(tower + Vec3(0, CheatsTowerHeight + 0.5f, 0));
    MeshMaker flag;
    flag.Box(Bounds::Around({0, 0.5f, 0}, {0.12f, 2, 0.12f}), Color::Hex(0xf4f4f4));
    flag.Box(Bounds::Around({0.45f, 1.2f, 0}, {0.8f, 0.55f, 0.05f}), Color::Hex(0xe4572e));
    mark.Add<Engine::MeshRenderer>(flag.Finish("UserMark"), Look().Plain);
    return mark;
}

/// Shows over the damage dummy what it has taken in its current window, so that a developer trying a weapon need
/// not read the log.
class DamageReadout final : public Component {
public:
    // DamageDummy fills in both references after adding the component; until then OnFrame does
    // nothing.
    Ref<Game::Weapons::DPSMeter> Meter;
    Ref<Engine::TextMesh> Text;

private:
    void OnFrame() override {
        // The number is rounded to a whole one: 12.6 is shown as "13 damage".
        if (Meter && Text) Text->Text = fmt::format("{:.0f} damage", Meter->CurrentDamage());
    }
};

/// A punching bag hung from a gallows to measure weapons on: it takes no harm, sums what it is dealt, logs the total
/// and the damage a second every ten seconds, and swings when struck without flying off its chain.
void DamageDummy(Vec3 at) {
    // Everything below is placed relative to the stand, so moving `at` moves the gallows, the bag
    // and the sign together.
    const Color frame = Color::Hex(0x3d434a), leather = Color::Hex(0xb3322c);
    constexpr float bar = 3.4f;  ///< Metres from the ground to the gallows' arm.
    SceneObject& stand = SceneObject::Create("DPSMeterStand");
    stand.SetLayer(Layer::SimpleStaticObject);
    stand.GetTransform().SetPosition(at);
    MeshMaker gallows;
    gallows.BevelBox(Bounds::Around({-1.2f, 0.05f, 0}, {1.2f, 0.1f, 1.2f}), 0.03f, frame);
    gallows.Box(Bounds::Around({-1.2f, bar / 2, 0}, {0.16f, bar, 0.16f}), frame);
    // The arm runs from x -1.275, at the post, to 0.175, just past the bag, which hangs at x 0.
    gallows.Box(Bounds::Around({-0.55f, bar, 0}, {1.45f, 0.14f, 0.14f}), frame);
    // A dark board over the arm, so that its lines read against sky and towers alike.
    gallows.Box(Bounds::Around({-0.55f, bar + 0.07f + 0.35f, 0}, {0.04f, 0.7f, 0.04f}), frame);
    gallows.BevelBox(Bounds::Around({-0.55f, bar + 0.65f, 0.02f}, {1.9f, 0.75f, 0.06f}), 0.02f, Color::Hex(0x23272c));
    stand.Add<Engine::MeshRenderer>(gallows.Finish("DPSMeterStand"), Look().Plain);
    // Only the post gets a collider. The base, the arm and the board are drawn but stop nothing,
    // so they cannot get in the way of the swinging bag.
    BoxCollider& post = stand.Add<BoxCollider>();
    post.SetCenter({-1.2f, bar / 2, 0});
    post.SetSize({0.16f, bar, 0.16f});
    RigidBody& standBody = stand.Add<RigidBody>();
    // A kinematic body is not moved by forces, so blows to the bag cannot push the stand away.
    standBody.SetKinematic(true);

    // The bag's origin is 1.7 below the arm, and the joint's anchor further down is 1.7 above that
    // origin, so the pivot lies exactly at the arm's height of 3.4. Change the two numbers
    // together.
    SceneObject& bag = stand.AddChild("DPSMeter", {0, bar - 1.7f, 0});
    bag.SetLayer(Layer::SimpleStaticObject);
    MeshMaker padded;
    // The outline of the bag from bottom to top, each ring a radius and a height, which Lathe
    // turns round the upright axis.
    const Makers::Ring body[] = {{0.05f, -0.55f}, {0.3f, -0.5f}, {0.33f, -0.3f},
                                 {0.33f, 0.5f},   {0.28f, 0.6f}, {0.05f, 0.62f}};
    padded.Lathe(Vec3(0), body, 14, leather);
    for (const float y : {-0.2f, 0.25f}) {
        // The bands are 0.005 wider than the bag, which keeps them visible on its surface.
        const Makers::Ring band[] = {{0.335f, y}, {0.335f, y + 0.08f}};
        padded.Lathe(Vec3(0), band, 14, Color::Hex(0x1f1f22));
    }
    // The chain is a thin box that starts at the top of the bag and ends at the arm. It is part of
    // the bag's mesh and swings with it.
    padded.Box(Bounds::Around({0, 1.14f, 0}, {0.04f, 1.05f, 0.04f}), Color::Hex(0x9aa1a8));
    bag.Add<Engine::MeshRenderer>(padded.Finish("DPSMeter"), Look().Plain);
    // A plain capsule stands in for the lathed shape: with a height of 1.2 it covers the bag, but
    // not the chain.
    CapsuleCollider& shape = bag.Add<CapsuleCollider>();
    shape.SetRadius(0.33f);
    shape.SetHeight(1.2f);
    RigidBody& swing = bag.Add<RigidBody>();
    swing.SetMass(30);
    swing.SetDrag(0.4f);
    swing.SetAngularDrag(2);
    Engine::RagdollJoint& chain = bag.Add<Engine::RagdollJoint>();
    chain.Anchor = {0, 1.7f, 0};
    // The twist axis runs along the hanging chain. The limits below let the bag turn by 30 either
    // way about it and swing out by up to 60.
    chain.Axis = Engine::Axis::Down;
    chain.SetTwistLimits(-30, 30);
    chain.SetSwingLimits(60, 60);
    Game::RigidBodySlowDown& slowDown = bag.Add<Game::RigidBodySlowDown>();
    slowDown.MainRigidbody = standBody;
    Game::Weapons::DPSMeter& meter = bag.Add<Game::Weapons::DPSMeter>();
    meter.MainCollider = shape;
    // Called by hand, and only after the collider has been assigned.
    meter.Initialization();

    // The board's front face is at z -0.01, so text at -0.03 floats just before it, on the side
    // that faces the hero's starting place.
    SceneObject& sign = stand.AddChild("DPSMeterSign", {-0.55f, bar + 0.78f, -0.03f}, LookRotation(Axis::Forward));
    Engine::TextMesh& title = sign.Add<Engine::TextMesh>();
    title.Text = "DPS METER";
    title.CharacterSize = 0.27f;
    title.Color = Colors::White;
    // The count sits 0.3 below the title, and both fit on the board, which spans heights from
    // 3.675 to 4.425.
    SceneObject& count = stand.AddChild("DPSMeterReadout", {-0.55f, bar + 0.48f, -0.03f}, LookRotation(Axis::Forward));
    Engine::TextMesh& text = count.Add<Engine::TextMesh>();
    text.CharacterSize = 0.3f;
    text.Color = Color::Hex(0xf6c343);
    DamageReadout& readout = count.Add<DamageReadout>();
    readout.Meter = meter;
    readout.Text = text;
}

/// A quest of two steps, marked, for the panel's task button to walk through.
void MarkedQuest() {
    SceneObject& holder = SceneObject::Create("CheatDrill");
    Game::Qwest& quest = holder.Add<Game::Qwest>();
    quest.Name = "Cheat drill";
    Game::BaseTask& first = holder.AddChild("ReachTheTower").Add<Game::BaseTask>();
    Game::BaseTask& second = holder.AddChild("ComeBack").Add<Game::BaseTask>();
    first.TaskName = "Reach the tower";
    second.TaskName = "Come back";
    // This link gives the order of the steps. The second task is given no next one, so it ends the
    // quest.
    first.NextTask = second;
    quest.currentTask = first;
    SceneObject::Create("GameEventManager").Add<Game::GameEventManager>().MarkedQwest = quest;
}

// Creates the hero together with the managers for the player, his interactions and his level. The
// Player component is used without a check, so it must be on the hero once MakePlayer has run.
Game::Player& Hero() {
    SceneObject& hero = Instantiate(People::HeroTemplate(), {.Position = Vec3(0, 0.05f, -6), .Rotation = NoRotation});
    People::MakePlayer(hero);
    SceneObject::Create("PlayerManager").Add<Game::PlayerManager>();
    SceneObject::Create("PlayerInteractionsManager").Add<Game::PlayerInteractionsManager>().Player =
        hero.Find<Game::Player>();
    SceneObject::Create("LevelManager").Add<Game::LevelManager>();
    return *hero.Find<Game::Player>();
}

// One row of the panel's table: the object's name, the words on the button, and the CheatManager
// method, without arguments, that a click calls.
struct CheatButton {
    const char* Name;
    const char* Text;
    void (CheatManager::*Action)();
};

/// Three rows of buttons at the right, between the badges and the thumb's buttons.
void Panel(SceneObject& hud, CheatManager& cheats, Game::PlayerKiller& killer) {
    constexpr Vec2 size{236, 78};
    // Positions count from the top right corner of the screen, so they are negative. Half a
    // button's width is taken off as well, because they mark the button's centre, which leaves the
    // full margin at its right edge.
    constexpr float top = -250, gap = 14, right = -Interface::Skin::Size::Margin - size.x / 2;
    constexpr int columns = 3;
    SceneObject& panel = Widgets::Cover(hud, "CheatPanel").GetObject();
    cheats.cheatPanel = panel;
    const CheatButton buttons[] = {
        {"CheatExperience", "+ XP", &CheatManager::AddExperience},
        {"CheatHealth", "+ Health", &CheatManager::AddHealth},
        {"CheatStamina", "Stamina", &CheatManager::ResetStamina},
        {"CheatMoney", "+ Money", &CheatManager::AddMoney},
        {"CheatGems", "+ Gems", &CheatManager::AddGems},
        {"CheatTask", "Next task", &CheatManager::CompleteTask},
        {"CheatTeleport", "To mark", &CheatManager::Teleport},
    };
    Ref<CheatManager> target = cheats;
    for (int index = 0; index < static_cast<int>(std::size(buttons)); ++index) {
        // Fills the rows from left to right with the last column at the margin. Columns are 250
        // apart and rows 92: index 4 is in the middle of the second row, at right - 250 and -342.
        const Vec2 centre(right - float(columns - 1 - index % columns) * (size.x + gap),
                          top - float(index / columns) * (size.y + gap));
        // The method pointer is copied for the handler, because the table is a local array that is
        // gone by the time a button is clicked.
        const auto action = buttons[index].Action;
        Widgets::TextButton(panel, buttons[index].Name, buttons[index].Text, {1, 1}, centre, size)
            .Clicked.Add([target, action] { ((*target).*action)(); });
    }
    // This is the last cell of the third row, which index 8 of the table would also get. The table
    // has seven entries, so one more fits before a button would land on this one.
    const Vec2 killAt(right, top - 2 * (size.y + gap));
    CanvasButton& kill = Widgets::TextButton(panel, "CheatKill", "Kill", {1, 1}, killAt, size);
    Ref<Game::PlayerKiller> killing = killer;
    kill.Clicked.Add([killing] { killing->KillPlayer(); });
    killer.KillButton = kill.GetObject();
}

void Build() {
    SceneObject::Create("SectorManager").Add<Game::SectorManager>();
    AddCoreServices();
    Light();
    const Ref<SceneObject> mark = Grounds();
    MarkedQuest();
    DamageDummy(CheatsDummyAt);
    Game::Player& player = Hero();
    Camera::MakeCameraRig(player.GetTransform());
    // The rig must exist before this search, and the result is used without a check. Inactive
    // objects are included so that the camera is found even while it is switched off.
    SceneObject& camera = *FindObject(Camera::CameraName, Inactive::Include);
    // Starts the view 4 metres behind the hero and 2.4 up, tilted slightly downwards.
    camera.GetTransform().SetPose({0, 2.4f, -10}, LookRotation(Vec3(0, -0.05f, 1)));
    const Interface::GameScreen screen = Interface::BuildGameScreen();
    // The hero's stats and the bars are made separately, and these two lines join them, so both
    // the hero and the screen must exist by now.
    player.Health.StatDisplay = screen.HealthBar;
    player.stats.stamina.StatDisplay = screen.StaminaBar;
    // The path has to match the names that BuildGameScreen gives its objects, since the child
    // found is used at once.
    SceneObject& hud = screen.Root->GetTransform().FindChild("Canvas/Game/HUD")->GetObject();
    SceneObject& tools = SceneObject::Create("DeveloperTools");
    Game::MiniMap::MiniMap& map = tools.Add<Game::MiniMap::MiniMap>();
    // The map gets the same mark object that stands on the tower's roof, so the map's mark and the
    // flag are in one place.
    map.UserMark = mark;
    map.PlayerObject = player.GetObject();
    CheatManager& cheats = tools.Add<CheatManager>();
    // The killer is added to the tools object while the arguments are evaluated, so both
    // components exist before the panel connects its buttons to them.
    Panel(hud, cheats, tools.Add<Game::PlayerKiller>());
}

}  // namespace

void RegisterCheats() {
    // Nothing is created at this point; the function is handed over to be run when the scene is
    // loaded.
    Engine::Scenes::Register("Cheats", Build);
}

}  // namespace Content::Scenes
