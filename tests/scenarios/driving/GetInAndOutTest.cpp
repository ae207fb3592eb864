#include "engine/audio/AudioSource.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/core/sound/BackgroundMusic.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/monetisation/facade/Controller.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/model/Weapon.h"
#include "tests/scenarios/driving/DrivingScene.h"

namespace Game::Scenarios {
namespace {

class GetInAndOut : public DrivingScene {
protected:
    /// Lays cash, as a dragged-out driver drops it, and the skateboard by the driver's door; gives the door's place.
    Vec3 LayCashAndTheBoardByTheDoor() {
        const Vec3 door = car->VehiclePoints.EnterFromPositions.front()->Position();
        PickUps::PickUpManager::Instance().GenerateMoneyOnPoint(door);
        FindObject("Skateboard")->GetTransform().SetPosition(door + Vec3(0, 0.05f, 0));
        return door;
    }
};

TEST_F(GetInAndOut, FiftyRoundsOfGettingInAndOutLeaveCameraPanelAndHeroAsTheyBegan) {
    // The street stays empty, so that nobody walks between the hero and the door for fifty rounds.
    Traffic::TrafficManager& traffic = *Traffic::TrafficManager::Instance();
    traffic.ClearVehicles();
    traffic.MaxCountPedestrians = 0;
    const Ref<CameraManager::CameraMode> onFoot = CameraMode();
    const float healthBefore = player->Health.Current;
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        WalkUpAndGetIn();
        ASSERT_EQ(OpenPanel(), ControlsType::Car);
        ASSERT_EQ(CameraMode()->Type(), Character::Modes::Type::ThirdPersonVehicle);
        GetOut();
        ASSERT_FALSE(interactions->inVehicle);
        ASSERT_TRUE(AdvanceUntil([&] { return GetInShown(); }, 8)) << "offered the car again";
    }
    EXPECT_EQ(CameraMode(), onFoot);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, Ref<Transform>(&player->GetTransform()));
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    EXPECT_FALSE(player->GetTransform().Parent()) << "he stands on his own";
    EXPECT_TRUE(player->IsEnabled());
    EXPECT_FALSE(player->Find<RigidBody>()->IsKinematic());
    EXPECT_TRUE(player->Find<RigidBody>()->IsEnabled());
    EXPECT_FLOAT_EQ(player->Health.Current, healthBefore);
    EXPECT_NEAR(player->GetTransform().Up().y, 1, 1e-3f) << "upright";
    EXPECT_NEAR(player->GetTransform().Position().y, car->GetTransform().Position().y, 0.3f) << "on the sidewalk";
    EXPECT_FALSE(car->Controller()) << "the car is parked";
    int controllers = 0;
    SearchScene(Inactive::Skip, [&](SceneObject& object) {
        controllers += static_cast<int>(object.FindAll<Vehicle::VehicleController>().size());
        return false;
    });
    EXPECT_EQ(controllers, 0) << "every controller went back to its pool";
}

// The key goes down and up again before the next frame, at frame rates with two physics steps to a frame, one, and
// frames without a step: the tap still seats him, once, and the next one lets him out.
TEST_F(GetInAndOut, AReturnTapShorterThanAFrameSeatsHimAndTheNextLetsHimOut) {
    const auto tapReturn = [&] {
        fingers.PressKey(Key::Return);
        fingers.ReleaseKey(Key::Return);
    };
    for (const double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        FramesPerSecond = rate;
        const Vec3 door = car->VehiclePoints.EnterFromPositions.front()->Position();
        ASSERT_TRUE(WalkTowards(
            door, [&] { return GetInShown(); }, 8));
        AdvanceSeconds(0.3);
        tapReturn();
        ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsDrivingAVehicle(); }, 12)) << "the tap seated him";
        ASSERT_TRUE(AdvanceUntil([&] { return GetOutShown(); }, 8));
        AdvanceSeconds(0.5);
        EXPECT_TRUE(interactions->inVehicle) << "one tap, one change";
        tapReturn();
        ASSERT_TRUE(AdvanceUntil([&] { return !interactions->inVehicle; }, 4)) << "the next tap let him out";
        AdvanceSeconds(0.5);
        EXPECT_FALSE(interactions->inVehicle);
        ASSERT_TRUE(AdvanceUntil([&] { return GetInShown(); }, 8));
    }
}

