/*
 * Plays out in the real game scene what can befall a car and the people around it: a stolen seat,
 * crashes and fire, death at the wheel, deep water and pedestrians knocked down. The tests mostly
 * steer with the stick and buttons a player would use, then wait with AdvanceUntil, which takes a
 * time limit so that a missing event fails the test. CarLife keeps traffic away and offers an open
 * pad for driving; RunOver and RunDownFast repeat one accident for several places of the victim.
 * Any test that drives must first put the hero in the car, which DriveOnOpenGround does itself.
 */
#include <filesystem>
#include <optional>

#include <fmt/format.h>

#include "content/npc/NpcTemplates.h"
#include "content/people/Rig.h"
#include "content/vehicles/CarDrivers.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/DriverStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/scenarios/driving/DrivingScene.h"
#include "tools/harness/Picture.h"

namespace Game::Scenarios {
namespace {

using Vehicle::VehicleStatus;
using SmokeState = VehicleStatus::SmokeState;

/// The real scene with its street kept empty, so that only what a scenario places meets the car.
class CarLife : public DrivingScene {
protected:
    CarLife() {
        Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
        // A test that needs a pedestrian takes one from the pool and places him itself.
        traffic.MaxCountVehicles = traffic.MaxCountPedestrians = 0;
    }

    // This is the car's whole status, not a number: its hit points are at Health().Health.Current.
    // The pointer is not checked, so the car must have its status.
    VehicleStatus& Health() const { return *car->GetVehicleStatus(); }

    /// The hero at the wheel on a square of tarmac out at sea, facing +z, with nothing about.
    void DriveOnOpenGround() {
        // The hero gets in where the car is parked. Seated, he is a child of the car, so moving
        // the car to the pad below takes him along.
        WalkUpAndGetIn();
        SceneObject& pad = SceneObject::Create("Skid pad");
        pad.SetLayer(Layer::Terrain);
        // The box is 1 m thick, so sinking its centre by half a metre puts its top exactly at the
        // height of PadCentre.
        pad.GetTransform().SetPosition(PadCentre - Vec3(0, 0.5f, 0));
        pad.Add<BoxCollider>().SetSize({PadSize, 1, PadSize});
        // The car starts 5 cm above the tarmac, and the second that follows lets it come to rest
        // on its wheels before a test measures anything.
        car->GetTransform().SetPose(PadCentre + Vec3(0, 0.05f, 0), NoRotation);
        AdvanceSeconds(1);
    }

    /// A concrete wall across the car's way, `ahead` metres before it.
    void WallAhead(float ahead) {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.SetLayer(Layer::SimpleStaticObject);
        // The distance runs to the middle of the wall, which is 1 m thick: with 9 m asked for, the
        // near face is 8.5 m from the car's origin. The offset is along the world's z axis, so the
        // car must be facing +z.
        wall.GetTransform().SetPosition(car->GetTransform().Position() + Vec3(0, 1.5f, ahead));
        wall.Add<BoxCollider>().SetSize({12, 3, 1});
    }

    // Gathers lines on show as well as those waiting their turn, so a message counts from the
    // moment it is queued. Entries whose label is gone are skipped.
    static std::vector<std::string> FeedLines() {
        std::vector<std::string> lines;
        const GlobalComponent::InGameLogManager& feed = GlobalComponent::InGameLogManager::Instance();
        for (const auto* list : {&feed.Shown(), &feed.Queued()}) {
            for (const Ref<Label>& line : *list) {
                if (line) lines.push_back(line->Text());
            }
        }
        return lines;
    }

