/*
 * Checks what the player's sensor and an NPC's sensor do when trigger spheres come into their
 * range and leave it. The tests place spheres, move them or the sensor, and let a few frames pass
 * so that physics reports the contacts. The player's sensor is judged by the panel and button it
 * switches on, the NPC's by the target list of its controller, which fills only after Init.
 * Distances are chosen so that each sphere is clearly inside or outside.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/NPCSensor.h"
#include "game/core/Layers.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/ui/hud/UIGame.h"
#include "game/vehicles/traffic/Metro.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

// Adds nothing to its base; it is there so that a sensor finds a body to take as a target.
class Target final : public HitEntity {};

class Noticing : public Harness::WorldTest {
protected:
    static SceneObject& Trigger(std::string name, Vec3 at, float radius = 1) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(at);
        SphereCollider& sphere = object.Add<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(true);
        return object;
    }
};

TEST_F(Noticing, TheCharacterSensorOpensTheGemOfferAndOffersARideAtAStation) {
    UI::UIGame& screen = SceneObject::Create("Screen").Add<UI::UIGame>();
    screen.FreeGoldPanel = SceneObject::Create("FreeGold");
    screen.FreeGoldPanel->SetActive(false);
    PlayerInteractionsManager& interactions = SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
    interactions.GetInMetroButton = SceneObject::Create("MetroButton");
    interactions.GetInMetroButton->SetActive(false);
    Traffic::MetroManager& metro = SceneObject::Create("Metro").Add<Traffic::MetroManager>();
    // The panel type is static and outlives a scene, so it starts from another value to show that
    // the gem changes it.
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::stamina;

    SceneObject& sensor = Trigger("Sensor", Vec3(0));
    sensor.Add<CharacterSensor>();
    // The gem's centre is 0.5 m from that of a sensor 1 m in radius, so they overlap from the
    // start.
    Trigger("Gem", Vec3(0.5f, 0, 0), 0.3f).SetTag(Tags::GoldGem);
    AdvanceFrames(2);
    EXPECT_TRUE(screen.FreeGoldPanel->IsSwitchedOn());
    EXPECT_EQ(FreeGoldPanelManager::typeOfPanel, FreeGoldPanelType::SimpleGems);
    EXPECT_FALSE(interactions.GetInMetroButton->IsSwitchedOn());

    Traffic::Metro& station = SceneObject::Create("Station").Add<Traffic::Metro>();
    SceneObject& platform = Trigger("Platform", Vec3(0, 0, 20), 3);
    // The collider is on the child and the Metro on its parent, so the sensor has to look up the
    // hierarchy to find the station.
    platform.GetTransform().SetParent(station.GetTransform());
    sensor.GetTransform().SetPosition(Vec3(0, 0, 20));
    AdvanceFrames(3);
    EXPECT_TRUE(interactions.GetInMetroButton->IsSwitchedOn());
    EXPECT_EQ(metro.CurrentMetro, Ref<Traffic::Metro>(station));
}

TEST_F(Noticing, AnInitialisedCombatNpcTargetsWhatEntersItsSensorAndForgetsWhatLeaves) {
    Enemy::SmartHumanoidController& brain = SceneObject::Create("Npc").Add<Enemy::SmartHumanoidController>();
    SceneObject& eyes = Trigger("Eyes", Vec3(0), 5);
    eyes.Add<NPCSensor>().SmartNpcController = brain;
    SceneObject& walker = Trigger("Walker", Vec3(2, 0, 0), 0.5f);
    Target& target = walker.Add<Target>();
    AdvanceFrames(2);
    EXPECT_THAT(brain.PrimaryTargets(), testing::IsEmpty());

    // He goes out before Init so that coming back makes a new entry; the one made earlier was not
    // taken up.
    walker.GetTransform().SetPosition(Vec3(20, 0, 0));
    AdvanceFrames(2);
    brain.Init(SceneObject::Create("Shell").Add<Enemy::HumanoidNPC>());
    walker.GetTransform().SetPosition(Vec3(2, 0, 0));
    AdvanceFrames(2);
    EXPECT_THAT(brain.PrimaryTargets(), testing::ElementsAre(Ref<HitEntity>(target)));
    walker.GetTransform().SetPosition(Vec3(20, 0, 0));
    AdvanceFrames(2);
    EXPECT_THAT(brain.PrimaryTargets(), testing::IsEmpty());
}

TEST_F(Noticing, ACombatNpcKeepsABodyInSightUntilTheLastOfItsCollidersHasLeftTheSensor) {
    Enemy::SmartHumanoidController& brain = SceneObject::Create("Npc").Add<Enemy::SmartHumanoidController>();
    SceneObject& eyes = Trigger("Eyes", Vec3(0), 5);
    NPCSensor& sensor = eyes.Add<NPCSensor>();
    sensor.SmartNpcController = brain;
    brain.Init(SceneObject::Create("Shell").Add<Enemy::HumanoidNPC>());

    // A man of three colliders: his body, an arm held out 1.5 m to the side, and a head whose hits reach his body.
    SceneObject& man = Trigger("Man", Vec3(20, 0, 0), 0.5f);
    Target& target = man.Add<Target>();
    // Parenting keeps the place in the world, so the arm stays 1.5 m to the man's side wherever he
    // is moved.
    Trigger("Arm", Vec3(21.5f, 0, 0), 0.2f).GetTransform().SetParent(man.GetTransform());
    SceneObject& head = Trigger("Head", Vec3(20, 1, 0), 0.2f);
    head.GetTransform().SetParent(man.GetTransform());
    head.Add<Enemy::BodyPartDamageReciever>().RerouteEntity = target;
    // What he senses with is not his body: his own wide sensor reaches far beyond him.
    SceneObject& senses = Trigger("Senses", Vec3(20, 0, 0), 3);
    senses.SetLayer(Layer::CollisionSensor);
    senses.GetTransform().SetParent(man.GetTransform());
    // Moves the man with all his parts, then gives physics two frames to report who came in and
    // who left.
    const auto standAt = [&](float x) {
        man.GetTransform().SetPosition(Vec3(x, 0, 0));
        AdvanceFrames(2);
    };

    standAt(2);
    EXPECT_THAT(brain.PrimaryTargets(), testing::ElementsAre(Ref<HitEntity>(target))) << "one man, not his head too";
    EXPECT_EQ(sensor.CollidersInside(target), 3);
    // The arm is now at x = 6 and reaches in to 5.8, outside the 5 m. The body reaches in to 4,
    // and the head, about 4.6 m away, is inside too.
    standAt(4.5f);
    EXPECT_EQ(sensor.CollidersInside(target), 2) << "the arm is out";
    EXPECT_THAT(brain.PrimaryTargets(), testing::ElementsAre(Ref<HitEntity>(target))) << "the man is still seen";

    // A part switched off inside sends no exit; it no longer holds him in sight when the rest of him goes.
    head.SetActive(false);
    // The body's near edge is at 5.5 m, so it is out. His own sensor still reaches in to 3 m, and
    // would keep him in sight if it counted as part of him.
    standAt(6);
    EXPECT_THAT(brain.PrimaryTargets(), testing::IsEmpty()) << "all of him is out";
    EXPECT_EQ(sensor.CollidersInside(target), 0);
}

}  // namespace
}  // namespace Game
