#include "content/powers/HeroPowers.h"

#include "content/makers/MeshMaker.h"
#include "content/people/Rig.h"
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

/// The rods of his body that the cape falls over: the back in two columns from the hips up to the shoulder blades, and
/// each leg. The cape keeps behind his shoulders by itself, so the head needs none.
std::vector<Game::CloakCollider> CloakColliders(const Transform& hero) {
    const auto bone = [&](const char* name) { return hero.FindDescendant(name); };
    std::vector<Game::CloakCollider> rods;
    for (const float side : {-0.07f, 0.07f}) {
        rods.push_back(
            {bone(People::Bone::Hips), bone(People::Bone::Chest), {side, -0.1f, 0}, {side, 0.12f, 0}, 0.115f});
    }
    for (const auto& [thigh, shin, foot] :
         {std::tuple{People::Bone::LeftThigh, People::Bone::LeftShin, People::Bone::LeftFoot},
          std::tuple{People::Bone::RightThigh, People::Bone::RightShin, People::Bone::RightFoot}}) {
        rods.push_back({bone(thigh), bone(shin), {}, {}, 0.085f});
        rods.push_back({bone(shin), bone(foot), {}, {}, 0.065f});
    }
    return rods;
}

/// Folded, the wings shrink away into the back of his sweater; in flight they spread and beat slowly; sprinting, they
/// fold back along his body towards his feet.
std::shared_ptr<const AnimatorGraph> WingsGraph() {
    static const std::shared_ptr<const AnimatorGraph> graph = [] {
        const auto pose = [](std::string name, float length, std::initializer_list<std::pair<float, Vec3>> keys) {
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = std::move(name);
            clip->Length = length;
            clip->Loop = true;
            for (const auto& [side, bone] : {std::pair{-1.0f, "LeftWing"}, std::pair{1.0f, "RightWing"}}) {
                BoneCurves& curves = clip->Curves(bone);
                for (const auto& [time, angles] : keys) {
                    // x sweeps back, y beats up and down; a folded wing has no size.
                    const float size = angles.z;
                    curves.Rotation.push_back({time, FromEuler(0, angles.x * side, angles.y * side)});
                    curves.Scale.push_back({time, Vec3(size)});
                }
            }
            return clip;
        };
        auto wings = std::make_shared<AnimatorGraph>();
        wings->AddParameter("Flying", ParameterKind::Bool);
        wings->AddParameter("Sprint", ParameterKind::Bool);
        AnimatorLayer& layer = wings->AddLayer("Base Layer");
        layer.DefaultState = "Folded";
        layer.AddState("Folded", pose("Folded", 1, {{0, {60, 0, 0.01f}}, {1, {60, 0, 0.01f}}}))
            .AddTransition("Spread")
            .When("Flying")
            .Duration = 0.35f;
        AnimatorState& spread = layer.AddState(
            "Spread", pose("Spread", 1.6f, {{0, {5, -12, 1}}, {0.8f, {10, 18, 1}}, {1.6f, {5, -12, 1}}}));
        spread.AddTransition("Swept").When("Sprint").Duration = 0.25f;
        spread.AddTransition("Folded").When("Flying", Condition::Test::IsClear).Duration = 0.35f;
        AnimatorState& swept = layer.AddState("Swept", pose("Swept", 1, {{0, {20, -55, 1}}, {1, {20, -55, 1}}}));
        swept.AddTransition("Spread").When("Sprint", Condition::Test::IsClear).Duration = 0.25f;
        swept.AddTransition("Folded").When("Flying", Condition::Test::IsClear).Duration = 0.35f;
        return wings;
    }();
    return graph;
}

