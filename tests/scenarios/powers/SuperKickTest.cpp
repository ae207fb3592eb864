/*
 * Kicks a parked car, a pedestrian and a ridden motorbike through the real button and checks what
 * each kick costs and does. A test grants the power, places a target ahead of the hero, runs
 * frames until the button shows, then taps it. The price and the kick state are checked right at
 * the tap, but the effect on the target only after 0.6 to 0.7 seconds, because the blow lands
 * later than the press. The kick state is a static flag, so the tests also check that it has
 * cleared.
 */
#include "content/npc/NpcTemplates.h"
#include "content/vehicles/CarDrivers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/character/abilities/SuperKick.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

using SuperKicks = AbilitiesScene;

TEST_F(SuperKicks, AKickCostsItsStaminaAndThrowsTheCarInFrontWhileAnotherMustWaitForTheCooldown) {
    EXPECT_FALSE(Shows("SuperKick")) << "not bought yet";
    Grant("Super Kick");
    // The power is owned by now but no target has been placed, so this separates the need for a
    // target from the need to buy.
    AdvanceFrames(2);
    EXPECT_FALSE(Shows("SuperKick")) << "nothing close to kick";

    SceneObject& car = *FindObject("ParkedCar");
    const Transform& hero = player->GetTransform();
    // The car stands side on to the hero and slightly raised. The second that follows gives it
    // time to settle before its position is recorded.
    car.GetTransform().SetPose(Ahead(2.6f) + Vec3(0, 0.3f, 0), LookRotation(Cross(Axis::Up, hero.Forward())));
    AdvanceSeconds(1);
    ASSERT_TRUE(Shows("SuperKick")) << "a car stands within reach";

    CharacterStat& stamina = player->stats.stamina;
    const float before = stamina.Current;
    // With less than 50 the kick could not be paid for, and the checks below would prove nothing.
    ASSERT_GE(before, 50);
    const Vec3 carWas = car.GetTransform().Position();
    // The brakes are set hard before the kick, so the zero torque found afterwards must come from
    // the kick and not from a car that was rolling freely.
    for (const Ref<WheelCollider>& wheel : car.FindAllInChildren<WheelCollider>()) wheel->BrakeTorque = 3000;
    fingers.Tap(ButtonAt("SuperKick"));
    EXPECT_TRUE(Character::SuperKick::isInKickState);
    EXPECT_NEAR(stamina.Current, before - 50, 1) << "the kick's price, taken at the press";
    EXPECT_FALSE(Shows("SuperKick")) << "cooling down";
    fingers.Tap(ButtonAt("SuperKick"));
    // A second charge would show here: starting from 100, one kick leaves about 50 and two would
    // leave about 0.
    EXPECT_NEAR(stamina.Current, before - 50, 1) << "a second press is no second kick";

    AdvanceSeconds(0.6);
    EXPECT_FALSE(Character::SuperKick::isInKickState) << "the blow has landed";
    const RigidBody& body = *car.Find<RigidBody>();
    // Speed along the hero's forward direction, with a sign: a car thrown back towards him would
    // give a negative value and fail the lower bound.
    const float away = Dot(body.Velocity(), Flat(hero.Forward()));
    EXPECT_GT(away, 8) << "thrown away from him";
    EXPECT_LT(away, 40) << "as hard as a car is kicked, not as a loose body";
    for (const Ref<WheelCollider>& wheel : car.FindAllInChildren<WheelCollider>()) {
        EXPECT_EQ(wheel->BrakeTorque, 0) << "its brakes let go";
    }
    EXPECT_GT(body.Velocity().y, 1) << "and up";
    AdvanceSeconds(1.5);
    EXPECT_GT(Distance(car.GetTransform().Position(), carWas), 8);
}

TEST_F(SuperKicks, TheButtonWaitsForStaminaEnoughAndAKickedPedestrianFliesAsARagdollKilledByThePower) {
    Grant("Super Kick");
    SceneObject& man = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), Ahead(1.3f),
                                                           LookRotation(-player->GetTransform().Forward()));
    // Taken while the pedestrian is still active, since the kick deactivates him and his status is
    // read after that.
    const Ref<HitEntity> status = man.Find<Enemy::BaseNPC>()->StatusNpc;
    CharacterStat& stamina = player->stats.stamina;
    stamina.Current = 49;
    // The maximum is raised to at least 100 so that the 50 set below fits under it.
    stamina.Max = std::max(stamina.Max, 100.0f);
    AdvanceFrames(3);
    // Set again because stamina may change while frames run; the button is then judged from a
    // value at the limit, 49 here and 50 below.
    stamina.Current = 49;
    AdvanceFrames(2);
    EXPECT_FALSE(Shows("SuperKick")) << "one short of a kick";

    stamina.Current = 50;
    AdvanceFrames(2);
    stamina.Current = 50;
    AdvanceFrames(1);
    ASSERT_TRUE(Shows("SuperKick"));
    fingers.Tap(ButtonAt("SuperKick"));
    EXPECT_LT(stamina.Current, 1) << "the last of it";
    AdvanceSeconds(0.7);

    EXPECT_TRUE(status->Dead) << "a hundred points of kick";
    EXPECT_EQ(status->KilledByAbillity, Shop::WeaponNameList::Ability);
    EXPECT_FALSE(man.IsActive()) << "he lies as a ragdoll";
    EXPECT_FALSE(Character::SuperKick::isInKickState);
}

TEST_F(SuperKicks, AKickedMotorbikeThrowsItsRiderOffAndFliesLessThanACar) {
    Grant("Super Kick");
    const Transform& hero = player->GetTransform();
    SceneObject& bike = SceneObject::Create("TestBike");
    bike.SetLayer(Layer::BigDynamic);
    bike.GetTransform().SetPose(Ahead(1.6f) + Vec3(0, 0.6f, 0), LookRotation(Cross(Axis::Up, hero.Forward())));
    RigidBody& body = bike.Add<RigidBody>();
    body.SetMass(200);
    body.SetFrozen(Freeze::RotationX | Freeze::RotationZ);  // held upright by its rider
    bike.Add<BoxCollider>().SetSize({0.4f, 1.1f, 1.9f});
    Vehicle::DrivableMotorcycle& motorbike = bike.Add<Vehicle::DrivableMotorcycle>();
    const Vehicle::DummyDriver& rider =
        Content::Vehicles::SeatDriver(motorbike, Content::Vehicles::CarDriverTemplate());
    ASSERT_TRUE(rider.IsOnVehicle());
    AdvanceSeconds(1);
    ASSERT_TRUE(Shows("SuperKick")) << "a motorbike stands within reach";

    fingers.Tap(ButtonAt("SuperKick"));
    AdvanceSeconds(0.6);
    EXPECT_FALSE(rider.IsOnVehicle()) << "the rider is thrown off";
    EXPECT_FALSE(Character::SuperKick::isInKickState);
    // Pushed with mass taken into account: 700 N per kilogram along the kick for one step, times the bike's factor.
    const float away = Dot(body.Velocity(), Flat(hero.Forward()));
    // Force per kilogram times time is a speed, so the mass of 200 cancels out. With a step of
    // 0.02 s, for example, this is 14, and the bike should leave at 21, give or take 4.2.
    const float perStep = 700 * Time::PhysicsStep;
    // The tolerance accepts factors from 1.2 to 1.8.
    EXPECT_NEAR(away, perStep * 1.5f, perStep * 0.3f) << "with the motorbike's factor, not the car's";
}

}  // namespace
}  // namespace Game::Scenarios
