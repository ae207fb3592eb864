/*
 * Puts a saloon into a small simulated world and checks what its controller, wheels, doors, engine
 * sound and control panels do. An input is set or an object is moved, time is advanced in frames
 * or seconds, and the outcome is then read from the live objects; where nothing is advanced before
 * a check, the effect has to come within the call itself. The car has a controller only while it
 * is driven, so tests that need one call Drive first. Those that go on after the car was left keep
 * their own Ref to the old controller, because the car then answers with another or none.
 */
#include <gmock/gmock.h>

#include "content/camera/CameraRig.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "content/ui/ControlPanels.h"
#include "content/vehicles/CarModels.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/controllers/CarController.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "tests/support/WorldTest.h"

namespace Game::Vehicle {
namespace {

/// A saloon on open ground with the hero, his camera and the game screen's controls, driven by the axes the move
/// stick writes.
class CarControllerTest : public Harness::WorldTest {
protected:
    // The second at the end lets the car, placed 5 cm above the ground, settle on its wheels
    // before a test measures it.
    CarControllerTest() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layer::Terrain);
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({400, 1, 400});
        SceneObject& hero = Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(-5, 0, 0)});
        Content::People::MakePlayer(hero);
        player = &*hero.Find<Player>();
        SceneObject::Create("Players").Add<PlayerManager>();
        Content::Camera::MakeCameraRig(hero.GetTransform());
        SceneObject& canvas = SceneObject::Create("UI").AddChild("Canvas");
        canvas.Add<CanvasRect>();
        canvas.Add<Canvas>();
        Content::Interface::BuildControls(canvas.AddChild("Game"));
        car = &Instantiate(
            *Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon")).Find<DrivableVehicle>(),
            {.Position = Vec3(0, 0.05f, 0)});
        // Set() takes the place of the stick: the value holds until the next Set, 1 being full
        // ahead and -1 full back.
        throttle.Register("Vertical");
        AdvanceSeconds(1);
    }

    // Asks the car anew on each call and dereferences the result unchecked, so it may be used only
    // between Drive and the moment the car is left.
    CarController& Controller() const { return *car->Controller().As<CarController>(); }
    // The vector is a copy, but its Refs lead to the live colliders, so torques and radii read
    // through it are current.
    std::vector<Ref<WheelCollider>> Wheels() const { return car->WheelColliders(); }

    Player* player = nullptr;
    DrivableVehicle* car = nullptr;
    VirtualAxis throttle;
};

TEST_F(CarControllerTest, AtTopSpeedTheMotorLetsGoAndOnlyBrakingStillActs) {
    car->Drive(*player);
    throttle.Set(1);
    AdvanceSeconds(0.5);
    for (const Ref<WheelCollider>& wheel : Wheels()) EXPECT_GT(wheel->MotorTorque, 0) << "pulling";

    // MaxSpeed is in km/h and velocities are in m/s, hence the 3.6. A limit of 180 would give 50 +
    // 1 = 51 m/s, just past the top speed, while the throttle is still held at 1.
    car->MainRigidbody()->SetVelocity(car->GetTransform().Forward() * (car->MaxSpeed / 3.6f + 1));
    AdvanceFrames(3);
    for (const Ref<WheelCollider>& wheel : Wheels()) {
        EXPECT_EQ(wheel->MotorTorque, 0) << "no torque is left on the wheels past the top speed";
        EXPECT_EQ(wheel->BrakeTorque, 0);
    }
    // Pulling back while the car still rolls forward counts as braking and not as reverse, and
    // brakes with PullForce, not with the BrakeTorque that holds a car once it is left.
    throttle.Set(-1);
    AdvanceFrames(3);
    EXPECT_TRUE(Controller().IsBraking());
    for (const Ref<WheelCollider>& wheel : Wheels()) EXPECT_EQ(wheel->BrakeTorque, CarController::PullForce);
}