    /// Draws the car from 9 m off its left side into pictures/`name`.png; the game's cameras draw on afterwards.
    void SnapFromAside(const std::string& name) {
        // Only cameras that are on now are remembered, so one that was already off stays off
        // afterwards. The list is made before the side camera exists and so never holds it.
        std::vector<Ref<Camera>> running;
        for (const Ref<Camera>& camera : FindAllInScene<Camera>()) {
            if (camera->IsEnabled()) running.push_back(camera);
        }
        SceneObject& eye = SceneObject::Create("SideCamera");
        // The view is centred 3 m ahead of the car's origin, which leaves room in the picture for
        // somebody flung forwards.
        const Vec3 at = car->GetTransform().Position() + car->GetTransform().Forward() * 3.0f;
        const Vec3 from = at - car->GetTransform().Right() * 9.0f + Vec3(0, 1.5f, 0);
        eye.GetTransform().SetPose(from, LookRotation(at - from));
        Camera& view = eye.Add<Camera>();
        view.FieldOfView = 50;
        view.Clear = ClearMode::Sky;
        // The others are off while the picture is drawn, so that it shows the side view alone.
        for (const Ref<Camera>& camera : running) camera->SetEnabled(false);
        Harness::DrawToPng(std::filesystem::current_path() / "pictures" / (name + ".png"), 960, 540);
        DestroyNow(&eye);
        for (const Ref<Camera>& camera : running) camera->SetEnabled(true);
    }

    static constexpr Vec3 PadCentre{-400, 0.3f, -400};
    // The pad reaches 90 m from its centre each way, from -490 to -310 on both axes.
    static constexpr float PadSize = 180;
};

TEST_F(CarLife, TheHeroDragsTheDriverOutOfAnOccupiedCarAndTheFeedNamesTheModel) {
    Vehicle::DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    ASSERT_TRUE(driver.HaveDriver()) << "somebody sits at the wheel";
    ASSERT_TRUE(driver.DriverStatus);
    // The car keeps its driver as a general HitEntity, so the status is cast to that type before
    // the two pointers are compared.
    ASSERT_EQ(car->CurrentDriver.Get(), static_cast<HitEntity*>(driver.DriverStatus.Get()));

    const Vec3 door = car->VehiclePoints.EnterFromPositions.front()->Position();
    ASSERT_TRUE(WalkTowards(
        door, [&] { return GetInShown(); }, 8))
        << "the occupied car is offered";
    AdvanceSeconds(0.3);
    fingers.Tap(VehicleButton());
    Ref<Enemy::HumanoidStatusNPC> pulled;
    std::vector<std::string> feed;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Both results are gathered on every frame, because the driver's status may be let go
            // and a feed line may fade before the wait is over. Lines are collected many times
            // over, which does no harm to the search below.
            if (driver.InitedStatusNPC()) pulled = driver.InitedStatusNPC();
            for (const std::string& line : FeedLines()) feed.push_back(line);
            // He counts as out of the car once he no longer hangs on any parent.
            return pulled && !pulled->GetTransform().Parent();
        },
        16))
        << "the driver comes out of the car";
    const Enemy::BaseNPC& npc = *pulled->BaseNPC;
    EXPECT_FALSE(pulled->Dead);
    // The entry points are used by position: the first is the door the hero walks to, and the one
    // at index 2 is where the driver lands. Reordering them in the car's template would break this
    // test.
    EXPECT_LT(Distance(npc.GetTransform().Position(), car->VehiclePoints.EnterFromPositions[2]->Position()), 1.5f)
        << "he lands where a dragged-out driver falls";
    const Ref<Enemy::SmartHumanoidController> brain = npc.CurrentController().As<Enemy::SmartHumanoidController>();
    ASSERT_TRUE(brain) << "he turns on the hero";
    EXPECT_THAT(brain->PersonalTargets(), testing::Contains(Ref<HitEntity>(player)));
    EXPECT_FALSE(driver.HaveDriver()) << "nobody is left at the wheel but the hero";
    // The expected line is made by the feed's own formatter, so rewording the message does not
    // break the test, while a different model name does.
    EXPECT_THAT(feed, testing::Contains(GlobalComponent::InGameLogManager::Format(
                          GlobalComponent::MessageType::SitInCar, "Universal")));
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            return Distance(player->GetTransform().Position(), car->VehiclePoints.DriverPosition->Position()) < 0.35f;
        },
        6))
        << "the hero takes the seat";
    EXPECT_EQ(player->GetTransform().Parent(), Ref<Transform>(&car->GetTransform()));
}

