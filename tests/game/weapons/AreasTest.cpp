/*
 * Checks areas that hurt over time, the damage meter, and effects that are started again while
 * running. An area keeps a list of the entities inside its collider and hurts those on it once a
 * second, so the tests move the clock and read both the list and the health. Death and a return to
 * the pool take a victim off the list, while being switched off merely spares him for that tick.
 * The meter and the effects are tested against the clock in the same way.
 */
#include "engine/core/Log.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/weapons/effects/BaseFX.h"
#include "game/weapons/explosions/DPSMeter.h"
#include "game/weapons/explosions/EffectArea.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

/// A burning patch two metres across that lasts while it is switched on.
class Areas : public WeaponBench {
protected:
    DamageOverTimeArea& Patch(Vec3 at) {
        SceneObject& object = SceneObject::Create("Patch");
        object.GetTransform().SetPosition(at);
        object.Add<SphereCollider>().SetRadius(1);
        DamageOverTimeArea& area = object.Add<DamageOverTimeArea>();
        area.AffectedLayers = {Layer::Character};
        area.DamagePerTic = 30;
        return area;
    }
};

// At 30 a tick the health goes 100, 70, 40, 10 and then to nothing, so the fourth tick is the one
// that kills.
TEST_F(Areas, APatchHurtsWhoStandsInItOnceASecondUntilHeDiesThenForgetsHim) {
    Target& victim = PlaceTarget("Victim", Vec3(0));
    DamageOverTimeArea& area = Patch(Vec3(0, 0.5f, 0));
    // The extra frame lets the area find who is inside. Entering costs nothing by itself: the
    // first damage comes a second later.
    AdvanceFrames(1);
    ASSERT_TRUE(area.IsActive());
    EXPECT_FLOAT_EQ(victim.Health.Current, 100);
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(victim.Health.Current, 70) << "a second in";
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(victim.Health.Current, 40);
    AdvanceSeconds(2);
    EXPECT_TRUE(victim.Dead);
    EXPECT_TRUE(area.affectedHitEntities.empty());
    area.SetEnabled(false);
    EXPECT_FALSE(area.IsActive());
}

TEST_F(Areas, AVictimGivenBackToItsPoolIsNotHurtWhereverItIsTakenNext) {
    const SceneObject& prefab = Template("TestWalker", [](SceneObject& root) {
        root.SetLayer(Layer::Character);
        root.Add<CapsuleCollider>().SetCenter({0, 0.9f, 0});
        root.Add<Target>();
    });
    PoolManager& pools = PoolManager::Instance();
    SceneObject& walker = pools.GetFromPool(prefab, Vec3(0), NoRotation);
    Target& victim = *walker.Find<Target>();
    victim.Initialization();
    DamageOverTimeArea& area = Patch(Vec3(0, 0.5f, 0));
    AdvanceFrames(1);
    ASSERT_EQ(area.affectedHitEntities.size(), 1u);

    pools.ReturnToPool(walker);
    // No frame passes between the return and this check, so the entry has to go at the moment of
    // the return and not at the next tick.
    EXPECT_TRUE(area.affectedHitEntities.empty());
    SceneObject& again = pools.GetFromPool(prefab, Vec3(40, 0, 0), NoRotation);
    // The same object must come back, or the health check below would say nothing about a listing
    // left over from its earlier life.
    ASSERT_EQ(&again, &walker);
    victim.Initialization();
    // Long enough for two ticks. The walker now stands 40 m from the patch, so any damage could
    // come only from a stale entry.
    AdvanceSeconds(2.1);
    EXPECT_FLOAT_EQ(victim.Health.Current, 100);
}

// The head passes its hits on to the body, doubled: listed on its own, it would hurt the body a second time a tick.
TEST_F(Areas, AVictimWhoseHeadIsInsideTooIsHurtOnceATick) {
    Target& victim = PlaceTarget("Victim", Vec3(0));
    SceneObject& head = victim.GetObject().AddChild("Head");
    head.SetLayer(Layer::Character);
    head.GetTransform().SetLocalPosition({0, 1.6f, 0});
    head.Add<SphereCollider>().SetRadius(0.15f);
    Enemy::BodyPartDamageReciever& part = head.Add<Enemy::BodyPartDamageReciever>();
    part.RerouteEntity = victim;
    part.DamageCounter = 2;
    // The patch reaches from y = 0 to y = 2, so the body and the head at 1.6 both lie inside it.
    DamageOverTimeArea& area = Patch(Vec3(0, 1, 0));
    AdvanceFrames(1);
    ASSERT_EQ(area.affectedHitEntities.size(), 1u);
    // The head is listed as the entity it passes its hits on to, so the two colliders become one
    // entry.
    EXPECT_EQ(area.affectedHitEntities.front().Get(), &victim);
    AdvanceSeconds(1);
    // One hit of 30 leaves 70. A hit on the head as well would add 2 x 30 and leave 10.
    EXPECT_FLOAT_EQ(victim.Health.Current, 70);
}

