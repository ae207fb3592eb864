#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/voice/TalkingObject.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/game/npc/NpcFixture.h"

namespace Game::Enemy {
namespace {

/// A straight sidewalk of three points, 20 m apart along x.
class Sidewalk : public NpcStreet {
protected:
    Sidewalk() {
        SceneObject& manager = SceneObject::Create("Traffic");
        traffic = &manager.Add<Traffic::TrafficManager>();
        Traffic::RoadGraph graph;
        Traffic::RoadPoint& a = graph.Add({0, 0, 0}, 1);
        Traffic::RoadPoint& b = graph.Add({20, 0, 0}, 1);
        Traffic::RoadPoint& c = graph.Add({40, 0, 0}, 1);
        Traffic::RoadGraph::Join(a, b, 2);
        Traffic::RoadGraph::Join(b, c, 2);
        first = a;
        second = b;
        traffic->AddSidewalkGraph(std::move(graph));
        AdvanceFrames(1);
        TakeErrors();  // The manager's own graph texts are left empty.
    }

    PedestrianHumanoidController& Walker(HumanoidStatusNPC& npc) {
        Ref<BaseControllerNPC> controller;
        npc.BaseNPC->ChangeController(NPCControllerType::Pedestrian, controller);
        PedestrianHumanoidController& walker = *controller.As<PedestrianHumanoidController>();
        walker.InitPedestrianPath(first, second, 1);
        return walker;
    }

    Traffic::TrafficManager* traffic = nullptr;
    Ref<Traffic::RoadPoint> first, second;
};

TEST_F(Sidewalk, APedestrianWalksTheLaneToTheNextPoint) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {0, 0, 0});
    PedestrianHumanoidController& walker = Walker(npc);
    AdvanceSeconds(4);
    EXPECT_GT(npc.GetTransform().Position().x, 4) << "strolling along x";
    EXPECT_TRUE(walker.IsMoving());
    EXPECT_NEAR(npc.GetTransform().Position().y, 0, 0.2f);
}

// As when he comes back to his quiet controller after a fight.
TEST_F(Sidewalk, APedestrianGivenNoRouteSetsOffFromTheNearestPoint) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {18, 0, 0.5f});
    Ref<BaseControllerNPC> controller;
    npc.BaseNPC->ChangeController(NPCControllerType::Pedestrian, controller);
    const PedestrianHumanoidController& walker = *controller.As<PedestrianHumanoidController>();
    EXPECT_EQ(walker.FromPoint(), second);
    ASSERT_TRUE(walker.ToPoint()) << "on his way to a neighbour";
    AdvanceSeconds(4);
    EXPECT_GT(Distance(Flat(npc.GetTransform().Position()), Vec3(18, 0, 0.5f)), 3) << "and walking there";
}

TEST_F(Sidewalk, APedestrianBlockedForMoreThanFourSecondsTurnsBack) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {0, 0, 0});
    PedestrianHumanoidController& walker = Walker(npc);
    AdvanceSeconds(2);
    const float x = npc.GetTransform().Position().x;
    SceneObject& wall = SceneObject::Create("Crate");
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.GetTransform().SetPosition({x + 1.2f, 1, 0});
    wall.Add<BoxCollider>().SetSize({0.5f, 2, 4});
    AdvanceSeconds(3.5);
    EXPECT_EQ(walker.ToPoint(), second) << "still waiting";
    EXPECT_FALSE(walker.IsMoving());
    AdvanceSeconds(2.5);
    EXPECT_EQ(walker.ToPoint(), first) << "turned back";
    EXPECT_EQ(walker.FromPoint(), second);
}

// As a walker back from a fight out in the street, with a car waiting for him just ahead: both ends of his lane lie
// beyond it, so turning back leaves him facing it again.
TEST_F(Sidewalk, AWalkerWhomTurningBackDoesNotFreeStepsRoundWhatStandsInHisWay) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {10, 0, -8});
    PedestrianHumanoidController& walker = Walker(npc);
    SceneObject& car = SceneObject::Create("Car");
    car.SetLayer(Layer::SimpleStaticObject);
    car.GetTransform().SetPosition({10, 0.75f, -5.35f});
    car.Add<BoxCollider>().SetSize({1.8f, 1.5f, 4.4f});  // nose on, half a metre off
    AdvanceSeconds(6);
    EXPECT_LT(npc.GetTransform().Position().z, -7.5f) << "held in front of it";
    EXPECT_EQ(walker.ToPoint(), first) << "and turned back in vain";
    EXPECT_TRUE(AdvanceUntil([&] { return npc.GetTransform().Position().z > -5; }, 20)) << "round it, on his way";
}

TEST_F(Sidewalk, ABoardARiderDropsLiesWhereItFellUntilItsSectorIsSwitchedOff) {
    SceneObject::Create("Viewer").Add<Camera>().GetObject().SetTag("MainCamera");
    SceneObject::Create("Sectors").Add<SectorManager>();
    SceneObject& board = SceneObject::Create("Board");
    HumanoidStatusNPC& npc = Spawn(Citizen(), {2, 0, 2});
    PedestrianHumanoidController& rider = Walker(npc);
    rider.dummyPropObject = board;
    rider.behvObject = npc.GetObject().AddChild("Ride");
    Ref<BaseControllerNPC> fighter;
    npc.BaseNPC->ChangeController(NPCControllerType::Smart, fighter);

    const std::vector<Ref<DroppedRide>> dropped = FindAllInScene<DroppedRide>();
    ASSERT_EQ(dropped.size(), 1u) << "the board fell off as he turned to fight";
    EXPECT_LT(Distance(dropped[0]->GetTransform().Position(), Vec3(2, 0, 2)), 1);
    AdvanceSeconds(2.1);
    ASSERT_TRUE(dropped[0]) << "it lies near the viewer";
    dropped[0]->GetTransform().SetPosition({350, 0, 350});
    AdvanceSeconds(2.1);
    EXPECT_FALSE(dropped[0]) << "cleared away with its sector";
}

TEST_F(Sidewalk, APhraseWhoseChanceFailsStillBlocksTalkForTheClipsLengthAndOneSaidForTwice) {
    HumanoidStatusNPC& npc = Spawn(Citizen());
    TalkingObject& voice = *npc.BaseNPC->NPCPhrases;
    const AudioClip clip("Word", std::vector<float>(22050, 0.1f), 22050);
    voice.Phrases = {{PhraseType::Alarm, {clip}, 0}, {PhraseType::Attack, {clip}, 1}};
    const float now = Time::Now();
    voice.TalkPhraseOfType(PhraseType::Alarm);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), now + 1, 1e-3f);
    voice.TalkPhraseOfType(PhraseType::Attack);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), now + 1, 1e-3f) << "quiet until then";
    AdvanceSeconds(1.1);
    voice.TalkPhraseOfType(PhraseType::Attack);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), Time::Now() + 2, 1e-3f);
    EXPECT_TRUE(voice.IsGreetingAvaible()) << "a quiet walker greets";
    npc.BaseNPC->ChangeController(NPCControllerType::Smart);
    EXPECT_FALSE(voice.IsGreetingAvaible()) << "a fighter does not";
}

}  // namespace
}  // namespace Game::Enemy
