/*
 * Follows a saloon and the people in it through damage, fire, explosion, drowning, police trouble
 * and replacement in a garage. The car comes from the pool, so the tests can also check what
 * happens when it goes back there and is taken out again. Damage enters through the car's
 * VehicleStatus, while the driver is seated as a DummyDriver whose own status can die apart from
 * the car. Bodies and drivers change owner on the way, so the tests keep Refs taken beforehand and
 * look at whether these are empty, inactive or still parented to the car.
 */
#include <gmock/gmock.h>

#include "content/npc/CityPeople.h"
#include "content/npc/NpcTemplates.h"
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "content/vehicles/CarDrivers.h"
#include "content/vehicles/CarModels.h"
#include "content/vehicles/VehicleSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/DriverStatus.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/garage/GarageSensor.h"
#include "game/vehicles/police/PoliceSiren.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "tests/support/WorldTest.h"

namespace Game::Vehicle {
namespace {

using SmokeState = VehicleStatus::SmokeState;

/// A saloon from its pool on open ground, the hero beside it.
class VehicleLife : public Harness::WorldTest {
protected:
    // The pool manager has to exist before TakeCar asks for its instance, so it is created first
    // and the car is taken last.
    VehicleLife() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layer::Terrain);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({400, 1, 400});
        SceneObject& hero = Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(-8, 0, 0)});
        Content::People::MakePlayer(hero);
        player = &*hero.Find<Player>();
        SceneObject::Create("Players").Add<PlayerManager>();
        car = &TakeCar(Vec3(0, 0.05f, 0));
        AdvanceSeconds(0.5);
    }

    // Each call takes a car out of the pool, which may be a new one or one that was returned
    // earlier. The caller must therefore not assume it differs from a car already given back.
    static DrivableVehicle& TakeCar(Vec3 at) {
        const SceneObject& saloon = Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Saloon"));
        return *PoolManager::Instance().GetFromPool(saloon, at, NoRotation).Find<DrivableVehicle>();
    }
    VehicleStatus& Health() const { return *car->GetVehicleStatus(); }
    // Writes the health directly, past OnHit, so neither smoke nor fire reacts until Tap follows.
    void SetShare(float share) { Health().Health.Current = Health().Health.Max * share; }
    /// A hit that does no harm, so that the smoke is worked out again.
    void Tap() { Health().OnHit(DamageType::Bullet, nullptr, 0, Vec3(0), Axis::Up); }

    Player* player = nullptr;
    DrivableVehicle* car = nullptr;
};

TEST_F(VehicleLife, SmokeThickensByTheShareOfHealthLeftRoundedToATenth) {
    const std::pair<float, SmokeState> cases[] = {
        {1.0f, SmokeState::None},    {0.76f, SmokeState::None},    {0.74f, SmokeState::Low},
        {0.56f, SmokeState::Low},    {0.54f, SmokeState::Medium},  {0.25f, SmokeState::Critical},
        {0.35f, SmokeState::Medium}, {0.1f, SmokeState::Critical},
    };
    // The share is rounded to a tenth before the stage is chosen: 0.76 becomes 0.8 and gives no
    // smoke, while 0.74 becomes 0.7 and gives Low.
    for (const auto& [share, state] : cases) {
        SCOPED_TRACE(share);
        // A critical case sets the car alight. Repairing puts that fire out, so it cannot eat into
        // the health set for the next case.
        Health().Repair(Health().Health.Max);
        SetShare(share);
        Tap();
        EXPECT_EQ(Health().CurrentSmokeState(), state);
    }
    // The last case left the state at Critical, and a share of zero hands back whatever state is
    // current.
    EXPECT_EQ(Health().CalculateSmokeState(0), Health().CurrentSmokeState()) << "at zero the state stays";
}