TEST_F(Areas, AVictimSwitchedOffForATickIsSparedThenAndHurtAgainOnceBack) {
    Target& victim = PlaceTarget("Victim", Vec3(0));
    DamageOverTimeArea& area = Patch(Vec3(0, 0.5f, 0));
    AdvanceFrames(1);
    victim.SetEnabled(false);
    // This covers one tick, which falls while the victim is switched off and so does nothing to
    // him.
    AdvanceSeconds(1.05);
    EXPECT_FLOAT_EQ(victim.Health.Current, 100);
    victim.SetEnabled(true);
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(victim.Health.Current, 70) << "still inside, so still listed";
    EXPECT_EQ(area.affectedHitEntities.size(), 1u);
}

// The strip is 8 m long in x and reaches from -4 to 4, so x = 3 lies inside. At z = 2.5 the other
// target is well clear of the 0.5 m radius, yet a search by a sphere of half the length would
// catch him.
TEST_F(Areas, ALongCapsuleTakesWhoStandsAlongItsAxisButNotBesideItsMiddle) {
    Target& along = PlaceTarget("Along", Vec3(3, 0, 0));
    Target& beside = PlaceTarget("Beside", Vec3(0, 0, 2.5f));
    SceneObject& object = SceneObject::Create("Strip");
    object.GetTransform().SetPosition(Vec3(0, 0.9f, 0));
    CapsuleCollider& strip = object.Add<CapsuleCollider>();
    strip.SetDirection(CapsuleAxis::X);
    strip.SetHeight(8);
    strip.SetRadius(0.5f);
    DamageOverTimeArea& area = object.Add<DamageOverTimeArea>();
    area.AffectedLayers = {Layer::Character};
    ASSERT_TRUE(area.IsActive());
    // No frame has been advanced, so those already standing inside must be found as soon as the
    // area exists.
    ASSERT_EQ(area.affectedHitEntities.size(), 1u);
    EXPECT_EQ(area.affectedHitEntities.front().Get(), &along);
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(beside.Health.Current, 100);
}

TEST_F(Areas, ADamageMeterTakesNoHarmAndLogsWhatItWasDealtOverEachWindow) {
    SceneObject& dummy = SceneObject::Create("Dummy");
    DPSMeter& meter = dummy.Add<DPSMeter>();
    meter.Initialization();
    std::vector<std::string> lines;
    // The callback holds a reference to a local list, so it has to be removed again before the
    // test ends.
    Log::Redirect([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Longer than a whole window of ten seconds, to show that idle time produces no report.
    AdvanceSeconds(12);
    EXPECT_TRUE(lines.empty()) << "nothing is measured before the first blow";
    meter.OnHit(DamageType::Bullet, nullptr, 30, Vec3(0), Vec3(0));
    meter.OnHit(DamageType::Explosion, nullptr, 20, Vec3(0), Vec3(0));
    // Just past the end of the window that the first blow opened: 30 + 20 = 50 over 10 s gives 5 a
    // second. The blow of 7 that follows must not count towards it.
    AdvanceSeconds(10.05);
    meter.OnHit(DamageType::Bullet, nullptr, 7, Vec3(0), Vec3(0));
    Log::Redirect({});
    EXPECT_THAT(lines, testing::ElementsAre("Total damage: 50 DPS: 5"));
    EXPECT_FLOAT_EQ(meter.CurrentDamage(), 7) << "the next window has begun";
    EXPECT_FLOAT_EQ(meter.Health.Current, meter.Health.Max);
    EXPECT_FALSE(meter.Dead);
}

class Visuals : public WeaponBench {};

TEST_F(Visuals, AStackableEffectStartedAgainRunsOnFromItsOldEndAnotherRestarts) {
    // The effect lasts 5 s by default and is started again after 2. Stacked, the new time is added
    // to the old end, 5 + 5 = 10; otherwise it counts from the restart, 2 + 5 = 7.
    for (const auto& [stackable, end] : {std::pair{true, 10.0f}, std::pair{false, 7.0f}}) {
        BaseParticlesVFX& effect = SceneObject::Create("Effect").Add<BaseParticlesVFX>();
        effect.StackableDuration = stackable;
        const float start = Time::Now();
        effect.StartEffect();
        AdvanceSeconds(2);
        effect.StartEffect();
        EXPECT_NEAR(effect.TimeToStop() - start, end, 0.05f) << stackable;
        // Two of the seconds have already passed, so this stops just after the expected end.
        AdvanceSeconds(end - 2 + 0.05f);
        EXPECT_FALSE(effect.IsActive()) << stackable;
    }
}

}  // namespace
}  // namespace Game::Weapons