TEST_F(CarLife, CrashesBringSmokeThenFireThenABlastAndAWreck) {
    DriveOnOpenGround();
    WallAhead(9);
    // Starts with the present state and grows only when the state changes. The final comparison
    // therefore checks the order of the stages, and fails if one is skipped, comes back or is seen
    // twice.
    std::vector<SmokeState> seen{Health().CurrentSmokeState()};
    const auto note = [&] {
        if (Health().CurrentSmokeState() != seen.back()) seen.push_back(Health().CurrentSmokeState());
    };
    // Twelve crashes are the upper limit; the loop ends as soon as the car burns. A car that takes
    // less damage from each hit might need more.
    for (int crash = 0; crash < 12 && !Health().IsBurning(); ++crash) {
        SCOPED_TRACE(crash);
        const float before = Health().Health.Current;
        HoldStick({0, 1});
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                note();
                // Any loss of health counts as the crash, compared with the value at the start of
                // this run and not with full health.
                return Health().Health.Current < before;
            },
            6))
            << "the car hits the wall";
        // Backing off for 1.6 s gives the car a fresh run-up, without which it would only lean on
        // the wall and do little harm.
        HoldStick({0, -1});
        AdvanceSeconds(1.6);
        ReleaseStick();
        AdvanceSeconds(0.3);
        note();
    }
    ASSERT_TRUE(Health().IsBurning()) << "the last stage is fire";
    EXPECT_THAT(seen,
                testing::ElementsAre(SmokeState::None, SmokeState::Low, SmokeState::Medium, SmokeState::Critical));
    EXPECT_FALSE(Controller().EngineEnabled()) << "a burning engine stops";
    EXPECT_TRUE(Health().SmokePoint->FindInChildren<ParticleSystem>()) << "flames show on the bonnet";

    // The hero has to be out before the fire ends in a blast, since he would die with the car if
    // he were still at the wheel.
    GetOut();
    ASSERT_TRUE(AdvanceUntil([&] { return !car->GetObject().IsActive(); }, 30)) << "the fire finishes the car";
    // Fetched while the wreck is standing and kept, so that the same object can be checked again
    // after it has been cleared away.
    const Ref<SceneObject> wreck = Health().DestroyedObject();
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->IsActive()) << "a burnt wreck stands in its place";
    EXPECT_EQ(wreck->Name(), "SaloonWreck(Clone)");
    EXPECT_TRUE(FindObject("ExplosionFx(Clone)")) << "it went up in a blast";
    EXPECT_FALSE(interactions->inVehicle);

    // One second beyond the delay leaves room for the change back. The car that returns is the
    // same object, switched on again with its health and smoke reset.
    AdvanceSeconds(VehicleStatus::ReappearDelay + 1);
    EXPECT_FALSE(wreck->IsActive()) << "the wreck is cleared away";
    EXPECT_TRUE(car->GetObject().IsActive()) << "the car parked in the street comes back";
    EXPECT_FLOAT_EQ(Health().Health.Current, Health().Health.Max);
    EXPECT_EQ(Health().CurrentSmokeState(), SmokeState::None);
}

TEST_F(CarLife, AHeroStillAtTheWheelWhenTheCarBlowsUpDiesBesideIt) {
    WalkUpAndGetIn();
    // Taken before the blast, because the distance he is thrown is measured from where the car
    // stood.
    const Vec3 at = car->GetTransform().Position();
    Health().Die();
    AdvanceSeconds(0.1);
    EXPECT_TRUE(player->Dead);
    EXPECT_FALSE(player->GetTransform().Parent()) << "thrown clear of the wreck";
    EXPECT_FALSE(interactions->inVehicle);
    // Height is left out, so being thrown upwards does not count as being clear of the car.
    const float away = Length(Flat(player->GetTransform().Position() - at));
    EXPECT_GT(away, 1) << "outside the body";
    EXPECT_LT(away, 3.5f) << "beside it";
    EXPECT_FALSE(car->GetObject().IsActive());
    AdvanceSeconds(3);
    EXPECT_EQ(CameraMode()->Type(), Character::Modes::Type::Dead);
}

