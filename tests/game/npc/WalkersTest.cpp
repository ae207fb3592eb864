/*
 * Puts pedestrians and riders on a straight sidewalk and checks how they move, wait, turn back,
 * lose their rides and talk. A test takes an NPC from the pool, and Walker swaps in the pedestrian
 * controller and gives it the lane from the first point to the second. Leaving that controller, by
 * a fight or by going home, drops the ride as a loose object, so loops over the rides clear up
 * before the next one starts. The talking tests use voices with one-second clips, which makes the
 * times at which speech is blocked easy to read.
 */
#include "content/npc/NpcGraph.h"
#include "content/npc/Rides.h"
#include "content/people/Rig.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/core/sectors/SectorManager.h"
#include "game/npc/controllers/DroppedRide.h"
#include "game/npc/controllers/DummyNPCSensor.h"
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
        // Both points are taken before the graph is moved into the manager. Tests compare them
        // with a walker's own points, so they must stay the same objects after the move.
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
        // The route comes after the change, since the controller that receives it exists only
        // then. Walkers set up here start out from the first point towards the second.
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
    // At x = 18 the middle point is 2 m off, while the ends are 18 and 22 m away, so the middle
    // one must be chosen as the start.
    HumanoidStatusNPC& npc = Spawn(Citizen(), {18, 0, 0.5f});
    Ref<BaseControllerNPC> controller;
    npc.BaseNPC->ChangeController(NPCControllerType::Pedestrian, controller);
    const PedestrianHumanoidController& walker = *controller.As<PedestrianHumanoidController>();
    EXPECT_EQ(walker.FromPoint(), second);
    ASSERT_TRUE(walker.ToPoint()) << "on his way to a neighbour";
    AdvanceSeconds(4);
    // Either neighbour may be picked, so the check is on distance covered and not on direction.
    EXPECT_GT(Distance(Flat(npc.GetTransform().Position()), Vec3(18, 0, 0.5f)), 3) << "and walking there";
}

TEST_F(Sidewalk, APedestrianBlockedForMoreThanFourSecondsTurnsBack) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {0, 0, 0});
    PedestrianHumanoidController& walker = Walker(npc);
    // He needs to be well under way first, so that the wait begins at the wall and not at the
    // spawn.
    AdvanceSeconds(2);
    const float x = npc.GetTransform().Position().x;
    SceneObject& wall = SceneObject::Create("Crate");
    wall.SetLayer(Layer::SimpleStaticObject);
    // The wall is 0.5 m thick with its centre 1.2 m ahead, so its face is 0.95 m from him. It is 4
    // m wide across the lane.
    wall.GetTransform().SetPosition({x + 1.2f, 1, 0});
    wall.Add<BoxCollider>().SetSize({0.5f, 2, 4});
    // At 3.5 s he has been blocked for less than four seconds and keeps his aim. The next 2.5 s
    // bring the total to 6, past the limit, and his two points change places.
    AdvanceSeconds(3.5);
    EXPECT_EQ(walker.ToPoint(), second) << "still waiting";
    EXPECT_FALSE(walker.IsMoving());
    AdvanceSeconds(2.5);
    EXPECT_EQ(walker.ToPoint(), first) << "turned back";
    EXPECT_EQ(walker.FromPoint(), second);
}