TEST_F(GetInAndOut, WithTheDriversDoorFreeTheHeroGetsOutOnTheDriversSideAndHasHisGunBackOnceHeIsOut) {
    WalkUpAndGetIn();
    const Ref<SceneObject> gun = player->WeaponHolder()->CurrentWeapon()->GetObject();
    EXPECT_FALSE(gun->IsActive()) << "put away at the wheel";
    fingers.Tap(VehicleButton());
    AdvanceFrames(3);
    ASSERT_FALSE(interactions->inVehicle);
    EXPECT_TRUE(player->Motor()->IsGettingInOrOut()) << "he is still climbing out";
    EXPECT_FALSE(gun->IsActive());
    AdvanceSeconds(1);
    EXPECT_FALSE(player->Motor()->IsGettingInOrOut());
    EXPECT_TRUE(gun->IsActive()) << "out of the car, he has his gun in hand again";
    const Transform& body = car->GetTransform();
    const Vec3 fromCar = player->GetTransform().Position() - body.Position();
    EXPECT_LT(Dot(fromCar, body.Right()), -0.5f) << "beside the left door, where he sat";
    EXPECT_LT(Distance(player->GetTransform().Position(), car->VehiclePoints.EnterFromPositions.front()->Position()),
              0.5f);
}

TEST_F(GetInAndOut, WhileHisPoseSettlesInTheSeatTheHeroStaysInTheCarForAtMostThreeSeconds) {
    WalkUpAndGetIn();
    AnimationController& motor = *player->Motor();
    motor.StartTweak();
    AdvanceSeconds(1.1);
    ASSERT_TRUE(motor.tweakStart);
    EXPECT_FALSE(interactions->IsPossibleGetOut()) << "no getting out halfway into the seat";
    EXPECT_FALSE(motor.MainAnimator->IsEnabled()) << "the animator leaves the copied pose alone";
    ASSERT_TRUE(AdvanceUntil([&] { return !motor.tweakStart; }, 3.5)) << "the settling ends by itself";
    EXPECT_TRUE(interactions->IsPossibleGetOut());
}

TEST_F(GetInAndOut, ACarOfferedBehindAVideoWaitsForTheVideoBeforeTheHeroWalksToIt) {
    car->DoWatchAdToPlay = true;
    const Vec3 door = car->VehiclePoints.EnterFromPositions.front()->Position();
    ASSERT_TRUE(WalkTowards(
        door, [&] { return GetInShown(); }, 8));
    AdvanceSeconds(0.3);
    const Vec3 stood = player->GetTransform().Position();
    fingers.Tap(VehicleButton());
    AdvanceSeconds(3);
    EXPECT_TRUE(Ads::Controller::Instance().HasPendingRequest()) << "a video is asked for";
    EXPECT_FALSE(player->MoveToCar);
    EXPECT_FALSE(interactions->inVehicle) << "no video has been watched";
    EXPECT_LT(Distance(player->GetTransform().Position(), stood), 0.3f);
}

// As a robot folds into its car form and unfolds again: no walk, no door, straight into the seat and out of it.
TEST_F(GetInAndOut, AnInstantEntryAndExitSeatTheHeroAndStandHimUpAgain) {
    const Ref<CameraManager::CameraMode> onFoot = CameraMode();
    interactions->InstantEnterVehicle(*car, false);
    AdvanceSeconds(1);
    ASSERT_TRUE(interactions->IsDrivingAVehicle());
    EXPECT_EQ(player->GetTransform().Parent(), Ref<Transform>(&car->GetTransform()));
    EXPECT_EQ(OpenPanel(), ControlsType::Car);
    EXPECT_TRUE(player->InitiatedDriverStatus) << "his stand-in rides in the car";
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->GetAudioSource().IsMuted()) << "the car's radio plays instead";

    EXPECT_EQ(interactions->InstantExitVehicle(), Ref<Vehicle::DrivableVehicle>(car));
    AdvanceSeconds(2);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(player->GetTransform().Parent());
    EXPECT_FALSE(player->InitiatedDriverStatus) << "and is given back";
    EXPECT_FALSE(music->GetAudioSource().IsMuted());
    EXPECT_EQ(OpenPanel(), ControlsType::Character);
    EXPECT_EQ(CameraMode(), onFoot);
    EXPECT_FALSE(car->Controller());
}