TEST_F(CarLife, ShotDeadAtTheWheelHeSeesTheDeathScreenAndWakesWithTheOnFootStickThatWalksHim) {
    WalkUpAndGetIn();
    ASSERT_EQ(OpenPanel(), ControlsType::Car);
    ASSERT_TRUE(player->InitiatedDriverStatus);
    // At the wheel the hero is hit through a separate driver status. Killing that, and not the
    // player directly, is how a shot through the window would reach him.
    player->InitiatedDriverStatus->Die();
    const PlayerDieManager& deaths = *PlayerDieManager::Instance();
    const auto shows = [](const std::string& controls) {
        // Panels that are closed are inactive, so the search has to include those. The result is
        // used unchecked, which means the name must be that of a panel in the scene.
        return FindObject("UI/Canvas/Game/Controls/" + controls, Inactive::Include)->IsActive();
    };
    // The text appears letter by letter, so the wait is for the complete message and not for the
    // panel alone.
    ASSERT_TRUE(AdvanceUntil([&] { return deaths.Links.DeadMessageText->Text() == "OUT COLD"; }, 4))
        << "the message is typed on the death panel";
    EXPECT_TRUE(deaths.Links.DeadPanel->GetObject().IsActive()) << "over the street, not closed by the way out";
    EXPECT_FALSE(shows("Car"));
    EXPECT_FALSE(shows("Character")) << "the controls give way to it";

    ASSERT_TRUE(AdvanceUntil([&] { return !player->Dead; }, 30)) << "he wakes";
    AdvanceSeconds(1);
    EXPECT_TRUE(shows("Character")) << "on foot, the on-foot controls";
    EXPECT_FALSE(shows("Car")) << "not the car's he died in";
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    const Vec3 from = player->GetTransform().Position();
    HoldStick({0, 1});
    AdvanceSeconds(2);
    ReleaseStick();
    EXPECT_GT(Length(Flat(player->GetTransform().Position() - from)), 3) << "and their stick walks him";
    // He is given half a second to come to a halt; the drift is measured over the next half second
    // only.
    AdvanceSeconds(0.5);
    const Vec3 lifted = player->GetTransform().Position();
    AdvanceSeconds(0.5);
    EXPECT_LT(Length(Flat(player->GetTransform().Position() - lifted)), 0.2f) << "and stops once the thumb is lifted";
}

TEST_F(CarLife, MovedWhileThrownFromTheWreckHeStillWalksOnceHeWakes) {
    WalkUpAndGetIn();
    Health().Die();
    // Long enough for the throw to have begun, and short enough that the teleport below still
    // interrupts it.
    AdvanceSeconds(0.3);
    ASSERT_TRUE(player->Dead);
    // The cheat panel's teleport switches the body off and on, which stops the throw before it hands the body back.
    const Vec3 aside = player->GetTransform().Position() + Vec3(6, 0, 0);
    ASSERT_TRUE(interactions->TeleportPlayerToPosition(aside));
    ASSERT_TRUE(AdvanceUntil([&] { return !player->Dead; }, 30)) << "he wakes";
    AdvanceSeconds(1);
    // Measured from where he stands after waking, so neither the throw nor the teleport counts
    // towards the 3 m he has to walk.
    const Vec3 from = player->GetTransform().Position();
    HoldStick({0, 1});
    AdvanceSeconds(2);
    ReleaseStick();
    EXPECT_GT(Length(Flat(player->GetTransform().Position() - from)), 3) << "the stick walks him";
}