// As when two walkers meet head on at a crossing and their shoulders rub: the spin they give each other's bodies
// must not hold a walker to his old way once he has turned back.
TEST_F(Sidewalk, AWalkerWhoseBodyIsSetSpinningStillTurnsToHisPoint) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {10, 0, 0});
    PedestrianHumanoidController& walker = Walker(npc);
    npc.GetTransform().SetForward({-1, 0, 0});  // facing away from the end of his lane
    // A brush against him sets his body turning, and nothing slows a body's turning but what it meets.
    npc.BaseNPC->Find<RigidBody>()->SetAngularVelocity({0, 3, 0});
    // A dot product of 0.95 means facing within about 18 degrees of the lane. He starts at -1,
    // looking the opposite way.
    EXPECT_TRUE(AdvanceUntil([&] { return Dot(npc.GetTransform().Forward(), Vec3(1, 0, 0)) > 0.95f; }, 2))
        << "he faces his way on within two seconds";
    // One more second tells a walker who holds his heading from one who merely spun through it.
    AdvanceSeconds(1);
    EXPECT_GT(Dot(npc.GetTransform().Forward(), Vec3(1, 0, 0)), 0.95f) << "and keeps to it";
    EXPECT_TRUE(walker.IsMoving());
}

// As a walker back from a fight out in the street, with a car waiting for him just ahead: both ends of his lane lie
// beyond it, so turning back leaves him facing it again.
TEST_F(Sidewalk, AWalkerWhomTurningBackDoesNotFreeStepsRoundWhatStandsInHisWay) {
    // He stands 8 m to the side of the lane, so whichever end he makes for, his way leads towards
    // +z and through the car.
    HumanoidStatusNPC& npc = Spawn(Citizen(), {10, 0, -8});
    PedestrianHumanoidController& walker = Walker(npc);
    SceneObject& car = SceneObject::Create("Car");
    car.SetLayer(Layer::SimpleStaticObject);
    // The box is 4.4 m long, so it spans z from -7.55 to -3.15, and its near face is 0.45 m ahead
    // of him.
    car.GetTransform().SetPosition({10, 0.75f, -5.35f});
    car.Add<BoxCollider>().SetSize({1.8f, 1.5f, 4.4f});  // nose on, half a metre off
    // Six seconds is enough for the first turn back, which needs just over four, but not yet for a
    // way round.
    AdvanceSeconds(6);
    EXPECT_LT(npc.GetTransform().Position().z, -7.5f) << "held in front of it";
    EXPECT_EQ(walker.ToPoint(), first) << "and turned back in vain";
    // Beyond z = -5 he is past the middle of the car, a place he can reach only by going along its
    // side.
    EXPECT_TRUE(AdvanceUntil([&] { return npc.GetTransform().Position().z > -5; }, 20)) << "round it, on his way";
}

TEST_F(Sidewalk, ABoardARiderDropsLiesWhereItFellUntilItsSectorIsSwitchedOff) {
    // The tagged camera stands at the origin and serves as the viewer. The board falls close to
    // it, so its sector starts out switched on.
    SceneObject::Create("Viewer").Add<Camera>().GetObject().SetTag("MainCamera");
    SceneObject::Create("Sectors").Add<SectorManager>();
    SceneObject& board = SceneObject::Create("Board");
    HumanoidStatusNPC& npc = Spawn(Citizen(), {2, 0, 2});
    PedestrianHumanoidController& rider = Walker(npc);
    // A plain citizen's controller is given a board and a ride object by hand, which is enough for
    // it to drop something when it is left.
    rider.dummyPropObject = board;
    rider.behvObject = npc.GetObject().AddChild("Ride");
    Ref<BaseControllerNPC> fighter;
    npc.BaseNPC->ChangeController(NPCControllerType::Smart, fighter);

    const std::vector<Ref<DroppedRide>> dropped = FindAllInScene<DroppedRide>();
    ASSERT_EQ(dropped.size(), 1u) << "the board fell off as he turned to fight";
    EXPECT_LT(Distance(dropped[0]->GetTransform().Position(), Vec3(2, 0, 2)), 1);
    // The same wait is used near the viewer and far away, so the difference in outcome comes from
    // the place alone.
    AdvanceSeconds(2.1);
    ASSERT_TRUE(dropped[0]) << "it lies near the viewer";
    dropped[0]->GetTransform().SetPosition({350, 0, 350});
    AdvanceSeconds(2.1);
    // The reference turns false once its object is destroyed, so this checks removal and not just
    // an inactive board.
    EXPECT_FALSE(dropped[0]) << "cleared away with its sector";
}