TEST_F(VehicleLife, TheLastStageSetsTheCarOnFireWhichBurnsTenASecondUntilRepaired) {
    SetShare(0.2f);
    Tap();
    ASSERT_TRUE(Health().IsBurning());
    // Read straight after the hit, so it already lacks the first blow of the fire.
    const float lit = Health().Health.Current;
    EXPECT_NEAR(lit, Health().Health.Max * 0.2f - VehicleStatus::BurnDamage, 0.01f) << "the first blow comes at once";
    // Blows follow at one and two seconds, and the extra 0.05 makes sure the second of them has
    // landed. Together with the first that makes three.
    AdvanceSeconds(2.05);
    EXPECT_NEAR(Health().Health.Current, lit - 2 * VehicleStatus::BurnDamage, 0.01f);
    Health().Repair(Health().Health.Max);
    EXPECT_FALSE(Health().IsBurning());
    const float repaired = Health().Health.Current;
    // Long enough for two more blows, had the fire gone on burning after the repair.
    AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(Health().Health.Current, repaired) << "the fire is out";
    EXPECT_EQ(Health().CurrentSmokeState(), SmokeState::None);
}

TEST_F(VehicleLife, APooledCarThatBlowsUpGoesBackToItsPoolAndItsWreckShedsItsWheelsUntilItIsCleared) {
    // No time passes before the next checks: the swap of car for wreck has to be complete when Die
    // returns.
    Health().Die();
    EXPECT_FALSE(car->GetObject().IsActive());
    const Ref<SceneObject> wreck = Health().DestroyedObject();
    ASSERT_TRUE(wreck && wreck->IsActive());
    const DestroyedCar& shell = *wreck->Find<DestroyedCar>();
    // With an empty list the loops over the left wheels would pass without checking anything.
    ASSERT_FALSE(shell.LeftWheels.empty());
    AdvanceSeconds(1);
    const Transform& frame = wreck->GetTransform();
    for (const Ref<RigidBody>& wheel : shell.LeftWheels) {
        EXPECT_FALSE(wheel->GetTransform().Parent()) << "a wheel came off";
        // Measured along the wreck's own right axis, so the result holds even if the wreck has
        // turned: below -1 means more than a metre to its left.
        EXPECT_LT(Dot(wheel->GetTransform().Position() - frame.Position(), frame.Right()), -1) << "to the left";
    }
    for (const Ref<RigidBody>& wheel : shell.RightWheels) {
        EXPECT_GT(Dot(wheel->GetTransform().Position() - frame.Position(), frame.Right()), 1) << "to the right";
    }
    // This comes on top of the second already spent, so the wreck's time is surely up.
    AdvanceSeconds(Health().ReplacementDestroyTime);
    EXPECT_FALSE(wreck->IsActive());
    for (const Ref<RigidBody>& wheel : shell.LeftWheels) {
        // The wheels hang two levels below the wreck's root, hence the parent's parent.
        EXPECT_EQ(wheel->GetTransform().Parent()->Parent(), Ref<Transform>(&wreck->GetTransform())) << "back on";
    }
    AdvanceSeconds(VehicleStatus::ReappearDelay);
    EXPECT_FALSE(car->GetObject().IsActive()) << "a car of a pool comes back only through its pool";
    // The pool may hand out the very car that blew up, so full health and a cleared Dead flag show
    // that nothing of its death is carried over.
    DrivableVehicle& again = TakeCar(Vec3(10, 0.05f, 0));
    EXPECT_FLOAT_EQ(again.GetVehicleStatus()->Health.Current, again.GetVehicleStatus()->Health.Max);
    EXPECT_FALSE(again.GetVehicleStatus()->Dead);
}