TEST_F(CarLife, DeepWaterWarnsThatTheHeroIsDrowningAndStopsTheEngine) {
    DriveOnOpenGround();
    // Off the pad's edge the sea is several metres deep.
    car->GetTransform().SetPose(PadCentre + Vec3(0, 1, PadSize / 2 + 12), NoRotation);
    const Ref<UI::DangerIndicator> danger = UI::DangerIndicator::Instance();
    ASSERT_TRUE(danger);
    // The car was set 90 + 12 = 102 m from the middle of the pad, 12 m beyond its edge, so there
    // is no tarmac under it and it goes down.
    ASSERT_TRUE(AdvanceUntil([&] { return car->DeepInWater; }, 8)) << "the car sinks";
    AdvanceSeconds(0.2);
    EXPECT_EQ(danger->Message(), "You are drowning.");
    EXPECT_FALSE(Controller().EngineEnabled());
    // Full throttle for a second tells an engine that is really cut off from one that merely
    // reports being off.
    HoldStick({0, 1});
    AdvanceSeconds(1);
    EXPECT_LT(std::abs(Kmh()), 5) << "the stick no longer drives it";
}

/// Where a pedestrian stands ahead of the car, in metres: farther off, it hits him faster; off the middle, its
/// corner takes him. In each of these a shin that slid fast over the road was once held where it touched it, to be
/// torn from the knee or caught under the car, which kept him jerking on the bonnet or the road.
struct Standing {
    float Ahead, Aside;
};

// GoogleTest prints a parameter with this function when a case fails, and finds it because it
// stands in the same namespace as the type. Without it the place would be shown as raw bytes.
void PrintTo(const Standing& place, std::ostream* out) {
    *out << place.Ahead << " m ahead, " << place.Aside << " m aside";
}

class RunOver : public CarLife, public testing::WithParamInterface<Standing> {};

TEST_P(RunOver, APedestrianFallsClearOfTheCarAndGetsUpOnceAtRest) {
    DriveOnOpenGround();
    SceneObject& walker = PoolManager::Instance().GetFromPool(
        Content::Npc::CitizenTemplate(), car->GetTransform().Position() + Vec3(GetParam().Aside, 0, GetParam().Ahead),
        FromEuler(0, 180, 0));
    const Ref<Enemy::HumanoidStatusNPC> status = walker.Find<Enemy::HumanoidStatusNPC>();
    HoldStick({0, 1});
    // A pedestrian has a ragdoll only while he is down, so its appearance marks the knock, and its
    // absence later on marks that he is up again.
    ASSERT_TRUE(AdvanceUntil([&] { return bool(status->CurrentRagdoll()); }, 6)) << "the car knocks him down";
    HoldStick({0, -1});
    AdvanceSeconds(1);
    ReleaseStick();
    EXPECT_FALSE(status->Dead) << "a knock at town speed hurts but does not kill";
    EXPECT_EQ(status->LastHitOwner, car->CurrentDriver) << "the knock is the driver's doing";
    const Ref<Transform> lying = status->CurrentRagdoll()->GetTransform();
    const Ref<Transform> thigh = lying->FindDescendant(Content::People::Bone::LeftThigh);
    const Ref<Transform> shin = lying->FindDescendant(Content::People::Bone::LeftShin);
    // The distance from thigh to shin while he lies there is the length his leg should keep;
    // stretch is whatever it gains beyond that.
    const float knee = Distance(thigh->Position(), shin->Position());
    float stretch = 0;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // The bones belong to the ragdoll, so they are measured only while it is still in use.
            if (status->CurrentRagdoll())
                stretch = std::max(stretch, Distance(thigh->Position(), shin->Position()) - knee);
            return !status->CurrentRagdoll() && walker.IsActive();
        },
        8))
        << "he gets up";
    EXPECT_LT(stretch, 0.15f) << "his legs stay whole";
    // Leaning by more than about 18 degrees would bring this below 0.95.
    EXPECT_GT(walker.GetTransform().Up().y, 0.95f) << "on his feet";
}

