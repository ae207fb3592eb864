/*
 * Sends hits to a bare HitEntity and checks what they do to its health, its death state and its
 * listeners. The fixture subscribes to the hit and damage events and counts what arrives, while a
 * blood effect in the scene shows by its position whether a hit was made visible. Hits go through
 * OnHit with the defence reduced by the attacker's piercing, and Die takes the same path with
 * instant damage. Initialization refills the health and clears the death listeners, so a test adds
 * its own DiedEvent listener after the fixture has run it.
 */
#include <gmock/gmock.h>

#include "game/character/damage/HitEntity.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/weapons/effects/HitEffects.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;

class Target final : public HitEntity {};

class Damage : public Harness::WorldTest {
protected:
    Damage() {
        target.Initialization();
        target.OnHitEvent.Add([this](const Ref<HitEntity>&) { ++hitEvents; });
        target.DamageEvent.Add([this](float damage, const Ref<HitEntity>&) {
            damageEvents.push_back(damage);
            // Keeps the death state as it stood during the callback, which reveals whether the
            // death came before the report.
            deadWhenDamageReported = target.Dead;
        });
    }

    void Hit(float damage, DamageType type = DamageType::Bullet, float reduction = 0, Vec3 at = Vec3(0)) {
        target.OnHit(type, nullptr, damage, at, Vec3(0, 0, 1), reduction);
    }

    Weapons::BloodHitEffect& blood = SceneObject::Create("Blood").Add<Weapons::BloodHitEffect>();
    Target& target = SceneObject::Create("Target").Add<Target>();
    int hitEvents = 0;
    std::vector<float> damageEvents;
    bool deadWhenDamageReported = false;
};

TEST_F(Damage, DefenceRemovesItsShareLessTheAttackersPiercing) {
    struct Case {
        float defence, reduction, expectedHealth;
    };
    // Piercing is subtracted from the defence: 0.5 - 0.2 = 0.3 stops 30 of 100, so 70 is lost and
    // 30 remains. Piercing equal to or above the defence lets the whole hit through, and a defence
    // of 1 without piercing stops it all.
    for (const Case& c : {Case{0.5f, 0.2f, 100 - 70}, Case{0.5f, 0.5f, 0}, Case{0.5f, 0.8f, 0}, Case{1, 0, 100}}) {
        // Refills the health that the case before used up; without it the last case could not end
        // at 100.
        target.Initialization();
        target.Defence.SetValue(DamageType::Bullet, c.defence);
        Hit(100, DamageType::Bullet, c.reduction);
        EXPECT_FLOAT_EQ(target.Health.Current, c.expectedHealth) << c.defence << " less " << c.reduction;
    }
}

TEST_F(Damage, AFullyBlockedHitStillRecordsReportsAndShows) {
    target.Defence.SetValue(DamageType::Bullet, 1);
    Hit(30, DamageType::Bullet, 0, Vec3(4, 1, 2));
    EXPECT_EQ(target.Health.Current, 100);
    EXPECT_EQ(target.LastDamage, 0);
    EXPECT_EQ(hitEvents, 1);
    EXPECT_THAT(damageEvents, testing::ElementsAre(0));
    EXPECT_THAT(blood.GetTransform().Position(), IsNear(Vec3(4, 1, 2)));
}

TEST_F(Damage, AnImmortalRecordsTheHitAndShowsItButNeitherLosesHealthNorTells) {
    target.Immortal = true;
    Hit(500, DamageType::Explosion, 0, Vec3(1, 0, 0));
    EXPECT_EQ(target.Health.Current, 100);
    EXPECT_FALSE(target.Dead);
    EXPECT_EQ(target.LastDamage, 500);
    EXPECT_EQ(target.LastDamageType, DamageType::Explosion);
    EXPECT_EQ(hitEvents, 0);
    EXPECT_THAT(damageEvents, testing::IsEmpty());
    EXPECT_THAT(blood.GetTransform().Position(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(Damage, AHitToExactlyZeroKillsAndReportsTheDamageAfterTheDeath) {
    int died = 0;
    target.DiedEvent.Add([&] { ++died; });
    std::vector<std::string> questEvents;
    GameEventManager& quests = SceneObject::Create("Quests").Add<GameEventManager>();
    quests.EventRaised.Add([&](const IEvent& event) {
        if (const auto* kill = dynamic_cast<const NpcKilledEvent*>(&event)) questEvents.push_back(kill->Victim->Name());
    });

    Hit(60);
    EXPECT_FALSE(target.Dead);
    Hit(40);
    EXPECT_TRUE(target.Dead);
    EXPECT_TRUE(deadWhenDamageReported);
    EXPECT_EQ(died, 1);
    EXPECT_THAT(questEvents, testing::ElementsAre("Target"));
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(target));

    // A hit on the dead changes nothing: the count stays at the two earlier hits and the last
    // damage at 40.
    Hit(10);
    EXPECT_EQ(hitEvents, 2);
    EXPECT_EQ(target.LastDamage, 40);
}

// With 40 health Die deals 80. A defence of 0.5 lets 40 through, exactly enough to kill; 0.6 lets
// 32 through and leaves 8.
TEST_F(Damage, DieDealsTwiceTheHealthSoOnlyAnInstantDefenceAboveAHalfSurvivesIt) {
    target.Health.Current = 40;
    target.Defence.SetValue(DamageType::Instant, 0.5f);
    target.Die();
    EXPECT_TRUE(target.Dead);

    // Brings health and registry entry back together, so the second half starts from a living
    // target.
    target.Resurrect();
    EXPECT_FALSE(target.Dead);
    EXPECT_EQ(target.Health.Current, 100);
    EXPECT_TRUE(EntityManager::Instance().IsLiving(target));
    target.Health.Current = 40;
    target.Defence.SetValue(DamageType::Instant, 0.6f);
    target.Die();
    EXPECT_FALSE(target.Dead);
    EXPECT_FLOAT_EQ(target.Health.Current, 8);
}

TEST_F(Damage, InitialisationDropsDeathListenersButKeepsTheOthers) {
    int died = 0;
    target.DiedEvent.Add([&] { ++died; });
    target.Initialization();
    target.Die();
    EXPECT_EQ(died, 0);
    // Die arrives as a hit, so the fixture's listener, added before this second Initialization,
    // proves that it was kept.
    EXPECT_EQ(hitEvents, 1);
}

// The result is false even when health was given, so a caller can't tell from it whether the
// pick-up worked. At full health nothing changes, 50 + 80 stops at 100, and a dead target stays at
// 0.
TEST_F(Damage, AHealthPickUpHealsOnlyTheHurtAndLivingAndAlwaysAnswersFalse) {
    EXPECT_FALSE(target.OnHealthPickUp(20));
    EXPECT_EQ(target.Health.Current, 100);
    Hit(50);
    EXPECT_FALSE(target.OnHealthPickUp(80));
    EXPECT_EQ(target.Health.Current, 100);
    target.Die();
    EXPECT_FALSE(target.OnHealthPickUp(20));
    EXPECT_EQ(target.Health.Current, 0);
}

TEST_F(Damage, TheShootOffsetTurnsWithTheEntity) {
    target.NpcShootVectorOffset = Vec3(0, 1.5f, 1);
    // A yaw of 90 degrees takes +z to +x, so the one metre ahead moves to x while the height of
    // 1.5 stays.
    target.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    EXPECT_THAT(target.NPCShootVectorOffset(), IsNear(Vec3(1, 1.5f, 0)));
}

}  // namespace
}  // namespace Game