/// The four rides, in the order of their templates.
constexpr HumanoidBehaiviour Rides[] = {HumanoidBehaiviour::SkateBoard, HumanoidBehaiviour::HoverBoard,
                                        HumanoidBehaiviour::Gyro, HumanoidBehaiviour::SmallBicycle};

const SceneObject& RiderOf(std::size_t kind) {
    // The index must follow the order of Rides above, as tests name the ride from one list and
    // spawn from the other. An index past the end throws.
    return *Content::Npc::StreetRiderTemplates().at(kind);
}

/// Sends a rider home, and clears away the ride that he leaves as he goes, so that the next one has the lane.
void SendHome(HumanoidStatusNPC& npc) {
    // The return comes before the search, because it is the going home that drops the ride.
    PoolManager::Instance().ReturnToPool(npc.GetObject());
    for (const Ref<DroppedRide>& loose : FindAllInScene<DroppedRide>()) Destroy(loose->GetObject());
}

TEST_F(Sidewalk, EveryRiderRidesHisLaneFasterThanAWalkerRaisedOnHisRide) {
    HumanoidStatusNPC& walker = Spawn(Citizen(), {0, 0, 0});
    Walker(walker);
    AdvanceSeconds(3);
    // A walker's distance over three seconds is the yardstick, so the riders below are timed over
    // the same three.
    const float walked = walker.GetTransform().Position().x;
    // He must leave the lane, or the first rider would come up behind him and stop.
    PoolManager::Instance().ReturnToPool(walker.GetObject());
    for (std::size_t kind = 0; kind < std::size(Rides); ++kind) {
        SCOPED_TRACE(NameOf(Rides[kind]));
        HumanoidStatusNPC& rider = Spawn(RiderOf(kind), {0, 0, 0});
        PedestrianHumanoidController& controller = Walker(rider);
        ASSERT_TRUE(controller.behvObject && controller.behvObject->IsActive()) << "on his ride";
        AdvanceSeconds(3);
        const Vec3 at = rider.GetTransform().Position();
        // He sets off facing across the lane and turns into it as he goes.
        EXPECT_GT(at.x, walked + 2);
        // The margin of 1.5 m covers what he loses by setting off side-on to the lane and turning
        // into it.
        EXPECT_NEAR(at.x, Content::Npc::RidingSpeed(Rides[kind]) * 3, 1.5f) << "speed x time along the lane";
        EXPECT_LT(std::abs(at.z), 1.5f) << "on the lane";
        EXPECT_GT(Dot(rider.GetTransform().Forward(), Vec3(1, 0, 0)), 0.98f) << "facing along it";
        // His origin is at his soles, so on a street at y = 0 this height is that of the ride
        // under him.
        EXPECT_GT(at.y, 0.1f) << "stood on the ride, not in the street";
        EXPECT_LT(at.y, 0.25f);
        SendHome(rider);
    }
}