// Cash that a dragged-out driver dropped lies by the door, and the skateboard with it: offered to him on foot, neither
// is at the wheel, where their buttons' places belong to driving, and their keys and taps take nothing there.
TEST_F(GetInAndOut, AtTheWheelThePickUpAndTheBoardByTheDoorAreNotOfferedAndTheirKeysTakeNothing) {
    LayCashAndTheBoardByTheDoor();
    const Ref<SceneObject> pickUpButton = interactions->GetWeaponButton;
    const Ref<SceneObject> boardButton = interactions->GetInPropsButton;
    const Vec2 pickUpAt = Vec2(1920, 0) + Vec2(-760, 420);  // where the pick-up button shows on foot
    const int money = Character::PlayerInfoManager::Money();
    WalkUpAndGetIn();
    EXPECT_FALSE(pickUpButton->IsActive()) << "the pick-up button went with the on-foot controls";
    EXPECT_FALSE(boardButton->IsActive()) << "the get-out button has the place to itself";

    fingers.TapKey(Key::G);
    fingers.TapKey(Key::T);
    fingers.Tap(pickUpAt);
    AdvanceSeconds(1);
    EXPECT_EQ(Character::PlayerInfoManager::Money(), money) << "the cash is not taken from the driver's seat";
    EXPECT_FALSE(CharacterPropsController::instance->isSkating);
    EXPECT_FALSE(CharacterPropsController::instance->IsMounting());
    EXPECT_TRUE(interactions->IsDrivingAVehicle());

    GetOut();
    ASSERT_TRUE(AdvanceUntil([&] { return pickUpButton->IsActive(); }, 2)) << "standing by it again, it is offered";
    fingers.TapKey(Key::G);
    AdvanceFrames(2);
    EXPECT_GE(Character::PlayerInfoManager::Money(), money + 80) << "and taken on foot";
}

// His body and sensor are switched off in the seat, and what is switched off leaves a trigger without a word: the cash
// and the board by the door must still let go of him, or he would find them offered, and take them, wherever he next
// gets out.
TEST_F(GetInAndOut, WhatLayByTheDoorIsNotOfferedWhereHeGetsOutAfterADrive) {
    const Vec3 door = LayCashAndTheBoardByTheDoor();
    const Ref<SceneObject> pickUpButton = interactions->GetWeaponButton;
    const Ref<SceneObject> boardButton = interactions->GetInPropsButton;
    const int money = Character::PlayerInfoManager::Money();
    WalkUpAndGetIn();
    PutOnTheFarLane();  // and away
    HoldStick({0, 1});
    ASSERT_TRUE(AdvanceUntil([&] { return Distance(car->GetTransform().Position(), door) > 30; }, 8));
    HoldStick({0, -1});
    ASSERT_TRUE(AdvanceUntil([&] { return Kmh() < 1; }, 6));
    ReleaseStick();
    GetOut();
    AdvanceSeconds(1);
    EXPECT_FALSE(interactions->inVehicle);
    EXPECT_FALSE(pickUpButton->IsActive()) << "no pick-up lies here";
    EXPECT_FALSE(boardButton->IsActive()) << "nor a board";
    fingers.TapKey(Key::G);
    fingers.TapKey(Key::T);
    AdvanceSeconds(3);
    EXPECT_EQ(Character::PlayerInfoManager::Money(), money) << "the cash by the door is not taken from here";
    EXPECT_FALSE(CharacterPropsController::instance->isSkating) << "nor the board ridden";
    const Ref<SceneObject> lying = FindObject("Skateboard");
    ASSERT_TRUE(lying) << "the board still lies";
    EXPECT_LT(Distance(lying->GetTransform().Position(), door), 1) << "by the door";
}

}  // namespace
}  // namespace Game::Scenarios
