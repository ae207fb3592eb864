/*
 * Assembles the player's on-foot bodies, one of normal size and one scaled by 1.5, from the same
 * steps. The root carries the rigid body, capsule, navigation agent, animator and motor, while
 * child objects hold the skinned model and the ground sensor. The model is added first, which
 * keeps it the first child, and the sensor is made before the motor that refers to it. The large
 * body then changes values that the common steps have set, so its changes come after them.
 */
#include "content/people/Hero.h"

#include "content/people/HeroGraph.h"
#include "content/people/HeroWardrobe.h"
#include "content/people/Outfits.h"
#include "content/people/PlayerBody.h"
#include "content/people/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/sensors/PlayerSurfaceSensor.h"
#include "game/character/setup/PlayerSetuperHelper.h"
#include "game/core/Layers.h"
#include "game/npc/ragdoll/GetUpBlend.h"

namespace Content::People {
namespace {

/// What a person may stand on.
constexpr LayerMask Walkable{Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                             Layer::BigDynamic};

/// `size` scales the body from the hero's: its height, girth and weight.
void AddBody(SceneObject& root, float size = 1) {
    RigidBody& body = root.Add<RigidBody>();
    // Weight grows with volume, so with the cube of the size: at 1.5 it is 75 * 3.375, about 253
    // kg.
    body.SetMass(75 * size * size * size);
    body.SetDrag(0);
    // Keeps the capsule upright under any push, while turning about the vertical stays free.
    body.SetFrozen(Freeze::RotationX | Freeze::RotationZ);
    CapsuleCollider& capsule = root.Add<CapsuleCollider>();
    capsule.SetHeight(2 * size);
    capsule.SetRadius(0.32f * size);
    // Half the height up, so that the capsule stands on the origin: at size 1.5 it is 3 m high and
    // reaches from 0 to 3.
    capsule.SetCenter({0, size, 0});
    // Only for walking to a vehicle's door; the player switches it off until then.
    NavAgent& agent = root.Add<NavAgent>();
    agent.MovesObject = false;  // it plans the way; the motor walks it
    // Read back from the capsule, so its radius and height must be set before this.
    agent.Radius = capsule.Radius();
    agent.Height = capsule.Height();
}

/// Looks down from a metre up for the ground within 0.3 m of the feet, and counts the water volumes it is in.
Game::SurfaceSensor& AddSurfaceSensor(SceneObject& root) {
    SceneObject& sensor = root.AddChild("SurfaceSensor");
    sensor.SetLayer(Layer::CollisionSensor);
    SphereCollider& trigger = sensor.Add<SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.25f);
    trigger.SetCenter({0, 0.5f, 0});
    Game::SurfaceSensor& probe = sensor.Add<Game::PlayerSurfaceSensor>();
    probe.SurfaceLayerMask = Walkable | LayerMask{Layer::Water};
    probe.TransformPositionOffset = {0, 1, 0};
    // The ray starts 1 m above the feet, so 1.3 m of it ends 0.3 m below them.
    probe.CheckingRayLenght = 1.3f;
    return probe;
}

void AddMotor(SceneObject& root, Game::SurfaceSensor& sensor) {
    Animator& animator = root.Add<Animator>();
    // The clips' root motion moves the body, so the animation advances with the physics.
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.SetSkeleton(RigSkeleton());
    animator.SetGraph(HeroGraph());
    AnimationController& motor = root.Add<AnimationController>();
    motor.jumpPower = 6.5f;
    motor.SurfaceSensor = sensor;
    // The layers of `Walkable` without the terrain, which is ground to walk on and no obstacle.
    motor.ObstaclesLayerMask = {Layer::Default, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                Layer::BigDynamic};
    AnimationController::AdvancedSettings& settings = motor.advancedSettings;
    settings.GroundLayerMask = Walkable;
    settings.climbVelocityLow = settings.climbVelocityMedium = 10;
    settings.zeroFrictionMaterial = {.Friction = 0};
    settings.highFrictionMaterial = {.Friction = 1.2f};
    settings.AimlookAtWeights = {.weight = 1, .bodyWeight = 0.4f, .headWeight = 0.8f, .eyesWeight = 1};
    settings.IdlelookAtWeights = {.weight = 0.8f, .bodyWeight = 0.1f, .headWeight = 0.6f, .eyesWeight = 1};
}

}  // namespace

void DressModel(SceneObject& model, const Outfit& outfit) {
    // Made once and shared by everybody dressed here, so a change to it shows on all of them.
    static const auto skin = Material::Make(Colors::White, "Person");
    const std::vector<Ref<Transform>> bones = BuildRig(model);
    SkinnedMeshRenderer& renderer = model.Add<SkinnedMeshRenderer>();
    renderer.Mesh = BuildBodyMesh(outfit);
    renderer.SharedMaterial = skin;
    // The mesh refers to bones by index, so this list must keep the order that the weights were
    // made for.
    renderer.Bones = bones;
}

namespace {

/// A hulking grey-green bruiser in torn purple trousers.
Outfit BigHeroOutfit() {
    // Shirt and shoes have the colour of the skin, which leaves the chest and feet looking bare.
    return {.Skin = Color::Hex(0x7d9a6a),
            .Hair = Color::Hex(0x1b2414),
            .Style = HairStyle::Shaved,
            .Shirt = Color::Hex(0x7d9a6a),
            .Trousers = Color::Hex(0x5b2d7a),
            .Shorts = true,
            .Shoes = Color::Hex(0x7d9a6a),
            .Soles = Color::Hex(0x5f7a50)};
}

}  // namespace

const SceneObject& BigHeroTemplate() {
    return Template("BigHero", [](SceneObject& root) {
        constexpr float size = 1.5f;
        root.SetTag(Tags::Player);
        root.SetLayer(Layer::Character);
        SceneObject& model = root.AddChild("Model");
        DressModel(model, BigHeroOutfit());
        // Only the model is scaled, because `AddBody` sizes the capsule by the same number itself.
        model.GetTransform().SetLocalScale(Vec3(size));
        AddBody(root, size);
        AddMotor(root, AddSurfaceSensor(root));
        // Replaces the 6.5 that `AddMotor` has just set, so it must follow that call.
        root.Find<AnimationController>()->jumpPower = 8;
        // Must run before the lookup below, which needs the helper to be on the root already.
        MakePlayer(root);
        PlayerSetuperHelper& setUp = *root.Find<PlayerSetuperHelper>();
        setUp.CameraModeType = Game::Character::Modes::Type::ThirdPersonBig;
    });
}

const SceneObject& HeroTemplate() {
    return Template("Hero", [](SceneObject& root) {
        root.SetTag(Tags::Player);
        root.SetLayer(Layer::Character);
        SceneObject& model = root.AddChild("Model");
        DressModel(model, HeroOutfit());
        AddWardrobe(model);
        // Ready from the first frame that his ragdoll hands him back; his armature is his step's, not the blend's.
        model.Add<Game::Enemy::GetUpBlend>();
        // The rig exists only after `DressModel`, so the search for it cannot move above that
        // call.
        model.GetTransform().FindChild("metarig")->GetObject().SetTag(Tags::Untweakable);
        AddBody(root);
        AddMotor(root, AddSurfaceSensor(root));
    });
}

}  // namespace Content::People