TEST_F(Sidewalk, EveryRiderFollowsTheGroundUpAndDownRampsAndKerbs) {
    // Along the lane, from the street: a ramp up to a sidewalk 0.15 m high from x = 3 to 5, its kerb down at x = 9,
    // and the kerb of the next sidewalk up at x = 12, from which a ramp leads back down from x = 15 to 17.
    constexpr float Kerb = 0.15f, Run = 2;
    // A rise of 0.15 over a run of 2 gives about 4.3 degrees.
    const float tilt = Degrees(std::atan2(Kerb, Run));
    const auto slab = [](const char* name, float from, float to, float top) {
        SceneObject& made = SceneObject::Create(name);
        made.SetLayer(Layer::Terrain);
        // Slabs are 1 m thick and placed by their upper face: for a top of 0.15 the centre goes to
        // -0.35.
        made.GetTransform().SetPosition({(from + to) / 2, top - 0.5f, 0});
        made.Add<BoxCollider>().SetSize({to - from, 1, 10});
    };
    const auto ramp = [&](const char* name, float from, float degrees) {
        SceneObject& made = SceneObject::Create(name);
        made.SetLayer(Layer::Terrain);
        const Quat turn = AngleAxis(degrees, Axis::Forward);
        // The middle of the sloping face is fixed first, at half the run and half the kerb. The
        // centre then lies half a metre below it along the tilted normal. For the ramp from x = 3
        // the face runs from (3, 0) to (5, 0.15).
        made.GetTransform().SetPose(Vec3(from + Run / 2, Kerb / 2, 0) - turn * Vec3(0, 0.5f, 0), turn);
        // The length is that of the slope, about 2.006 m, and not the run of 2, so the face
        // reaches both edges.
        made.Add<BoxCollider>().SetSize({Length(Vec2(Run, Kerb)), 1, 10});
    };
    ramp("RampUp", 3, tilt);
    slab("Sidewalk", 5, 9, Kerb);
    slab("NextSidewalk", 12, 15, Kerb);
    ramp("RampDown", 15, -tilt);
    // This gives the height of the same ground by arithmetic, to compare the rider with. At x = 4
    // it is 0.15 x 1 / 2 = 0.075, and at x = 16 the same on the way down. It has to be changed
    // together with the pieces built above.
    const auto groundAt = [&](float x) {
        if (x < 3 || x >= 17 || (x >= 9 && x < 12)) return 0.0f;
        if (x < 5) return Kerb * (x - 3) / Run;
        return x < 15 ? Kerb : Kerb * (17 - x) / Run;
    };
    for (std::size_t kind = 0; kind < std::size(Rides); ++kind) {
        SCOPED_TRACE(NameOf(Rides[kind]));
        HumanoidStatusNPC& rider = Spawn(RiderOf(kind), {0, 0, 0}, LookRotation({1, 0, 0}));
        Walker(rider);
        // Half a second lets him settle on his ride. He must still be short of the ramp at x = 3,
        // or the clearance taken next would include part of the slope.
        AdvanceSeconds(0.5);
        const Transform& body = rider.GetTransform();
        const float clearance = body.Position().y;  // His soles over the street, stood on his ride.
        float worst = 0, worstAt = 0;
        int frames = 0;
        while (body.Position().x < 18.5f) {
            const float x = body.Position().x;
            // What is left after taking away ground and clearance is his error: positive when he
            // floats, negative when he sinks.
            const float off = body.Position().y - groundAt(x) - clearance;
            // Over a kerb's edge he drops or rises within a quarter of a metre.
            const bool overAnEdge = (x >= 9 && x < 9.25f) || (x >= 12 && x < 12.25f);
            // The largest error by size is kept with its sign and place, so that a failure tells
            // which way he was off and where.
            if (!overAnEdge && std::abs(off) > std::abs(worst)) worst = off, worstAt = x;
            AdvanceFrames(1);
            // The limit on frames ends the test if a rider gets stuck, since the loop waits only
            // on his position.
            ASSERT_LT(++frames, 600) << "he rides on, at x = " << x;
        }
        EXPECT_LT(std::abs(worst), 0.01f)
            << "neither floating over the ground nor sunk into it: " << worst << " at x = " << worstAt;
        SendHome(rider);
    }
}

