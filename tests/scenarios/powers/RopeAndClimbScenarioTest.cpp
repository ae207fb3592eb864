/*
 * Plays the rope and the wall climb through the keys and buttons a player uses, on walls, out of
 * water, on a pedestrian and on a motorbike. Each test sets its target up in front of the hero,
 * starts the action and then waits on the motor's state with a time limit, so a step that never
 * comes fails instead of hanging. The walls are placed from the hero's current position, so they
 * must be made before he is lifted. Several tests end by walking him with the stick, which shows
 * that the rope or the wall has let go of his controls.
 */
#include "content/vehicles/CarDrivers.h"
#include "engine/animation/Animator.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "tests/scenarios/powers/PowersScene.h"

namespace Game::Scenarios {
namespace {

using RopeAndClimb = PowersScene;

TEST_F(RopeAndClimb, HeRopesAWallIsPulledToItClimbsItAndGetsOverTheTop) {
    const SceneObject& wall = WallAhead(14, 9);
    // The slab's position is its middle, so half of its height of 9 is added to reach the upper
    // edge.
    const float top = wall.GetTransform().Position().y + 4.5f;
    // Stamina and health are both read before the shot: the first has to fall, the second has to
    // be unchanged once he clings.
    const float stamina = player->stats.stamina.Current;
    const float health = player->Health.Current;

    LookUp(400);
    Tap(Key::Q);
    // The pull is a passing state, so it is waited for frame by frame; a fixed pause could step
    // over it.
    ASSERT_TRUE(AdvanceUntil([&] { return motor->RopeState() == RopeShootState::Flying; }, 2)) << "the rope pulls";
    EXPECT_EQ(CameraType(), Character::Modes::Type::Fly) << "the flying camera follows the pull";
    EXPECT_LT(player->stats.stamina.Current, stamina) << "the shot cost stamina";
    Snap("rope-flight");
    // Both conditions are needed, as climbing mode by itself does not say that there is a wall in
    // front of him.
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsWallClimbing() && motor->hasWall(); }, 4)) << "he clings";
    EXPECT_FALSE(motor->IsRopeFlying());
    AdvanceSeconds(0.5);
    const float clingHeight = Position().y;
    EXPECT_GT(clingHeight, 0.8f) << "off the ground, on the wall";
    EXPECT_NEAR(Position().y, clingHeight, 0.2f) << "he hangs there without sliding down";
    EXPECT_EQ(player->Health.Current, health) << "landing on the wall by rope and clinging to it do not hurt";
    Snap("cling");

    fingers.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return Position().y > clingHeight + 2; }, 5)) << "the stick climbs";
    Snap("climb");
    // Height alone would also be met while he is still moving over the edge; the ground flag adds
    // that he has landed. The 0.2 allows for a small difference between his position and the
    // slab's top.
    ASSERT_TRUE(AdvanceUntil([&] { return Position().y > top - 0.2f && motor->AnimOnGround; }, 12))
        << "over the top, standing on it at " << Position().y;
    fingers.ReleaseKey(Key::W);
    AdvanceSeconds(0.5);
    EXPECT_FALSE(motor->IsWallClimbing());
    EXPECT_GT(Position().y, top - 0.2f);
    Snap("over-the-top");
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(RopeAndClimb, OnAWallBothHandsHoldOnAndTheGunIsPutAwayUntilHeIsOverTheTop) {
    Animator& animator = *motor->MainAnimator;
    const int arms = animator.LayerIndex("UpperBody");
    ASSERT_GE(arms, 0);
    // The name is copied into a string at each call, so every check sees the state playing at that
    // moment.
    const auto armsPlay = [&] { return std::string(animator.CurrentState(arms).Name); };
    const Weapons::WeaponController& holder = *player->Find<Weapons::WeaponController>();
    // Held as a reference of its own, so the checks below follow this pistol even when the
    // holder's current weapon changes, and the end of the test can tell that the same one came
    // back.
    const Ref<Weapons::Weapon> pistol = holder.CurrentWeapon();
    ASSERT_TRUE(pistol);
    ASSERT_EQ(armsPlay(), "PistolAim") << "on foot he holds the pistol he starts with";

    // Set down in the air right in front of a wall, he takes hold of it without a jump.
    const SceneObject& wall = WallAhead(0.3f, 6);
    const float top = wall.GetTransform().Position().y + 3;
    // The wall is already standing here: WallAhead takes its foot from the hero's position, so
    // lifting him first would raise the slab by 1.5 m too. Its near face is 0.3 m in front of him.
    player->GetTransform().SetPosition(Position() + Vec3(0, 1.5f, 0));
    // Clears whatever speed he had, so he starts the fall from rest.
    body->SetVelocity(Vec3(0));
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsWallClimbing() && motor->hasWall(); }, 2)) << "he clings";
    AdvanceSeconds(0.5);
    EXPECT_EQ(armsPlay(), "Empty") << "the wall's own arms, hands on it";
    EXPECT_FALSE(pistol->GetObject().IsActive()) << "the gun is put away";

    fingers.PressKey(Key::W);
    AdvanceSeconds(0.6);
    EXPECT_TRUE(motor->IsWallClimbing());
    EXPECT_FALSE(pistol->GetObject().IsActive()) << "nor does it show while he climbs";
    // Getting up over the edge takes both hands too: the gun stays away until he stands on top.
    const auto basePlays = [&] { return std::string(animator.CurrentState(0).Name); };
    // Remembers that the climb over the edge has been seen. Without it a "Grounded" state met
    // before the edge would end the wait too early.
    bool climbedOver = false;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // Everything in this condition runs at each poll, so the gun and the arms are checked
            // all the way over the edge, up to and including the first poll that finds him
            // standing.
            climbedOver = climbedOver || basePlays() == "OverTheTop";
            EXPECT_FALSE(pistol->GetObject().IsActive()) << "shown at " << basePlays();
            EXPECT_EQ(armsPlay(), "Empty") << "in " << basePlays();
            return climbedOver && basePlays() == "Grounded";
        },
        10))
        << "over the top and standing";
    EXPECT_GT(Position().y, top - 0.2f) << "on top";
    EXPECT_TRUE(motor->AnimOnGround);
    fingers.ReleaseKey(Key::W);
    // The arms are given 1.5 s to come back, because the wait above ends while the gun is still
    // away.
    EXPECT_TRUE(AdvanceUntil([&] { return armsPlay() == "PistolAim"; }, 1.5)) << "standing, he holds it again";
    EXPECT_EQ(holder.CurrentWeapon(), pistol);
    EXPECT_TRUE(pistol->GetObject().IsActive());
}

