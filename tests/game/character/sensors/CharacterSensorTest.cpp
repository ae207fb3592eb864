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
#include "game/ui/hud/UIGame.h"
#include "game/vehicles/traffic/Metro.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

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
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::stamina;

    SceneObject& sensor = Trigger("Sensor", Vec3(0));
    sensor.Add<CharacterSensor>();
    Trigger("Gem", Vec3(0.5f, 0, 0), 0.3f).SetTag(Tags::GoldGem);
    AdvanceFrames(2);
    EXPECT_TRUE(screen.FreeGoldPanel->IsSwitchedOn());
    EXPECT_EQ(FreeGoldPanelManager::typeOfPanel, FreeGoldPanelType::SimpleGems);
    EXPECT_FALSE(interactions.GetInMetroButton->IsSwitchedOn());

    Traffic::Metro& station = SceneObject::Create("Station").Add<Traffic::Metro>();
    SceneObject& platform = Trigger("Platform", Vec3(0, 0, 20), 3);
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

}  // namespace
}  // namespace Game