TEST_F(CarControllerTest, ALeftCarHasNoMotorTorqueAndStaysPut) {
    car->Drive(*player);
    throttle.Set(1);
    AdvanceSeconds(1);
    throttle.Set(0);
    // Without this the car would coast on after the exit, and the drift measured below would say
    // nothing about leftover torque.
    car->MainRigidbody()->SetVelocity(Vec3(0));
    car->GetOut();
    // Read with no frame in between: GetOut itself has to clear the motor torque and put the
    // brakes on.
    for (const Ref<WheelCollider>& wheel : Wheels()) {
        EXPECT_EQ(wheel->MotorTorque, 0);
        EXPECT_EQ(wheel->BrakeTorque, CarController::BrakeTorque);
    }
    const Vec3 left = car->GetTransform().Position();
    AdvanceSeconds(5);
    EXPECT_LT(Distance(car->GetTransform().Position(), left), 0.05f);
}

// Both callbacks raise the same counter, so an exit run twice would show as 2. The five seconds
// leave room for a callback that comes late.
TEST_F(CarControllerTest, ASecondDeInitDoesNothing) {
    car->Drive(*player);
    CarController& controller = Controller();
    int finished = 0;
    controller.DeInit([&] { ++finished; });
    controller.DeInit([&] { ++finished; });
    AdvanceSeconds(5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(controller.IsInitialized());
}

TEST_F(CarControllerTest, ALateExitCallbackLeavesACarThatIsDrivenAgainOnItsWheels) {
    // A car whose doors play: the first controller lets go only once the door has shut.
    SceneObject& substrate = car->GetObject().AddChild("Substrate");
    // The substrate starts switched off and the wheels switched on. Parking the car would change
    // that, so these two objects show at the end whether the first exit still reached the car.
    substrate.Add<BoxCollider>().SetSize({1.8f, 0.3f, 4});
    substrate.SetActive(false);
    car->VehicleSubstrateColider = substrate;
    car->Wheels = car->GetTransform().FindChild("Wheels")->GetObject();
    car->Drive(*player);
    // Held in a Ref of its own, since after the second Drive the car answers with a different
    // controller.
    const Ref<CarController> first = car->Controller().As<CarController>();
    const Ref<CarSpecific> record = first->Specific().As<CarSpecific>();
    // The animator is what makes the exit take time. It can be added only now, because the record
    // is reached through the controller of a driven car.
    record->CarAnimator = &record->GetObject().Add<Animator>();
    car->GetOut();
    EXPECT_TRUE(first->GetObject().IsActive()) << "still shutting the door";

    // With T as the exit time, the second drive starts at T/2, the first controller's callback
    // falls due at T, and the checks below are made at 3T/2, well after it.
    AdvanceSeconds(record->GetOutAnimationTime / 2);
    car->Drive(*player);
    const Ref<VehicleController> second = car->Controller();
    ASSERT_TRUE(second);
    // Were the same controller handed out again, the checks on the first and the second would
    // contradict each other, so the test stops here in that case.
    ASSERT_NE(second, Ref<VehicleController>(first));
    AdvanceSeconds(record->GetOutAnimationTime);
    EXPECT_FALSE(first->IsInitialized());
    EXPECT_TRUE(car->Wheels->IsActive()) << "the late callback did not park the car under its new driver";
    EXPECT_FALSE(substrate.IsActive());
    EXPECT_TRUE(second->IsInitialized());
}

TEST_F(CarControllerTest, LeavingWaterRestartsADrownedEngineButNotOneThatWasStopped) {
    car->Drive(*player);
    VehicleController& controller = Controller();
    // Called by hand while the car stands on dry land, so the controller finds itself out of the
    // water within the next frames.
    controller.Drowning();
    EXPECT_FALSE(controller.EngineEnabled());
    AdvanceFrames(2);
    EXPECT_TRUE(controller.EngineEnabled()) << "out of the water it runs again";

    // The order matters: the engine is already off when the water comes, so leaving the water has
    // nothing to restart. Only the explicit EnableEngine below brings it back.
    controller.DisableEngine();  // as a fire stops it
    controller.Drowning();
    AdvanceFrames(2);
    EXPECT_FALSE(controller.EngineEnabled()) << "the burning engine stays off on dry land";
    controller.EnableEngine();
    EXPECT_TRUE(controller.EngineEnabled());
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, DeepWaterStopsTheEngineAndTheCarDrivesOnOnceOutOfIt) {
    car->Drive(*player);
    SceneObject& lake = SceneObject::Create("Lake");
    lake.SetLayer(Layer::Water);
    // The box is 4 high with its centre 2 below the origin, so the water fills y from -2.8 to 1.2
    // and reaches 10 to every side of the car.
    lake.GetTransform().SetPosition({0, 1.2f, 0});  // a volume's origin is its surface
    BoxCollider& water = lake.Add<BoxCollider>();
    water.SetTrigger(true);
    water.SetSize({20, 4, 20});
    water.SetCenter({0, -2, 0});
    AdvanceSeconds(1);
    EXPECT_TRUE(car->DeepInWater);
    EXPECT_FALSE(Controller().EngineEnabled());
    throttle.Set(1);
    AdvanceSeconds(1);
    EXPECT_LT(car->Speed(), 1) << "a drowned engine pulls nothing";

    // The water now covers z from 90 to 110, too far ahead for the car to reach before the test
    // ends.
    lake.GetTransform().SetPosition({0, 1.2f, 100});  // the water drains away from under the car
    AdvanceFrames(3);
    EXPECT_FALSE(car->DeepInWater) << "out of the water at once, not at the next check";
    AdvanceSeconds(1);
    EXPECT_TRUE(Controller().EngineEnabled());
    // The throttle has been held at 1 since the car was under water, so it pulls away as soon as
    // the engine runs again.
    AdvanceSeconds(1);
    EXPECT_GT(car->Speed(), 10);
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, TheEnginePitchRisesWithTheRevsAndSinksToIdleWhenTheStickIsLetGo) {
    car->Drive(*player);
    AudioSource& engine = *Controller().EngineAudioSource;
    EXPECT_TRUE(engine.IsPlaying());
    EXPECT_FLOAT_EQ(engine.Pitch(), CarController::StartPitch);
    throttle.Set(1);
    AdvanceSeconds(0.6);
    const float pulling = engine.Pitch();
    // 0.45 is the higher of the two idle pitches used below, so an engine that merely idles cannot
    // pass in whatever gear it is.
    EXPECT_GT(pulling, 0.45f);
    std::vector<int> gears;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        AdvanceFrames(1);
        // Only changes are recorded, so the list is one longer than the number of shifts: gears 1,
        // 2, 3 make a size of 3.
        if (gears.empty() || gears.back() != Controller().CurrentGear()) gears.push_back(Controller().CurrentGear());
        EXPECT_LE(engine.Pitch(), 2.0f) << "never past the highest pitch";
    }
    EXPECT_GE(gears.size(), 3u) << "it shifts";
    throttle.Set(0);
    AdvanceSeconds(1.5);
    // The idle pitch depends on the gear, and the car may still be rolling in a higher one after
    // 1.5 seconds, so the expected value is chosen from the gear it is in now.
    const float idle = Controller().CurrentGear() > 1 ? 0.45f : 0.4f;
    EXPECT_NEAR(engine.Pitch(), idle, 0.01f) << "off the throttle the revs fall to idle";
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, WhileItsDoorSwingsTheCarTakesNobodyAndTheDoorShutsWhereItWas) {
    DrivableCar& saloon = *car->GetObject().Find<DrivableCar>();
    // Taken before the door moves, as the pose that both angles below are measured from.
    const Quat shut = saloon.LeftDoor->LocalRotation();
    EXPECT_TRUE(saloon.IsAbleToEnter());
    saloon.OpenVehicleDoor(VehicleDoor::LeftDoor, true);
    // The checks fall at 0.3, 0.6 and 1.6 times DoorTime: the door stands open and blocks the car,
    // the car takes people again, and the door is back in its first pose.
    AdvanceSeconds(saloon.DoorTime * 0.3f);
    EXPECT_FALSE(saloon.IsAbleToEnter()) << "the door is in the way";
    EXPECT_GT(AngleBetween(saloon.LeftDoor->LocalRotation(), shut), saloon.DoorOpenAngle - 1);
    AdvanceSeconds(saloon.DoorTime * 0.3f);
    EXPECT_TRUE(saloon.IsAbleToEnter());
    AdvanceSeconds(saloon.DoorTime);
    EXPECT_LT(AngleBetween(saloon.LeftDoor->LocalRotation(), shut), 0.01f);
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, EveryKindWithAPanelOpensItsOwnAndTheOthersLeaveTheOpenOneAsItIs) {
    GlobalComponent::ControlsPanelManager& panels = GlobalComponent::ControlsPanelManager::Instance();
    const std::pair<VehicleType, ControlsType> kinds[] = {
        {VehicleType::Car, ControlsType::Car},       {VehicleType::Motorbike, ControlsType::Moto},
        {VehicleType::Bicycle, ControlsType::Bike},  {VehicleType::Tank, ControlsType::Tank},
        {VehicleType::Copter, ControlsType::Copter}, {VehicleType::Mech, ControlsType::Mech},
    };
    // The kinds run in one sequence without a reset, so every switch but the first also has to
    // replace the panel opened just before it.
    for (const auto& [vehicle, panel] : kinds) {
        Controls::SetControlsByVehicle(vehicle);
        AdvanceFrames(1);
        EXPECT_EQ(panels.ActivePanel()->GetPanelType(), panel) << static_cast<int>(vehicle);
        EXPECT_TRUE(panels.ActivePanel()->GetObject().IsActive());
    }
    // The loop ended on the mech, so finding the mech's panel still active shows that the boat
    // changed nothing.
    Controls::SetControlsByVehicle(VehicleType::Boat);
    EXPECT_EQ(panels.ActivePanel()->GetPanelType(), ControlsType::Mech) << "a boat has no panel of its own";
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    AdvanceFrames(1);
    EXPECT_EQ(panels.ActivePanel()->GetPanelType(), ControlsType::Character);
    for (const char* name : Content::Interface::VehiclePanelNames) {
        // The panels looked for should be switched off, so the search has to include inactive
        // objects; otherwise it would find nothing to dereference.
        EXPECT_FALSE(FindObject(std::string("Controls/") + name, Inactive::Include)->IsActive()) << name;
    }
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, AControllerTakenBackMidDoorDoesNotLetGoOfItsNextCarLater) {
    // A car whose doors play goes back to its pool while driven: its controller is returned at once.
    car->Drive(*player);
    const Ref<CarController> first = car->Controller().As<CarController>();
    const Ref<CarSpecific> record = first->Specific().As<CarSpecific>();
    record->CarAnimator = &record->GetObject().Add<Animator>();
    // Copied before DeInit, because the record belongs to the controller that is about to be
    // handed back.
    const float doorTime = record->GetOutAnimationTime;
    car->DeInit();
    EXPECT_FALSE(car->Controller());

    DrivableVehicle& next =
        Instantiate(*Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon")).Find<DrivableVehicle>(),
                    {.Position = Vec3(10, 0.05f, 0)});
    AdvanceFrames(2);
    next.Drive(*player);
    // This may be the very object the first car gave back, so it is not compared with the first
    // one. Reuse is just the case in which a leftover door delay would strike the new drive.
    const Ref<VehicleController> second = next.Controller();
    ASSERT_TRUE(second);
    AdvanceSeconds(doorTime + 1);
    EXPECT_TRUE(second->IsInitialized()) << "the first car's door delay ended the new drive";
    EXPECT_EQ(second->DrivenVehicle(), Ref<DrivableVehicle>(&next));
    EXPECT_TRUE(second->Specific());
}

}  // namespace
}  // namespace Game::Vehicle