INSTANTIATE_TEST_SUITE_P(AheadOfTheCar, RunOver,
                         testing::Values(Standing{14, 0}, Standing{17, 0.7f}, Standing{20, 0.35f}));

/// A man in the way of a car at 80 km/h, which goes more than his width into him within one physics step: off the
/// middle of its bonnet by `Aside` metres, facing it or crossing its way.
struct InTheWay {
    float Aside;
    bool Crossing;
};

void PrintTo(const InTheWay& man, std::ostream* out) {
    *out << man.Aside << " m aside, " << (man.Crossing ? "crossing" : "facing the car");
}

class RunDownFast : public CarLife, public testing::WithParamInterface<InTheWay> {};

TEST_P(RunDownFast, HeIsKnockedDownWhereTheBumperMeetsHimAndFlungAheadByTheDriverWithoutTheCarPassingThroughHim) {
    DriveOnOpenGround();
    // Starting 10 m in from the rear edge leaves 170 m of tarmac ahead for getting up to speed,
    // meeting the man and braking.
    car->GetTransform().SetPose(PadCentre + Vec3(0, 0.05f, -PadSize / 2 + 10), NoRotation);
    AdvanceSeconds(0.5);
    HoldStick({0, 1});
    ASSERT_TRUE(AdvanceUntil([&] { return Kmh() >= 80; }, 20)) << "the car reaches 80 km/h";
    const Ref<BoxCollider> tub = car->GetTransform().FindChild("Hull")->Find<BoxCollider>();
    // Taken from the velocity while the car is moving, since a car at rest has no direction to
    // normalise. For a car heading along +z, `across` comes out as +x.
    const Vec3 way = Normalized(Flat(Body().Velocity())), across = Cross(Axis::Up, way);
    // The car heads along +z, so its box's far end along the way is the bumper.
    const auto nose = [&] { return Dot(tub->WorldBounds().Max, way); };
    // At 80 km/h, or 22.2 m/s, the 16 m to him are covered in about 0.7 s, well inside the limit
    // of 3 s below.
    const Vec3 spot = car->GetTransform().Position() + way * 16.0f + across * GetParam().Aside;
    SceneObject& walker = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), spot,
                                                              LookRotation(GetParam().Crossing ? across : -way));
    const Ref<Enemy::HumanoidStatusNPC> status = walker.Find<Enemy::HumanoidStatusNPC>();
    std::optional<float> bumperAt;  // metres past his middle when the blow landed
    status->OnHitEvent.Add([&](const Ref<HitEntity>&) {
        // Only the first blow is kept, as later ones come when the car is already over the spot. A
        // value of -0.3 means the bumper was still 30 cm short of his middle.
        if (!bumperAt) bumperAt = nose() - Dot(spot, way);
    });
    // The wait also ends once the bumper is 3 m past him, so a car that drives straight through
    // fails at once on the next check.
    ASSERT_TRUE(AdvanceUntil([&] { return bool(status->CurrentRagdoll()) || nose() > Dot(spot, way) + 3; }, 3));
    ASSERT_TRUE(status->CurrentRagdoll()) << "he falls as a ragdoll";
    ASSERT_TRUE(bumperAt) << "the knock hurts";
    EXPECT_LT(*bumperAt, 0) << "the blow lands as the bumper meets him, not once it is deep inside him";
    EXPECT_EQ(status->LastDamageType, DamageType::Collision);
    EXPECT_EQ(status->LastHitOwner, car->CurrentDriver) << "the knock is the driver's doing";
    const Ref<Transform> hips = status->CurrentRagdoll()->GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
    ASSERT_TRUE(hips);
    ReleaseStick();
    // A tenth of a second lets the throw show in the ragdoll's speed before it is read.
    AdvanceSeconds(0.1);
    const Vec3 flung = hips->Find<RigidBody>()->Velocity();
    EXPECT_GT(Dot(flung, way), 5) << "flung along the way the car went";
    EXPECT_LT(std::abs(Dot(flung, across)), Dot(flung, way)) << "ahead rather than shoved aside";
    EXPECT_GT(Kmh(), 50) << "a man does not stop a car dead";
    SnapFromAside(fmt::format("CarLife.RunDownAt80.{}", GetParam().Crossing ? "crossing" : "facing"));
    // Over the bonnet and the roof, or off to the side, but never through the body of the car, while the driver
    // brakes.
    HoldStick({0, -1});
    for (int frame = 0; frame < 90; ++frame) {
        AdvanceFrames(1);
        // Measured in the box's own space and from its centre, so the check still holds when the
        // car turns or pitches under braking.
        const Vec3 inTub = tub->GetTransform().PointToLocal(hips->Position()) - tub->Center();
        // On each axis this is how far the hips lie below the nearer face, negative when outside.
        // Only the smallest of the three tells: 0.8 m off the middle of a box 1.8 m wide is 0.1 m
        // deep at the side, however far he is from the ends.
        const Vec3 depth = tub->Size() / 2.0f - glm::abs(inTub);
        ASSERT_LT(std::min({depth.x, depth.y, depth.z}), 0.15f) << "his hips are inside the car at frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(At80Kmh, RunDownFast,
                         testing::Values(InTheWay{0, false}, InTheWay{0.5f, true}, InTheWay{0, true}));

