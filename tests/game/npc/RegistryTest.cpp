/*
 * Checks what the entity manager does for the NPCs it knows: passing on alarms, finding the
 * nearest entity and ending ragdolls far from a point. Each test places NPCs at chosen distances
 * from the origin, calls the registry and checks who was affected. Its alarm limit and its ending
 * of ragdolls depend on game time, so waits just short of a limit and just past it carry the
 * checks.
 */
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "tests/game/npc/NpcFixture.h"

namespace Game::Enemy {
namespace {

class Registry : public NpcStreet {
protected:
    // Base classes are built before members, so the fixture's world is already set up when this
    // reference is bound.
    EntityManager& registry = EntityManager::Instance();
};

TEST_F(Registry, OneDisturberRaisesAtMostOneAlarmEveryTwoSecondsAndLosesItsTimerWhenPooled) {
    int alarms = 0;
    registry.Alarm.Add([&](Ref<HitEntity>, Ref<HitEntity>, Vec3, float) { ++alarms; });
    HumanoidStatusNPC& disturber = Spawn(*Content::Npc::GangTemplates().front(), {30, 0, 0});
    registry.OverallAlarm(disturber, nullptr, Vec3(0), 20);
    // At 1.9 s the timer still holds and the second call is dropped. The further 0.1 s makes two
    // full seconds from the first alarm, and the dropped call has not restarted the count.
    AdvanceSeconds(1.9);
    registry.OverallAlarm(disturber, nullptr, Vec3(0), 20);
    EXPECT_EQ(alarms, 1);
    AdvanceSeconds(0.1);
    registry.OverallAlarm(disturber, nullptr, Vec3(0), 20);
    EXPECT_EQ(alarms, 2) << "two seconds after the first";

    PoolManager::Instance().ReturnToPool(disturber.GetObject());
    HumanoidStatusNPC& again = Spawn(*Content::Npc::GangTemplates().front(), {30, 0, 0});
    // The pool hands back the very same object. A timer left over from its former life would
    // therefore block the next alarm, which comes with no time gone by.
    ASSERT_EQ(&again, &disturber);
    registry.OverallAlarm(again, nullptr, Vec3(0), 20);
    EXPECT_EQ(alarms, 3) << "reused, its first alarm passes at once";
}

TEST_F(Registry, AnAlarmWakesCowardsAndPoliceAndTheVictimsFriendsWithinRange) {
    HumanoidStatusNPC& coward = Spawn(Citizen(), {3, 0, 0});
    HumanoidStatusNPC& officer = Spawn(Content::Npc::PoliceTemplate(), {-3, 0, 0});
    HumanoidStatusNPC& gangster = Spawn(*Content::Npc::GangTemplates().front(), {0, 0, 3});
    HumanoidStatusNPC& farAway = Spawn(Citizen(), {40, 0, 0});
    const auto fighting = [](const HumanoidStatusNPC& npc) {
        return npc.BaseNPC->CurrentControllerType() == NPCControllerType::Smart;
    };
    // The radius of 20 takes in the three NPCs at 3 m and leaves out the citizen at 40 m. The
    // gangster is near enough but has no reason to join in.
    registry.OverallAlarm(player, coward, Vec3(0), 20);
    EXPECT_TRUE(fighting(coward));
    EXPECT_TRUE(fighting(officer));
    EXPECT_FALSE(fighting(gangster)) << "neither a coward, nor police, nor a civilian's friend";
    EXPECT_FALSE(fighting(farAway));
}

TEST_F(Registry, FindTakesTheNearestStrictlyInsideTheRadiusAndSkipsTheTag) {
    HumanoidStatusNPC& near = Spawn(Citizen(), {4, 0, 0});
    Spawn(Citizen(), {5, 0, 0});
    // The distance is exactly 4 and the comparison is strict, so radius 4 finds nobody while 4.01
    // finds him.
    EXPECT_EQ(registry.Find(Vec3(0), 4, "Nothing"), Ref<HitEntity>()) << "exactly at the radius";
    EXPECT_EQ(registry.Find(Vec3(0), 4.01f, "Nothing"), Ref<HitEntity>(near));
    EXPECT_EQ(registry.Find(Vec3(0), 4.01f, "Model"), Ref<HitEntity>()) << "NPCs carry the tag";
}

TEST_F(Registry, FarLivingRagdollsAreEndedAfterAFifthOfASecondAndNearOnesStay) {
    HumanoidStatusNPC& near = Spawn(Citizen(), {50, 0, 0});
    HumanoidStatusNPC& far = Spawn(Citizen(), {-90, 0, 0});
    near.ReplaceOnRagdoll(true, DamageType::Collision);
    far.ReplaceOnRagdoll(true, DamageType::Collision);
    ASSERT_EQ(registry.LivingRagdolls().size(), 2u);
    // Measured from the origin, the ragdoll at 50 m is within 80 and the one at 90 m is beyond it.
    registry.ReturnAllLivingRagdollsAroundPoint(Vec3(0), 80);
    // The ending is delayed by 0.2 s: at 0.1 s the far one still lives, and at 0.25 s it is over.
    AdvanceSeconds(0.1);
    EXPECT_FALSE(far.Dead);
    AdvanceSeconds(0.15);
    EXPECT_TRUE(far.Dead) << "ended as a corpse";
    EXPECT_FALSE(near.Dead);
    EXPECT_EQ(registry.LivingRagdolls().size(), 1u);
}

}  // namespace
}  // namespace Game::Enemy