TEST_F(VehicleLife, ADriverKilledInHisSeatSlumpsStopsTheCarAndFallsOutDeadWhenPulled) {
    DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    const Ref<Enemy::DriverStatus> status = driver.DriverStatus;
    ASSERT_TRUE(status);
    // Only the driver's own status dies here; the car is not hit, so whatever the car does next
    // follows from his death.
    status->Die();
    EXPECT_TRUE(driver.DriverDead);
    EXPECT_TRUE(driver.HaveDriver()) << "the body stays at the wheel";
    EXPECT_FALSE(car->CurrentDriver) << "the dead driver's health went back to its pool and stands for nobody";
    EXPECT_FALSE(driver.DriverStatus);
    // The brakes have to be on at once, as no frame has passed since he died.
    for (const Ref<WheelCollider>& wheel : car->WheelColliders()) EXPECT_GT(wheel->BrakeTorque, 0);

    driver.InitOutOfVehicle(false, nullptr, false);
    // Asked twice within the same frame on purpose: the second request must not upset the first.
    driver.InitOutOfVehicle(false, nullptr, false);
    AdvanceFrames(2);
    const Ref<Enemy::HumanoidStatusNPC> body = driver.InitedStatusNPC();
    ASSERT_TRUE(body) << "one body, however often asked";
    EXPECT_LT(Distance(body->GetTransform().Position(), car->VehiclePoints.EnterFromPositions[4]->Position()), 0.1f);
    // The body plays its fall first and becomes a ragdoll only after that, so the wait outlasts
    // the animation.
    AdvanceSeconds(DummyDriver::CorpseFallAnimationLength + 0.1);
    ASSERT_TRUE(body->CurrentRagdoll()) << "it falls as a ragdoll";
    EXPECT_FALSE(body->CurrentWakeUper()) << "that does not get up";
    EXPECT_FALSE(driver.GetObject().IsActive()) << "the driver is done with";
}

TEST_F(VehicleLife, ShootingAnOccupiedCarTurnsThePoliceAgainstThePlayerButHitsOnHisOwnCarDoNot) {
    Content::Npc::AddFactions();
    AdvanceFrames(1);
    const Factions::FactionsManager& factions = Factions::FactionsManager::Instance();
    // Relations are only compared with each other, so the test does not depend on the value they
    // start from.
    const float before = factions.GetPlayerRelationsValue(Factions::Faction::Police);
    const DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    EXPECT_EQ(driver.DriverStatus->Faction, Factions::Faction::Civilian) << "the man at the wheel is a townsman";
    // Names the player as the one who hit, unlike Tap, which names nobody.
    Health().OnHit(DamageType::Bullet, player, 5, car->GetTransform().Position(), Axis::Forward);
    const float attacked = factions.GetPlayerRelationsValue(Factions::Faction::Police);
    EXPECT_LT(attacked, before) << "shooting a townsman's car is a crime";

    // His own car, with a townsman's health still in it, so that only its being his keeps the police calm.
    DrivableVehicle& own = TakeCar(Vec3(12, 0.05f, 0));
    Content::Vehicles::SeatDriver(own, Content::Vehicles::CarDriverTemplate());
    AdvanceFrames(1);
    // Created only now, so the first hit was judged with no car on record as the player's.
    PlayerInteractionsManager* interactions = &SceneObject::Create("Interactions").Add<PlayerInteractionsManager>();
    // Both fields are set by hand in place of really seating the hero: which car was his last, and
    // that he is in a vehicle now.
    interactions->LastDrivableVehicle = &own;
    interactions->inVehicle = true;
    own.GetVehicleStatus()->OnHit(DamageType::Bullet, player, 5, own.GetTransform().Position(), Axis::Forward);
    // Compared with the value after the first hit, since that crime has already lowered it.
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Factions::Faction::Police), attacked)
        << "his own car never counts against him";
}

