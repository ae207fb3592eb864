#include "content/powers/HeroPowers.h"

#include "content/makers/MeshMaker.h"
#include "content/people/Rig.h"
#include "content/ui/Widgets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Rope.h"
#include "game/character/powers/WingsFly.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/core/Layers.h"

namespace Content::Powers {
namespace {

/// What a hero can cling to and rope himself to.
constexpr LayerMask Walls{Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject};

/// Two rays ahead of him, at the knees and above the head: both on the wall to cling, only the lower one at its top.
void AddClimbingSensors(SceneObject& hero) {
    SceneObject& holder = hero.AddChild("ClimbingSensors");
    Game::ClimbingSensors& sensors = holder.Add<Game::ClimbingSensors>();
    SceneObject& top = holder.AddChild("TopPoint");
    top.GetTransform().SetLocalPosition({0, 1.9f, 0});
    SceneObject& bottom = holder.AddChild("BottomPoint");
    bottom.GetTransform().SetLocalPosition({0, 0.6f, 0});
    sensors.TopPoint = top.GetTransform();
    sensors.BottomPoint = bottom.GetTransform();
    sensors.playerTransform = hero.GetTransform();
    sensors.HookLayerMask = Walls;
    sensors.RaycastLength = 0.9f;
}

/// A thin pale line from the right hand, coiled while it flies out.
Game::RopeNamespace::Rope& AddRope(SceneObject& hero) {
    SceneObject& holder = hero.AddChild("Rope");
    LineRenderer& line = holder.Add<LineRenderer>();
    line.UseWorldSpace = false;
    line.StartWidth = 0.045f;
    line.EndWidth = 0.03f;
    line.StartColor = Color(0.96f, 0.94f, 0.88f, 1);
    line.EndColor = Color(0.85f, 0.86f, 0.9f, 1);
    Game::RopeNamespace::Rope& rope = holder.Add<Game::RopeNamespace::Rope>();
    rope.lr = line;
    rope.HookPlaceholder = hero.GetTransform().FindDescendant(People::Bone::RightHand);
    return rope;
}

/// A short cape from the shoulders to the knees, narrower than his back, in three stiff lengths that stream back as he
/// runs and flies.
void AddCloak(SceneObject& hero) {
    const Ref<Transform> chest = hero.GetTransform().FindDescendant(People::Bone::Chest);
    if (!chest) return;
    SceneObject& cloak = chest->GetObject().AddChild("Cloak");
    cloak.GetTransform().SetLocalPosition({0, 0.2f, -0.15f});
    static const std::shared_ptr<Mesh> cloth = [] {
        Makers::MeshMaker maker;
        maker.BevelBox({Vec3(-0.19f, -0.31f, -0.01f), Vec3(0.19f, 0, 0.01f)}, 0.005f, Color(0.16f, 0.22f, 0.5f, 1));
        return maker.Finish("Cloak");
    }();
    static const auto material = Material::Make(Colors::White, "Cloak");
    Game::Cloak& swing = cloak.Add<Game::Cloak>();
    Transform* parent = &cloak.GetTransform();
    for (int i = 0; i < 3; ++i) {
        SceneObject& panel = parent->GetObject().AddChild("Panel" + std::to_string(i));
        panel.GetTransform().SetLocalPosition({0, i == 0 ? 0.0f : -0.3f, 0});
        panel.Add<MeshRenderer>(cloth, material);
        swing.Panels.push_back(panel.GetTransform());
        parent = &panel.GetTransform();
    }
    cloak.Add<Game::CloakResetter>().cloak = swing;
}

void TuneMotor(Game::AnimationController& motor, Game::RopeNamespace::Rope& rope) {
    motor.rope = rope;
    motor.WallsLayerMask = Walls;
    motor.DragLayerMask = {Layer::SmallDynamic, Layer::Character, Layer::BigDynamic};
    motor.DoNotShootThroughThisLayerMask = {Layer::Water};
    motor.StaminaCost = 10;
}

constexpr char32_t RopeIcon = 0xe157;  // a link of chain
constexpr char32_t FlyIcon = 0xe539;   // a plane taking off

}  // namespace

void AddPowerButtons(Game::Player& player) {
    const Ref<SceneObject> panel = FindObject("UI/Canvas/Game/Controls/Character/OnGroundControls", Inactive::Include);
    if (!panel) return;
    Game::AnimationController& motor = *player.GetObject().Find<Game::AnimationController>();
    SceneObject& rope =
        Interface::Widgets::IconButton(*panel, "ShootRope", RopeIcon, {1, 0}, {-200, 700}, 150, Engine::Key::Q);
    SceneObject& fly = Interface::Widgets::IconButton(*panel, "Fly", FlyIcon, {1, 0}, {-700, 650}, 150, Engine::Key::V);
    rope.SetActive(false);
    fly.SetActive(false);
    motor.ShootRopeButtons = {rope};
    motor.FlyInputs = {fly};
    motor.SprintButton = panel->GetTransform().FindChild("Sprint")
                             ? panel->GetTransform().FindChild("Sprint")->GetObject()
                             : Ref<SceneObject>();
}

void EquipHero(SceneObject& hero, Game::Player& /*player*/) {
    AddClimbingSensors(hero);
    Game::RopeNamespace::Rope& rope = AddRope(hero);
    AddCloak(hero);
    TuneMotor(*hero.Find<Game::AnimationController>(), rope);
}

}  // namespace Content::Powers
