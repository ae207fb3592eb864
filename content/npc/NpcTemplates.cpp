#include "content/npc/NpcTemplates.h"

#include "content/npc/NpcGraph.h"
#include "content/npc/NpcVoice.h"
#include "content/npc/NpcWeapons.h"
#include "content/npc/Rides.h"
#include "content/people/Hero.h"
#include "content/people/HeroRagdoll.h"
#include "content/people/Outfits.h"
#include "content/people/Rig.h"
#include "content/powers/PowerEffects.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/character/sensors/NPCSensor.h"
#include "game/core/Layers.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/DummyNPCSensor.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/controllers/SmartHumanoidCollisionTrigger.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/looks/Wardrobe.h"
#include "game/npc/ragdoll/GetUpBlend.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/npc/voice/TalkingObject.h"

namespace Content::Npc {
namespace {

using Enemy::ActionType;
using Enemy::NPCControllerType;
using Factions::Faction;
using People::Outfit;

/// Who a person is: the look, the side and the temper, and how much he is worth to the player.
struct Person {
    std::string Name;
    Outfit Look;
    Faction Side = Faction::Civilian;
    ActionType Temper = ActionType::Coward;
    float Health = 100;
    float Experience = 100;
    float VoicePitch = 120;  ///< Hz of the speaking voice.
    bool Armed = false;      ///< Carries a pistol besides the fists.
    /// Who else the same body may be: each taking from the pool dresses it as one of them, drawn at random.
    std::vector<Person> Wardrobe;
    /// The controller he takes on the sidewalk: a walker's, or a rider's with his board or bicycle.
    const SceneObject* Pedestrian = nullptr;
};

/// Rides on a ragdoll's chest: a body whose chest lies this deep in water drowns and floats there.
const SceneObject& RagdollWaterSensor() {
    return Template("RagdollWaterSensor", [](SceneObject& root) {
        root.SetLayer(Layer::CollisionSensor);
        SphereCollider& ball = root.Add<SphereCollider>();
        ball.SetRadius(0.15f);
        ball.SetTrigger(true);
        root.Add<CharacterWaterSensor>().DepthForDrowning = 0.3f;
    });
}

/// The ragdoll that everyone in the street falls into: it takes the clothes of the body it stands for, and the side
/// it fights for when it wakes, so one pool serves every kind of person.
const SceneObject& PersonRagdoll() {
    return Template("PersonRagdoll", [](SceneObject& root) {
        // Its bones are no "Model": a thrown power homes on the living, not on someone already down.
        People::BuildRagdoll(root, People::CivilianOutfits().front(), "");
        Powers::AddPowerMarks(root);
        root.Add<Enemy::RagdollStatus>().BoneSource = &RagdollWaterSensor();
    });
}

/// A shot to the head hurts five times as much as one to the body.
Ref<Collider> AddHead(Transform& head, Enemy::HumanoidStatusNPC& status) {
    SceneObject& skull = head.GetObject().AddChild("HeadCollider");
    skull.SetLayer(Layer::Character);
    // Untagged: a thrown power homes on a point above a "Model"'s feet, which above a head would be out of reach.
    SphereCollider& ball = skull.Add<SphereCollider>();
    ball.SetRadius(0.12f);
    ball.SetCenter({0, 0.09f, 0.02f});
    ball.SetTrigger(true);
    Enemy::BodyPartDamageReciever& part = skull.Add<Enemy::BodyPartDamageReciever>();
    part.RerouteEntity = status;
    part.DamageCounter = 5;
    return ball;
}

void AddModel(SceneObject& root, const Person& person, Enemy::HumanoidNPC& shell, Enemy::HumanoidStatusNPC& status) {
    SceneObject& model = root.AddChild("Model");
    model.SetTag(Tags::Model);
    People::DressModel(model, person.Look);
    CapsuleCollider& capsule = model.Add<CapsuleCollider>();
    capsule.SetHeight(1.7f);
    capsule.SetRadius(0.3f);
    capsule.SetCenter({0, 0.85f, 0});
    status.MainCollider = capsule;
    Enemy::SpecificNPCLinks& links = model.Add<Enemy::SpecificNPCLinks>();
    const Transform& bones = model.GetTransform();
    links.Hips = bones.FindDescendant(People::Bone::Hips);
    links.Head = bones.FindDescendant(People::Bone::Head);
    links.LeftHand = bones.FindDescendant(People::Bone::LeftHand);
    links.RightHand = bones.FindDescendant(People::Bone::RightHand);
    links.ModelColliders = {capsule, AddHead(*links.Head, status)};
    model.Add<Enemy::GetUpBlend>();
    links.SmartActionType = person.Temper;
    if (person.Armed) links.UsingWeapons = &GunmanWeaponsTemplate();
    shell.RootModel = model;
    shell.SpecificNpcLinks = links;
}

void AddBody(SceneObject& root, Enemy::HumanoidNPC& shell) {
    RigidBody& body = root.Add<RigidBody>();
    body.SetMass(75);
    body.SetFrozen(Freeze::RotationX | Freeze::RotationZ);
    Animator& animator = root.Add<Animator>();
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.AppliesRootMotion = true;
    animator.SetSkeleton(People::RigSkeleton());
    animator.SetGraph(NpcGraph());
    shell.NPCRigidbody = body;
    shell.NPCAnimator = animator;
    // At the chest: a man who wades in deeper than his head drowns, and his body floats just under the surface.
    SceneObject& sensor = root.AddChild("WaterSensor", {0, 1.3f, 0});
    sensor.SetLayer(Layer::CollisionSensor);
    SphereCollider& ball = sensor.Add<SphereCollider>();
    ball.SetRadius(0.15f);
    ball.SetTrigger(true);
    shell.WaterSensor = sensor.Add<CharacterWaterSensor>();
    static_cast<CharacterWaterSensor&>(*shell.WaterSensor).DepthForDrowning = 0.3f;
}

void AddVoice(SceneObject& root, const Person& person, Enemy::HumanoidNPC& shell) {
    AudioSource& mouth = root.Add<AudioSource>();
    mouth.SetPositional(true);
    mouth.SetDistances(2, 30);
    Enemy::TalkingObject& voice = root.Add<Enemy::TalkingObject>();
    voice.Phrases = VoicePhrases(person.VoicePitch);
    shell.NPCPhrases = voice;
}

void AddWardrobe(SceneObject& root, const Person& person, const Enemy::HumanoidNPC& shell) {
    Enemy::Wardrobe& wardrobe = root.Add<Enemy::Wardrobe>();
    wardrobe.Skin = shell.RootModel->Find<SkinnedMeshRenderer>();
    wardrobe.Voice = shell.NPCPhrases;
    wardrobe.Links = shell.SpecificNpcLinks;
    for (const Person& look : person.Wardrobe) {
        wardrobe.Looks.push_back({.Body = People::BuildBodyMesh(look.Look),
                                  .Phrases = VoicePhrases(look.VoicePitch),
                                  .Temper = look.Temper});
    }
}

const SceneObject& NpcTemplate(const Person& person) {
    return Template(person.Name, [&](SceneObject& root) {
        root.SetTag(Tags::Model);
        root.SetLayer(Layer::Character);
        // The status comes before the shell, so that a taken NPC is alive before its controller starts.
        Enemy::HumanoidStatusNPC& status = root.Add<Enemy::HumanoidStatusNPC>();
        Enemy::HumanoidNPC& shell = root.Add<Enemy::HumanoidNPC>();
        status.Faction = person.Side;
        status.Health.Max = status.Health.Current = person.Health;
        status.ExperienceForAKill = person.Experience;
        status.SetNPCShootVectorOffset({0, 1.4f, 0});
        status.BaseNPC = shell;
        status.Ragdoll = &PersonRagdoll();
        status.RagdollWakeUper = &People::RagdollWakeUperTemplate();
        status.RagdollDestroyTime = 20;
        shell.StatusNpc = status;
        shell.QuietControllerType = NPCControllerType::Simple;
        shell.Controllers = {
            {NPCControllerType::Simple, SimpleControllerTemplate().Find<Enemy::BaseControllerNPC>()},
            {NPCControllerType::Smart, SmartControllerTemplate().Find<Enemy::BaseControllerNPC>()},
            {NPCControllerType::Pedestrian, (person.Pedestrian ? *person.Pedestrian : PedestrianControllerTemplate())
                                                .Find<Enemy::BaseControllerNPC>()},
        };
        AddModel(root, person, shell, status);
        AddBody(root, shell);
        AddVoice(root, person, shell);
        Weapons::AddFists(root);
        if (!person.Wardrobe.empty()) AddWardrobe(root, person, shell);
    });
}

std::vector<Ref<SceneObject>> MakeAll(const std::vector<Person>& people) {
    std::vector<Ref<SceneObject>> templates;
    for (const Person& person : people) templates.emplace_back(&const_cast<SceneObject&>(NpcTemplate(person)));
    return templates;
}

}  // namespace

void AddObstacleSensor(SceneObject& controller, Enemy::SimpleHumanoidController& walker, float depth) {
    SceneObject& sensor = controller.AddChild("ObstacleSensor");
    sensor.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = sensor.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({0.5f, 1, depth});
    box.SetCenter({0, 1.1f, 0.45f + depth / 2});
    walker.ObstacleSensor = sensor.Add<Enemy::DummyNPCSensor>();
}

const SceneObject& SimpleControllerTemplate() {
    return Template("SimpleController", [](SceneObject& root) {
        Enemy::SimpleHumanoidController& walker = root.Add<Enemy::SimpleHumanoidController>();
        AddObstacleSensor(root, walker);
    });
}

const SceneObject& PedestrianControllerTemplate() {
    return Template("PedestrianController", [](SceneObject& root) {
        Enemy::PedestrianHumanoidController& walker = root.Add<Enemy::PedestrianHumanoidController>();
        AddObstacleSensor(root, walker);
    });
}

/// A trigger box beside a fighter at body height, so that the ground and kerbs never fill it.
void AddCollisionTrigger(SceneObject& controller, Enemy::SmartHumanoidController& brain, Enemy::HumanoidSensorType side,
                         Vec3 centre) {
    SceneObject& sensor = controller.AddChild(NameOf(side) + "Sensor");
    sensor.SetLayer(Layer::CollisionSensor);
    BoxCollider& box = sensor.Add<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({0.5f, 1, 0.5f});
    box.SetCenter(centre);
    Enemy::SmartHumanoidCollisionTrigger& trigger = sensor.Add<Enemy::SmartHumanoidCollisionTrigger>();
    trigger.SensorType = side;
    trigger.HumanoidController = brain;
}

const SceneObject& SmartControllerTemplate() {
    return Template("SmartController", [](SceneObject& root) {
        Enemy::SmartHumanoidController& brain = root.Add<Enemy::SmartHumanoidController>();
        // The graph walks at 0.4, runs at 0.8 and sprints at 1, so a fleeing sprint of 2.5 runs flat out.
        brain.WalkSpeed = 0.4f;
        brain.RunSpeed = 0.8f;
        Enemy::SmartHumanoidAnimationController& body = root.Add<Enemy::SmartHumanoidAnimationController>();
        body.GroundLayerMask = {Layer::Default, Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                Layer::BigDynamic};
        body.LookAtWeights = {.weight = 1, .bodyWeight = 0.3f, .headWeight = 1, .eyesWeight = 0, .clampWeight = 0.5f};
        brain.AnimationController = body;
        Enemy::SmartHumanoidWeaponController& hands = root.Add<Enemy::SmartHumanoidWeaponController>();
        hands.WeaponAudio = root.Add<AudioSource>();
        hands.WeaponAudio->SetPositional(true);
        hands.WeaponAudio->SetDistances(3, 60);
        brain.WeaponController = hands;
        NavAgent& agent = root.Add<NavAgent>();
        agent.MovesObject = false;  // it plans the way; the motor walks the body
        agent.Radius = 0.3f;
        agent.Height = 1.8f;
        agent.SetEnabled(false);
        brain.NavMeshAgent = agent;
        AddCollisionTrigger(root, brain, Enemy::HumanoidSensorType::Front, {0, 1.1f, 0.7f});
        AddCollisionTrigger(root, brain, Enemy::HumanoidSensorType::Right, {0.7f, 1.1f, 0});
        AddCollisionTrigger(root, brain, Enemy::HumanoidSensorType::Left, {-0.7f, 1.1f, 0});
        SceneObject& eyes = root.AddChild("TargetSensor");
        eyes.SetLayer(Layer::CollisionSensor);
        SphereCollider& sight = eyes.Add<SphereCollider>();
        sight.SetTrigger(true);
        sight.SetRadius(15);
        sight.SetCenter({0, 1, 0});
        eyes.Add<NPCSensor>().SmartNpcController = brain;
    });
}

namespace {

/// Anyone of the crowd, in any of the civilian outfits with its voice and temper.
Person Townsfolk(std::string name) {
    const std::vector<Outfit>& outfits = People::CivilianOutfits();
    Person everyone{.Name = std::move(name), .Look = outfits.front()};
    for (std::size_t i = 0; i < outfits.size(); ++i) {
        // Long hair goes with the higher voices of the crowd.
        const bool high = outfits[i].Style == People::HairStyle::Long;
        everyone.Wardrobe.push_back({.Look = outfits[i],
                                     .Temper = i % 3 == 2 ? ActionType::Neutral : ActionType::Coward,
                                     .VoicePitch = high ? 200.0f + 6 * float(i) : 108.0f + 4 * float(i)});
    }
    everyone.Temper = everyone.Wardrobe.front().Temper;
    everyone.VoicePitch = everyone.Wardrobe.front().VoicePitch;
    return everyone;
}

}  // namespace

// One body for all the townspeople, dressed anew at each taking: the crowd's variety costs no pools of its own.
const SceneObject& CitizenTemplate() {
    static const Person citizen = Townsfolk("Citizen");
    return NpcTemplate(citizen);
}

std::vector<Ref<SceneObject>> StreetRiderTemplates() {
    using Enemy::HumanoidBehaiviour;
    std::vector<Person> riders;
    for (const auto& [name, ride] :
         {std::pair{"Skater", HumanoidBehaiviour::SkateBoard},
          std::pair{"HoverBoarder", HumanoidBehaiviour::HoverBoard}, std::pair{"GyroRider", HumanoidBehaiviour::Gyro},
          std::pair{"Cyclist", HumanoidBehaiviour::SmallBicycle}}) {
        Person rider = Townsfolk(name);
        rider.Pedestrian = &RideControllerTemplate(ride);
        riders.push_back(std::move(rider));
    }
    return MakeAll(riders);
}

std::vector<Ref<SceneObject>> RiderTemplates() {
    return [] {
        std::vector<Person> people;
        const std::vector<Outfit>& outfits = People::CivilianOutfits();
        for (std::size_t i = 0; i < 2 && i < outfits.size(); ++i) {
            people.push_back({.Name = "Rider" + std::to_string(i + 1),
                              .Look = outfits[outfits.size() - 1 - i],
                              .Temper = ActionType::Neutral,
                              .VoicePitch = 110.0f + 20 * float(i)});
        }
        return MakeAll(people);
    }();
}

const SceneObject& PoliceTemplate() {
    static const Person officer{.Name = "PoliceOfficer",
                                .Look = People::PoliceOutfit(),
                                .Side = Faction::Police,
                                .Temper = ActionType::Agressive,
                                .Health = 150,
                                .Experience = 150,
                                .VoicePitch = 105,
                                .Armed = true};
    return NpcTemplate(officer);
}

std::vector<Ref<SceneObject>> GangTemplates() {
    return MakeAll({
        {.Name = "GreenGangster",
         .Look = People::GreenGangOutfit(),
         .Side = Faction::Gang,
         .Temper = ActionType::Agressive,
         .Health = 120,
         .Experience = 150,
         .VoicePitch = 100,
         .Armed = true},
        {.Name = "PurpleGangster",
         .Look = People::PurpleGangOutfit(),
         .Side = Faction::Mafia,
         .Temper = ActionType::Agressive,
         .Health = 120,
         .Experience = 150,
         .VoicePitch = 125,
         .Armed = true},
    });
}

}  // namespace Content::Npc