TEST_F(Sidewalk, EveryRiderStopsShortOfSomeoneStandingInHisLane) {
    for (std::size_t kind = 0; kind < std::size(Rides); ++kind) {
        SCOPED_TRACE(NameOf(Rides[kind]));
        Vec3 start, end;
        // The manager works out where the lane really runs between the two points. Both people are
        // placed by its start, so the bystander stands in the rider's line.
        traffic->CalcTargetSidewalkPoint(*first, *second, 1, start, end);
        HumanoidStatusNPC& bystander = Spawn(Citizen(), start + Vec3(9, 0, 0));
        HumanoidStatusNPC& rider = Spawn(RiderOf(kind), start, LookRotation({1, 0, 0}));
        PedestrianHumanoidController& controller = Walker(rider);
        AdvanceSeconds(4);
        EXPECT_FALSE(controller.IsMoving()) << "waiting behind him";
        // His front wheel or the nose of his board never reaches the man's body.
        EXPECT_GT(Distance(Flat(rider.GetTransform().Position()), Flat(bystander.GetTransform().Position())), 0.95f);
        // Together with the distance above this pins down where he waits: more than 5 m along, yet
        // not closer than 0.95 m to the man at 9 m from the start.
        EXPECT_GT(rider.GetTransform().Position().x, 5) << "yet he rode up to him";
        SendHome(rider);
        // The bystander goes home too, or the next ride would find two people in the lane.
        SendHome(bystander);
    }
}

TEST_F(Sidewalk, AKnockedOffRiderLeavesHisRideLyingWhereItWasAndStandsAsAWalkerDoes) {
    for (std::size_t kind = 0; kind < std::size(Rides); ++kind) {
        SCOPED_TRACE(NameOf(Rides[kind]));
        HumanoidStatusNPC& rider = Spawn(RiderOf(kind), {0, 0, 0}, LookRotation({1, 0, 0}));
        PedestrianHumanoidController& controller = Walker(rider);
        AdvanceSeconds(1.5);
        // The place is noted before the hit, because the hit makes him change controller and let
        // go of the ride at once.
        const Vec3 rideAt = controller.behvObject->GetTransform().Position();
        rider.OnHit(DamageType::MeleeHit, player, 5, rider.GetTransform().Position() + Vec3(0, 1, 0), Vec3(0, 0, 1));
        EXPECT_EQ(rider.BaseNPC->CurrentControllerType(), NPCControllerType::Smart) << "he turns to fight or flee";

        const std::vector<Ref<DroppedRide>> dropped = FindAllInScene<DroppedRide>();
        ASSERT_EQ(dropped.size(), 1u);
        const Ref<RigidBody> body = dropped[0]->GetObject().Find<RigidBody>();
        ASSERT_TRUE(body) << "a loose body of its own";
        // No frame has passed since the hit, so the ride must lie within 5 cm of where he rode it.
        EXPECT_LT(Distance(dropped[0]->GetTransform().Position(), rideAt), 0.05f) << "let go where it was";
        AdvanceSeconds(2.5);
        EXPECT_LT(Length(body->Velocity()), 0.1f) << "and come to rest";
        EXPECT_EQ(dropped[0]->GetObject().Layer(), Layer::SmallDynamic) << "solid to people again";
        EXPECT_LT(Distance(Flat(dropped[0]->GetTransform().Position()), Flat(rideAt)), 1.5f) << "near where it fell";
        // The lowest point of its box is compared with the street at y = 0, so a ride that hangs
        // in the air or sinks in is caught, whichever side it lies on.
        const float lowest = dropped[0]->GetObject().Find<BoxCollider>()->WorldBounds().Min.y;
        EXPECT_NEAR(lowest, 0, 0.05f) << "lying on the ground";

        // The body he walks in now is a walker's: the next controller finds it as if he had never ridden.
        const Ref<CapsuleCollider> capsule = rider.BaseNPC->RootModel->Find<CapsuleCollider>();
        // This is the capsule centre of someone on foot. On the board it is 0.67, as the test of
        // the reused controller shows, so a value left over from riding would be noticed.
        EXPECT_EQ(capsule->Center(), Vec3(0, 0.85f, 0));
        EXPECT_EQ(rider.BaseNPC->RootModel->GetTransform().LocalRotation(), NoRotation);
        EXPECT_EQ(rider.BaseNPC->NPCAnimator->Graph(), Content::Npc::NpcGraph()) << "on his own graph again";
        EXPECT_FALSE(rider.BaseNPC->NPCAnimator->Bool("BiCycle"));
        // The controller can still be asked after he has changed to another, since it has gone
        // back to its pool and was not destroyed.
        EXPECT_FALSE(controller.IsInited());
        EXPECT_FALSE(controller.behvObject->IsActive()) << "the pooled controller's ride is put away";
        SendHome(rider);
        // A frame passes before the next rider, whose check expects exactly one dropped ride in
        // the scene.
        AdvanceFrames(1);
    }
}