/// A pair of broad pale wings from between the shoulder blades, each a fan of three feathered vanes.
void AddWings(SceneObject& hero) {
    const Ref<Transform> chest = hero.GetTransform().FindDescendant(People::Bone::Chest);
    if (!chest) return;
    SceneObject& wings = chest->GetObject().AddChild("Wings");
    wings.GetTransform().SetLocalPosition({0, 0.22f, -0.17f});
    static const std::shared_ptr<Mesh> vanes = [] {
        Makers::MeshMaker maker;
        const Color tone[] = {Color(0.96f, 0.95f, 0.9f, 1), Color(0.88f, 0.87f, 0.84f, 1), Color(0.8f, 0.8f, 0.8f, 1)};
        for (int i = 0; i < 3; ++i) {
            const float drop = 0.14f * float(i), reach = 1.05f - 0.22f * float(i);
            const std::array<Vec3, 4> corners{Vec3(0, -drop, 0), Vec3(reach, 0.12f - drop, -0.05f),
                                              Vec3(reach * 0.92f, -0.1f - drop, -0.06f), Vec3(0, -0.16f - drop, 0)};
            maker.Quad(corners, {0, 0, -1}, tone[i]);
            maker.Quad({corners[3], corners[2], corners[1], corners[0]}, {0, 0, 1}, tone[i]);
        }
        return maker.Finish("Wing");
    }();
    static const auto material = Material::Make(Colors::White, "Wings");
    for (const auto& [name, side] : {std::pair{"LeftWing", -1.0f}, std::pair{"RightWing", 1.0f}}) {
        SceneObject& wing = wings.AddChild(name);
        SceneObject& shape = wing.AddChild("Vanes");
        shape.GetTransform().SetLocalScale(Vec3(side, 1, 1));
        shape.Add<MeshRenderer>(vanes, material).CastShadows = true;
        wing.GetTransform().SetLocalScale(Vec3(0.01f));
    }
    Animator& flap = wings.Add<Animator>();
    flap.SetGraph(WingsGraph());
    Game::WingsFly& fly = wings.Add<Game::WingsFly>();
    fly.MainAnimator = hero.Find<Animator>();
    fly.WingsAnimator = flap;
}

void TuneMotor(Game::AnimationController& motor, Game::RopeNamespace::Rope& rope) {
    motor.rope = rope;
    motor.WallsLayerMask = Walls;
    motor.DragLayerMask = {Layer::SmallDynamic, Layer::Character, Layer::BigDynamic};
    motor.DoNotShootThroughThisLayerMask = {Layer::Water};
    motor.StaminaCost = 10;
}

}  // namespace

/// A deep blue cape from across the shoulders to below the knees, flaring to the hem, with a darker lining. It is
/// cloth: it hangs, swings and streams as he moves.
void AddCloak(SceneObject& hero) {
    const Ref<Transform> chest = hero.GetTransform().FindDescendant(People::Bone::Chest);
    if (!chest) return;
    SceneObject& cloak = chest->GetObject().AddChild("Cloak");
    cloak.GetTransform().SetLocalPosition({0, 0.21f, -0.12f});
    static const auto material = Material::Make(Colors::White, "Cloak");
    Game::Cloak& cloth = cloak.Add<Game::Cloak>();
    cloth.Colliders = CloakColliders(hero.GetTransform());
    // The ground and the buildings; a pole or a bench is too thin to be taken for a plane.
    cloth.Surfaces = {Layer::Terrain, Layer::SimpleStaticObject};
    cloak.Add<MeshRenderer>(cloth.Shape(), material);
    cloak.Add<Game::CloakResetter>().cloak = cloth;
}

void AddPowerButtons(Game::Player& player) {
    const Ref<SceneObject> panel = FindObject("UI/Canvas/Game/Controls/Character/OnGroundControls", Inactive::Include);
    if (!panel) return;
    const auto button = [&](std::string_view name) {
        const Ref<Transform> found = panel->GetTransform().FindChild(name);
        return found ? Ref<SceneObject>(found->GetObject()) : Ref<SceneObject>();
    };
    Game::AnimationController& motor = *player.GetObject().Find<Game::AnimationController>();
    if (const Ref<SceneObject> rope = button("Abilities/ShootRope")) motor.ShootRopeButtons = {rope};
    if (const Ref<SceneObject> fly = button("Abilities/Fly")) motor.FlyInputs = {fly};
    motor.SprintButton = button("Sprint");
}

void EquipHero(SceneObject& hero, Game::Player& /*player*/) {
    AddClimbingSensors(hero);
    Game::RopeNamespace::Rope& rope = AddRope(hero);
    AddCloak(hero);
    AddWings(hero);
    TuneMotor(*hero.Find<Game::AnimationController>(), rope);
}

}  // namespace Content::Powers