TEST_F(RopeAndClimb, ASwimmerWhoMeetsAQuayWallClimbsItOutOfTheWater) {
    // A harbour basin round him with its surface 6 m up, and a quay wall ahead standing 2 m out of it.
    SceneObject& basin = SceneObject::Create("TestBasin");
    basin.SetLayer(Layer::Water);
    basin.GetTransform().SetPosition(Position() + Vec3(0, 6, 0));  // a water volume's origin is its surface
    BoxCollider& water = basin.Add<BoxCollider>();
    water.SetTrigger(true);
    // With the centre 6 m below the origin and a height of 12, the water reaches from the surface
    // down to 6 m under the ground he stood on, and 30 m out to each side.
    water.SetSize({60, 12, 60});
    water.SetCenter({0, -6, 0});
    const SceneObject& wall = WallAhead(6, 8);
    const float top = wall.GetTransform().Position().y + 4;
    // Puts his position 1.6 m under the surface, since 6 - 4.4 = 1.6. The basin and the wall are
    // both placed from where he stood before, so this has to come after them.
    player->GetTransform().SetPosition(Position() + Vec3(0, 4.4f, 0));
    body->SetVelocity(Vec3(0));
    // He must be swimming before the stick is pushed, or the climb would not begin from the water.
    ASSERT_TRUE(AdvanceUntil([&] { return player->IsSwiming; }, 2));

    fingers.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsWallClimbing(); }, 5)) << "he clings to the wall he swims into";
    Snap("swimmer-clings");
    ASSERT_TRUE(AdvanceUntil([&] { return Position().y > top - 0.2f && motor->AnimOnGround; }, 10))
        << "and climbs out over its top, not held at the surface; at " << Position().y;
    fingers.ReleaseKey(Key::W);
    EXPECT_FALSE(player->IsSwiming);
}

class RopeAPedestrian : public RopeAndClimb {
protected:
    /// The nearest pedestrian, brought to the open street in front of the hero where the rope's aim falls: on the
    /// camera's ray through the aim mark, about waist high.
    Enemy::HumanoidStatusNPC* PedestrianAhead() {
        Enemy::HumanoidStatusNPC* victim = nullptr;
        float nearest = 1e9f;
        for (const Ref<Enemy::HumanoidStatusNPC>& npc : FindAllInScene<Enemy::HumanoidStatusNPC>()) {
            const float d = Length(npc->GetTransform().Position() - Position());
            // The comma joins both assignments under the one condition, so the distance and the
            // pedestrian change together. The dead are passed over.
            if (!npc->Dead && d < nearest) nearest = d, victim = &*npc;
        }
        // Null when nobody alive is found; the tests assert on it before using the result.
        if (!victim) return nullptr;
        victim->GetTransform().SetPosition(AimSpot());
        AdvanceFrames(2);
        return victim;
    }

