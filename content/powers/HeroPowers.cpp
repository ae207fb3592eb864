#include "content/powers/HeroPowers.h"

#include "content/people/Rig.h"
#include "content/powers/Wings.h"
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