TEST_F(Sidewalk, APooledRideControllerMountsTheNextRiderAfresh) {
    // The local names first and second hide the fixture's road points of the same name. Walker is
    // a fixture method and still uses the points, so the route is not affected.
    HumanoidStatusNPC& first = Spawn(RiderOf(0), {0, 0, 0});
    PedestrianHumanoidController& board = Walker(first);
    const Ref<SceneObject> ride = board.behvObject;
    // Changing to Smart sends the ride controller back to its pool, which frees it for the next
    // rider.
    first.BaseNPC->ChangeController(NPCControllerType::Smart);
    SendHome(first);

    HumanoidStatusNPC& second = Spawn(RiderOf(0), {0, 0, 4});
    PedestrianHumanoidController& again = Walker(second);
    EXPECT_EQ(&again, &board) << "the same controller, from its pool";
    EXPECT_TRUE(ride->IsActive()) << "his board shows again";
    EXPECT_EQ(second.BaseNPC->RootModel->Find<CapsuleCollider>()->Center(), Vec3(0, 0.67f, 0));
    // The model's forward matches the rider's right, so the body is turned a quarter to the side
    // while the NPC itself still faces along his way.
    EXPECT_NEAR(Dot(second.BaseNPC->RootModel->GetTransform().Forward(), second.GetTransform().Right()), 1, 1e-4f)
        << "side-on to the way he rides";
    EXPECT_EQ(second.BaseNPC->NPCAnimator->Graph(), board.AnimatorWithController->Graph());

    // The bicycle's flag sets the pedalling going, and the feet ride pedals that turn as the wheels roll.
    HumanoidStatusNPC& cyclist = Spawn(RiderOf(3), {0, 0, -4}, LookRotation({1, 0, 0}));
    PedestrianHumanoidController& bicycle = Walker(cyclist);
    EXPECT_TRUE(bicycle.isIK);
    AdvanceSeconds(0.5);
    EXPECT_TRUE(cyclist.BaseNPC->NPCAnimator->Bool("BiCycle"));
    EXPECT_EQ(cyclist.BaseNPC->NPCAnimator->CurrentState(0).Name, "Pedal");
    // The pedal is measured from the rider, which takes out the distance he rides. What changes
    // between the two readings is the turning of the pedals.
    const Vec3 pedal = bicycle.leftFoot->Position() - cyclist.GetTransform().Position();
    AdvanceSeconds(0.4);
    EXPECT_GT(Distance(bicycle.leftFoot->Position() - cyclist.GetTransform().Position(), pedal), 0.05f)
        << "the pedals go round";
    const Ref<Transform> ankle =
        cyclist.BaseNPC->RootModel->GetTransform().FindDescendant(Content::People::Bone::LeftFoot);
    // The ankle has to follow the pedal to within 3 cm, which shows the foot being placed on it as
    // it moves.
    EXPECT_LT(Distance(ankle->Position(), bicycle.leftFoot->Position()), 0.03f) << "with his foot on them";
}

