#include "engine/render/LineRenderer.h"
#include "game/weapons/effects/HitEffects.h"
#include "game/weapons/effects/LaserTracer.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

class Beams : public WeaponBench {
protected:
    Beams() {
        tracer.LaserPrefab = &Template("TestLine", [](SceneObject& root) { root.Add<LineRenderer>(); });
        tracer.SetEnabled(true);
    }

    Target& shooter = PlaceTarget("Shooter", Vec3(0));
    RangedWeapon& gun = GunFor(shooter);
    LaserTracer& tracer = gun.GetObject().Add<LaserTracer>();

    void Shot(Vec3 hit) {
        gun.LastHitDirectionVector = Vec3(0, 0, 1);
        gun.LastHitPosition = hit;
        gun.AfterAttackEvent.Raise(gun);
    }
    std::size_t Points() const { return tracer.currentLaser ? tracer.currentLaser->Positions.size() : 0; }
};

TEST_F(Beams, ALineRunsFromTheMuzzleToTheHitWithAJitteredPointEverySegment) {
    const Vec3 muzzle = gun.Muzzle->Position();
    Shot(muzzle + Vec3(0, 0, 12));
    ASSERT_EQ(Points(), 4u) << "the muzzle, points at 5 and 10 metres, the hit";
    const std::vector<Vec3>& line = tracer.currentLaser->Positions;
    EXPECT_THAT(line.back(), Harness::IsNear(muzzle + Vec3(0, 0, 12)));
    EXPECT_NEAR(line[1].z, muzzle.z + 5, 1e-4f);
    EXPECT_LE(std::abs(line[1].x - muzzle.x), tracer.LaserScatter + 1e-4f);

    Shot(Vec3(0));
    EXPECT_EQ(Points(), 21u) << "before any hit, 100 metres";
    tracer.SegmentLength = 0;
    Shot(muzzle + Vec3(0, 0, 12));
    EXPECT_EQ(Points(), 2u) << "no segments, a straight line";
}

TEST_F(Beams, TheLineFadesAfterTheLastShotAndGoesBackWhenTheGunIsPutAway) {
    Shot(Vec3(0, 0, 20));
    AdvanceSeconds(0.3);
    Shot(Vec3(0, 0, 20));
    AdvanceSeconds(0.4);
    EXPECT_GT(Points(), 0u) << "half a second after the second shot";
    AdvanceSeconds(0.2);
    EXPECT_EQ(Points(), 0u);
    const Ref<LineRenderer> line = tracer.currentLaser;
    gun.GetObject().SetActive(false);
    EXPECT_FALSE(tracer.currentLaser);
    AdvanceFrames(1);
    EXPECT_FALSE(line->GetObject().IsActive()) << "back in its pool";
}

TEST_F(Beams, ABloodSplashFromAFullPoolIsSkippedAndTheHitStillCounts) {
    BloodHitEffect& blood = SceneObject::Create("Blood").Add<BloodHitEffect>();
    const SceneObject& splash = Template("TestSplash", [](SceneObject&) {});
    blood.BloodSFXPrefabs = {&splash};
    PoolManager& pools = PoolManager::Instance();
    pools.InitPoolingPrefab(splash, 1);
    for (int taken = 0; taken < 100; ++taken) pools.GetFromPool(splash);
    Target& victim = PlaceTarget("Victim", Vec3(3, 0, 0));
    victim.OnHit(DamageType::Bullet, shooter, 30, Vec3(3, 1, 0), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(victim.Health.Current, 70);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("TestSplash skipped")));
}

}  // namespace
}  // namespace Game::Weapons