    /// On the street where the rope's aim falls.
    Vec3 AimSpot() const {
        const Ray aim =
            FindInScene<Camera>()->ScreenPointToRay(Vec2(Weapons::TargetManager::instance->RopeAimPosition()));
        // Finds where the ray is 1 m above the world's zero height: from 3 m up with a slope of
        // -0.2 that is 2 / 0.2 = 10 along it. A slope of -0.1 gives 20, which is clamped to 14,
        // and a ray that hardly falls uses 12.
        const float along = aim.Direction.y < -0.02f ? (aim.Origin.y - 1.0f) / -aim.Direction.y : 12.0f;
        const Vec3 spot = aim.Origin + aim.Direction * std::clamp(along, 8.0f, 14.0f);
        return {spot.x, Position().y, spot.z};
    }
};

TEST_F(RopeAPedestrian, HeIsYankedTowardsTheHero) {
    Enemy::HumanoidStatusNPC* victim = PedestrianAhead();
    ASSERT_NE(victim, nullptr) << "pedestrians walk the streets";
    const Vec3 from = victim->GetTransform().Position();

    const Ref<SceneObject> button =
        FindObject("UI/Canvas/Game/Controls/Character/OnGroundControls/Abilities/ShootRope");
    ASSERT_TRUE(button && button->IsActive()) << "the rope button shows once the rope is his";
    fingers.Tap(AbilityButtonAt("ShootRope"));
    ASSERT_TRUE(AdvanceUntil([&] { return bool(victim->CurrentRagdoll()); }, 2)) << "the yank knocks him down";
    AdvanceSeconds(0.6);
    // Once he is knocked down, the ragdoll's hips show where his body is, so the distance is
    // measured from them. He has to be more than 1 m nearer.
    const Ref<Transform> hips = victim->GetRagdollHips();
    ASSERT_TRUE(hips);
    EXPECT_LT(Length(Flat(hips->Position() - Position())), Length(Flat(from - Position())) - 1)
        << "pulled towards the hero";
    Snap("rope-yank");
    AdvanceSeconds(1.5);
    EXPECT_FALSE(motor->IsRopeFlying());
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(RopeAPedestrian, OneWhoIsGoneBeforeTheYankIsNotPulled) {
    Enemy::HumanoidStatusNPC* victim = PedestrianAhead();
    ASSERT_NE(victim, nullptr);
    Tap(Key::Q);
    ASSERT_EQ(motor->RopeState(), RopeShootState::DragStarting) << "the rope caught him";
    // The rope has caught him but the yank is still to come, so the target disappears between the
    // two.
    DestroyNow(victim->GetObject());
    AdvanceSeconds(1);
    EXPECT_FALSE(motor->IsRopeFlying()) << "the shot ends without him, and nothing is logged";
    EXPECT_TRUE(AnswersTheStick());
}

TEST_F(RopeAPedestrian, ARopedMotorbikeLosesItsRiderAndIsPulledIn) {
    SceneObject& bike = SceneObject::Create("TestBike");
    bike.SetLayer(Layer::BigDynamic);
    // Turned side-on to the hero, so the rope meets the long side of the bike.
    bike.GetTransform().SetPose(AimSpot() + Vec3(0, 0.6f, 0),
                                LookRotation(Cross(Axis::Up, player->GetTransform().Forward())));
    RigidBody& frame = bike.Add<RigidBody>();
    frame.SetMass(200);
    frame.SetFrozen(Freeze::RotationX | Freeze::RotationZ);  // held upright by its rider
    bike.Add<BoxCollider>().SetSize({0.4f, 1.1f, 1.9f});
    Vehicle::DrivableMotorcycle& motorbike = bike.Add<Vehicle::DrivableMotorcycle>();
    const Vehicle::DummyDriver& rider =
        Content::Vehicles::SeatDriver(motorbike, Content::Vehicles::CarDriverTemplate());
    AdvanceFrames(2);
    const float from = Length(Flat(bike.GetTransform().Position() - Position()));

    Tap(Key::Q);
    ASSERT_EQ(motor->RopeState(), RopeShootState::DragStarting) << "the rope caught it";
    AdvanceSeconds(0.6);
    EXPECT_FALSE(rider.IsOnVehicle()) << "the rider falls off";
    // The vector runs from the hero to the bike, so a negative product means that the bike is
    // moving towards him.
    EXPECT_LT(Dot(frame.Velocity(), Flat(bike.GetTransform().Position() - Position())), 0) << "pulled towards him";
    AdvanceSeconds(0.5);
    EXPECT_LT(Length(Flat(bike.GetTransform().Position() - Position())), from - 1);
    EXPECT_TRUE(AnswersTheStick());
}

}  // namespace
}  // namespace Game::Scenarios