namespace Game::Vehicle {
namespace {

TEST_F(CarControllerTest, ABarrierBelowTheRoofBesideTheLeftDoorSendsTheDriverOutOnTheRight) {
    // Half the saloon's height above its origin, below the one metre a tall default would give.
    SceneObject& barrier = SceneObject::Create("Barrier");
    barrier.SetLayer(Layer::SimpleStaticObject);
    // The barrier stands 1.15 to 1.45 to the left and reaches from the car's origin to 0.8 above
    // it. A probe at one metre would pass over its top and call the left door free.
    barrier.GetTransform().SetPosition(car->GetTransform().Position() - car->GetTransform().Right() * 1.3f +
                                       Vec3(0, 0.4f, 0));
    barrier.Add<BoxCollider>().SetSize({0.3f, 0.8f, 4});
    AdvanceFrames(1);
    Vec3 offset;
    const bool blocked =
        car->IsDoorBlockedOffset(LayerMask{Layer::SimpleStaticObject}, player->GetTransform(), offset, true);
    EXPECT_TRUE(blocked);
    // The offset is measured along the car's right axis, so an exit on the left would give a
    // negative value.
    EXPECT_GT(Dot(offset, car->GetTransform().Right()), 1) << "out through the free right door";
}

TEST_F(CarControllerTest, ScrapingAlongAWallThrowsSparksAndAHeadOnKnockThrowsNone) {
    car->Drive(*player);
    CarController& controller = Controller();
    // The wall's normal points back at the car along -z; the wall moves past the car at these velocities.
    const std::pair<Vec3, bool> cases[] = {
        {{0, 0, 12}, false},    // straight into it
        {{2.5f, 0, 1}, false},  // grazing, but slower than 3 along it
        {{10, 0, 1}, true},     // scraping along it
        {{6, 0, 9}, false},     // more into it than along it
    };
    // Sparks need a speed along the wall of at least 3 that is also greater than the speed into
    // it. With the normal along z, {10, 0, 1} slides at 10 and presses at 1, so it sparks; {6, 0,
    // 9} slides at 6 but presses at 9, so it does not.
    for (const auto& [velocity, sparks] : cases) {
        SCOPED_TRACE(testing::PrintToString(velocity));
        const ContactPoint point{.Point = Vec3(0, 0.6f, 2.3f), .Normal = Vec3(0, 0, -1)};
        // The span only views the local point, which therefore has to live until Particles
        // returns.
        const Contact scrape{.Points = std::span(&point, 1), .RelativeVelocity = velocity};
        // Counted anew for each case, since sparks of an earlier one may still be in the scene;
        // only an increase counts.
        const int before = static_cast<int>(FindAllInScene<ParticleSystem>().size());
        controller.Particles(scrape);
        EXPECT_EQ(static_cast<int>(FindAllInScene<ParticleSystem>().size()) > before, sparks);
    }
}

TEST_F(CarControllerTest, AirborneWheelsGrowToHalfAgainTheirSizeAndShrinkBackOnceDown) {
    // The radii are copied, because the colliders' own values change during the test.
    std::vector<float> start;
    for (const Ref<WheelCollider>& wheel : Wheels()) start.push_back(wheel->Radius);
    // Without gravity the car hangs at 10 m and its wheels stay off the ground for as long as the
    // growth takes.
    car->MainRigidbody()->SetUsesGravity(false);
    car->GetTransform().SetPosition({0, 10, 0});
    // Short enough to catch the wheels halfway: clearly larger than at the start, but not yet at
    // the limit.
    AdvanceSeconds(0.55f);
    for (std::size_t k = 0; k < start.size(); ++k) {
        EXPECT_GT(Wheels()[k]->Radius, start[k] + 0.05f) << "an airborne wheel grows";
        EXPECT_LT(Wheels()[k]->Radius, 1.5f * start[k]);
    }
    AdvanceSeconds(4);
    // Growth stops at exactly one and a half times the start: a radius of 0.4 would end at 0.6 and
    // stay there.
    for (std::size_t k = 0; k < start.size(); ++k) EXPECT_FLOAT_EQ(Wheels()[k]->Radius, 1.5f * start[k]);

    car->MainRigidbody()->SetUsesGravity(true);
    // A fall from 10 m takes about 1.4 seconds under ordinary gravity, which leaves over three for
    // the wheels to shrink.
    AdvanceSeconds(5);
    for (std::size_t k = 0; k < start.size(); ++k) {
        EXPECT_TRUE(Wheels()[k]->IsGrounded());
        EXPECT_FLOAT_EQ(Wheels()[k]->Radius, start[k]) << "back on the ground it shrinks to its own size";
    }
    // Landing on enlarged wheels must not tip the car over: 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(Dot(car->GetTransform().Up(), Axis::Up), 0.99f);
}

}  // namespace
}  // namespace Game::Vehicle