TEST_F(Sidewalk, APhraseWhoseChanceFailsStillBlocksTalkForTheClipsLengthAndOneSaidForTwice) {
    HumanoidStatusNPC& npc = Spawn(Citizen());
    TalkingObject& voice = *npc.BaseNPC->NPCPhrases;
    // The clip has 22050 samples at 22050 a second, so it lasts exactly one second.
    const AudioClip clip("Word", std::vector<float>(22050, 0.1f), 22050);
    // The last number is the chance: 0 makes the alarm phrase fail for certain and 1 makes the
    // attack phrase succeed.
    voice.Phrases = {{PhraseType::Alarm, {clip}, 0}, {PhraseType::Attack, {clip}, 1}};
    const float now = Time::Now();
    voice.TalkPhraseOfType(PhraseType::Alarm);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), now + 1, 1e-3f);
    // This phrase would be certain to be said, but it comes inside the second blocked by the
    // failed one, so the time does not move.
    voice.TalkPhraseOfType(PhraseType::Attack);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), now + 1, 1e-3f) << "quiet until then";
    AdvanceSeconds(1.1);
    // After 1.1 s the block is over and the phrase is spoken. A spoken clip blocks talk for twice
    // its length, so the next time is two seconds from now.
    voice.TalkPhraseOfType(PhraseType::Attack);
    EXPECT_NEAR(voice.NextAvaibleTalkTime(), Time::Now() + 2, 1e-3f);
    EXPECT_TRUE(voice.IsGreetingAvaible()) << "a quiet walker greets";
    npc.BaseNPC->ChangeController(NPCControllerType::Smart);
    EXPECT_FALSE(voice.IsGreetingAvaible()) << "a fighter does not";
}

TEST_F(Sidewalk, TheHeroBrushingPastAQuietWalkerIsGreetedAndByAFighterNot) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {5, 0, 5});
    TalkingObject& voice = *npc.BaseNPC->NPCPhrases;
    const AudioClip clip("Hello", std::vector<float>(22050, 0.1f), 22050);
    voice.Phrases = {{PhraseType::Greeting, {clip}, 1}};
    SceneObject& hero = SceneObject::Create("Hero");
    hero.SetLayer(Layer::CollisionSensor);
    hero.SetTag(Tags::Player);
    SphereCollider& trigger = hero.Add<SphereCollider>();
    // The hero's sphere is a trigger, so he can be moved right into the walker without the two
    // pushing each other apart.
    trigger.SetTrigger(true);
    trigger.SetRadius(0.45f);
    trigger.SetCenter({0, 1, 0});
    hero.Add<CharacterSensor>();
    const auto brushPast = [&] {
        // He is first taken 5 m away and then put on top of the walker, so a pass begins apart and
        // brings a new contact, not one left over from before.
        hero.GetTransform().SetPosition({5, 0, 0});
        AdvanceSeconds(0.2);
        hero.GetTransform().SetPosition(npc.GetTransform().Position());
        AdvanceSeconds(0.2);
    };

    ASSERT_EQ(npc.BaseNPC->CurrentControllerType(), NPCControllerType::Simple);
    hero.GetTransform().SetPosition(npc.GetTransform().Position() + Vec3(0, 0, 1));
    AdvanceSeconds(0.2);
    // Zero is the value of a voice that has not yet tried to speak, so at 1 m no greeting was even
    // attempted.
    EXPECT_EQ(voice.NextAvaibleTalkTime(), 0) << "standing in his way is not touching him";
    const float before = Time::Now();
    brushPast();
    // The greeting is certain and its clip lasts a second, so talk is blocked for two seconds from
    // the moment of touch. That is well past 1.5 s after the start of the pass.
    EXPECT_GT(voice.NextAvaibleTalkTime(), before + 1.5f) << "he said hello";

    // The wait outlasts the two seconds blocked by the greeting. Silence in the next pass can then
    // come only from his being a fighter.
    AdvanceSeconds(2.5);
    npc.BaseNPC->ChangeController(NPCControllerType::Smart);
    const float quiet = voice.NextAvaibleTalkTime();
    brushPast();
    EXPECT_EQ(voice.NextAvaibleTalkTime(), quiet) << "a fighter does not greet";
}

}  // namespace
}  // namespace Game::Enemy