TEST_F(VehicleLife, ADriverCutShortWhileClimbingOutIsStillSetFree) {
    DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    driver.InitOutOfVehicle(true, nullptr, false);
    AdvanceSeconds(1);
    const Ref<Enemy::HumanoidStatusNPC> npc = driver.InitedStatusNPC();
    ASSERT_TRUE(npc);
    // Being parented to the car is the sign that the exit is still under way; without it the
    // return below would not cut anything short.
    ASSERT_TRUE(npc->GetTransform().Parent()) << "still climbing out";
    PoolManager::Instance().ReturnToPool(car->GetObject());
    EXPECT_FALSE(npc->GetTransform().Parent()) << "left behind on the street, not carried into the pool";
    // Physics has to move the person again; left kinematic, he would hang where the exit was
    // broken off.
    EXPECT_FALSE(npc->BaseNPC->NPCRigidbody->IsKinematic());
    for (const Ref<Collider>& collider : npc->GetObject().FindAllInChildren<Collider>()) {
        // Sensors are left out, as the rule concerns the body's solid colliders, which must block
        // again and not stay triggers.
        if (collider->GetObject().Layer() == Layer::CollisionSensor) continue;
        EXPECT_FALSE(collider->IsTrigger());
    }
}

TEST_F(VehicleLife, ADriverClimbingOutOfACarThatIsDestroyedGoesWithItQuietly) {
    DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    driver.InitOutOfVehicle(true, nullptr, false);
    AdvanceSeconds(1);
    const Ref<Enemy::HumanoidStatusNPC> npc = driver.InitedStatusNPC();
    ASSERT_TRUE(npc);
    ASSERT_TRUE(npc->GetTransform().Parent()) << "still climbing out";
    // The person is a child of the car during the exit and is destroyed along with it, which
    // empties the Ref.
    DestroyNow(car->GetObject());
    EXPECT_FALSE(npc) << "gone with the car";
    // An exit broken off like this must not reach for the destroyed car or person afterwards and
    // log an error.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(VehicleLife, ADriverDrownedWithHisCarFloatsBelowTheSurfaceAndDoesNotGetUp) {
    DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::CarDriverTemplate());
    // Taken before the drop, because the driver object is given back during the call.
    const Ref<SceneObject> person = &driver.GetObject();
    driver.DropRagdoll(nullptr, Vec3(0), false, true, 2.0f);
    EXPECT_FALSE(driver.HaveDriver());
    EXPECT_FALSE(person->IsActive()) << "the driver went back to its pool at once";
    bool found = false;
    // The driver no longer leads to the body, so the whole scene is searched for a person who has
    // a ragdoll.
    SearchScene(Inactive::Include, [&](SceneObject& object) {
        const Ref<Enemy::HumanoidStatusNPC> npc = object.Find<Enemy::HumanoidStatusNPC>();
        if (!npc || !npc->CurrentRagdoll()) return false;
        found = true;
        EXPECT_TRUE(npc->IsInWater);
        // The height of 2.0 passed in is kept as 0.4, which is 1.6 lower, so the body floats under
        // the surface and not on it.
        EXPECT_FLOAT_EQ(npc->LastWaterHeight, 0.4f);
        EXPECT_FALSE(npc->CurrentWakeUper());
        return true;
    });
    // The checks above run only for a body that was found; without this line a search that meets
    // none would pass.
    EXPECT_TRUE(found);
}