TEST_F(CarLife, JumpingOutAtSpeedMakesTheHeroARagdollThrownWithTheCar) {
    DriveOnOpenGround();
    HoldStick({0, 1});
    ASSERT_TRUE(
        AdvanceUntil([&] { return Length(Body().Velocity()) > PlayerInteractionsManager::DropFromSpeedCar + 1; }, 10));
    // Kept from before he jumps, since the car may slow or swerve once nobody is driving.
    const Vec3 travel = Normalized(Body().Velocity());
    ReleaseStick();
    fingers.Tap(VehicleButton());
    ASSERT_TRUE(AdvanceUntil([&] { return bool(player->GetCurrentRagdoll()); }, 3)) << "he leaves as a ragdoll";
    AdvanceSeconds(0.05);
    const Ref<Transform> hips = player->GetRagdollHips();
    ASSERT_TRUE(hips);
    const Ref<RigidBody> body = hips->Find<RigidBody>();
    ASSERT_TRUE(body);
    EXPECT_GT(Dot(body->Velocity(), travel), 1) << "thrown along the way the car went";
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(car->Controller()) << "the car rolls on empty";
}

TEST_F(CarLife, RunningAManDownIsTheDriversDoingAndACrime) {
    DriveOnOpenGround();
    // Read before the accident; what counts is that the value falls, not by how much.
    const float standing = Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police);
    SceneObject& walker = PoolManager::Instance().GetFromPool(
        Content::Npc::CitizenTemplate(), car->GetTransform().Position() + Vec3(0, 0, 14), FromEuler(0, 180, 0));
    const Ref<Enemy::HumanoidStatusNPC> status = walker.Find<Enemy::HumanoidStatusNPC>();
    HoldStick({0, 1});
    ASSERT_TRUE(AdvanceUntil([&] { return bool(status->CurrentRagdoll()); }, 6)) << "the car knocks him down";
    ReleaseStick();
    // Checked first, because two empty references would also be equal and the comparison below
    // would prove nothing.
    ASSERT_TRUE(car->CurrentDriver);
    EXPECT_EQ(status->LastHitOwner, car->CurrentDriver) << "the blow is the hero's, at the wheel";
    EXPECT_GT(status->LastDamage, 0) << "a knock hurts";
    EXPECT_LT(Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police), standing)
        << "the police saw it";
}

}  // namespace
}  // namespace Game::Scenarios