TEST_F(VehicleLife, ASilentSirenStillFlashesItsLightsAndMarksEachAtItsOwnPace) {
    SceneObject& roof = car->GetObject().AddChild("Beacons");
    PoliceSiren& siren = car->GetObject().Add<PoliceSiren>();
    // Goes over pointers to the fields, so each of the four Refs is filled with an object of its
    // own.
    for (Ref<SceneObject>* part : {&siren.RedLight, &siren.BlueLight, &siren.RedMark, &siren.BlueMark}) {
        *part = roof.AddChild("Part");
    }
    siren.SirenAudioSource = roof.Add<AudioSource>();
    siren.SirenSound = Content::Vehicles::Horns().Siren;
    // Set before Init, so that the siren starts silent: its source plays on but is muted.
    siren.isPlaySiren = false;
    DummyDriver& driver = Content::Vehicles::SeatDriver(*car, Content::Vehicles::PoliceDriverTemplate());
    siren.Init();
    AdvanceSeconds(0.25);
    ASSERT_TRUE(siren.IsWorking());
    EXPECT_TRUE(siren.SirenAudioSource->IsMuted());
    EXPECT_TRUE(siren.SirenAudioSource->IsPlaying());
    int lightSwaps = 0, markSwaps = 0;
    bool red = siren.RedLightOn(), mark = siren.RedMarkOn();
    for (int frame = 0; frame < 60; ++frame) {
        AdvanceFrames(1);
        // The comparison adds 1 in each frame in which the state differs from the frame before.
        lightSwaps += siren.RedLightOn() != red;
        markSwaps += siren.RedMarkOn() != mark;
        red = siren.RedLightOn();
        mark = siren.RedMarkOn();
        EXPECT_NE(siren.RedLight->IsSwitchedOn(), siren.BlueLight->IsSwitchedOn());
    }
    // The lights go by time, two swaps in 60 frames, and may be one off depending on where in its
    // half second the count begins. The marks go by frames, so any 60 in a row hold exactly 60 /
    // 15 = 4 swaps.
    EXPECT_NEAR(lightSwaps, 2, 1) << "every half second";
    EXPECT_EQ(markSwaps, 4) << "every fifteen frames";

    driver.InitOutOfVehicle(false, nullptr, false);
    AdvanceSeconds(driver.getOutAnimationLength + 0.2);
    EXPECT_FALSE(siren.IsWorking()) << "it stops once the officer got out";
    EXPECT_FALSE(siren.RedLight->IsSwitchedOn() || siren.BlueLight->IsSwitchedOn());
}

/// The garage's slot: a trigger box with its respawner, the saloon standing in it.
class Garage : public VehicleLife {
protected:
    Garage() {
        SceneObject& slot = SceneObject::Create("GarageSlot");
        // The box spans 2 to either side, 3 to front and back, and 0.2 to 2.2 in height, so the
        // ground at 0 stays outside it.
        slot.GetTransform().SetPosition({0, 1.2f, 0});
        BoxCollider& box = slot.Add<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({4, 2, 6});
        sensor = &slot.Add<GarageSensor>();
        // Gives the trigger time to notice the car already standing in it.
        AdvanceSeconds(0.2);
    }
    const SceneObject& Van() const { return Content::Vehicles::CarTemplate(Content::Vehicles::FindCarModel("Van")); }

    GarageSensor* sensor = nullptr;
};

TEST_F(Garage, SomebodyStandingInTheSlotHoldsTheNewVehicleBackUntilTheSlotIsClear) {
    // Still inside the box, whose edges lie at 2 and 3, though near its corner.
    player->GetTransform().SetPosition({1.5f, 0, 2.5f});
    AdvanceSeconds(0.2);
    sensor->SpawnNewVehicle(&Van());
    EXPECT_TRUE(sensor->IsSpawnRequested()) << "a person in the slot";
    EXPECT_TRUE(car->GetObject().IsActive());
    player->GetTransform().SetPosition({-12, 0, 0});
    // At one retry a second this covers two of them after the slot has been cleared.
    AdvanceSeconds(2.5);
    EXPECT_FALSE(sensor->IsSpawnRequested()) << "retried once a second, and placed";
    EXPECT_FALSE(car->GetObject().IsActive()) << "the car left in the slot is cleared away";
}

TEST_F(Garage, AVehicleThePlayerSitsInIsNeverClearedAway) {
    player->GetTransform().SetParent(&car->GetTransform(), Keep::LocalPose);
    player->GetTransform().SetLocalPose(Vec3(0, 0.5f, 0), NoRotation);
    // The hero is switched off as well, so no collider of his can give him away; only his place
    // below the car in the hierarchy shows that somebody sits in it.
    player->GetObject().SetActive(false);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(sensor->CheckSpawnAvaible());
    EXPECT_TRUE(car->GetObject().IsActive());
}

}  // namespace
}  // namespace Game::Vehicle
