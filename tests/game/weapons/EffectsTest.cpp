/*
 * Checks the visual side of weapons: tracer lines, blood splashes, growing areas, combo looks,
 * small particle helpers and a texture sheet on a trail. The Beams tests imitate a shot by filling
 * in the gun's last hit and raising its attack event, which the tracer answers with a line from
 * the pool. The TimedEffects tests build their objects by hand, set the fields and then move the
 * clock. Where a component reads its fields on being switched on, the object is turned off and on
 * again after they are set.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/weapons/effects/AnimateTiledTextureOnTrail.h"
#include "game/weapons/effects/BaseFX.h"
#include "game/weapons/effects/HitEffects.h"
#include "game/weapons/effects/LaserTracer.h"
#include "game/weapons/effects/ParticleHelpers.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

class Beams : public WeaponBench {
protected:
    // The members below are initialised before this body runs, so the tracer already exists here.
    // It gets its prefab first and is switched on after that.
    Beams() {
        tracer.LaserPrefab = &Template("TestLine", [](SceneObject& root) { root.Add<LineRenderer>(); });
        tracer.SetEnabled(true);
    }

    // The order of these three members matters, since the gun is made for the shooter and the
    // tracer is added to the gun's object.
    Target& shooter = PlaceTarget("Shooter", Vec3(0));
    RangedWeapon& gun = GunFor(shooter);
    LaserTracer& tracer = gun.GetObject().Add<LaserTracer>();

    // Stands in for firing: it records a hit as the gun would and raises the event, so no ray is
    // cast and the hit can be placed freely.
    void Shot(Vec3 hit) {
        gun.LastHitDirectionVector = Vec3(0, 0, 1);
        gun.LastHitPosition = hit;
        gun.AfterAttackEvent.Raise(gun);
    }
    // Gives 0 both when the tracer holds no line and when it holds one that has faded to no
    // points.
    std::size_t Points() const { return tracer.currentLaser ? tracer.currentLaser->Positions.size() : 0; }
};

TEST_F(Beams, ALineRunsFromTheMuzzleToTheHitWithAJitteredPointEverySegment) {
    const Vec3 muzzle = gun.Muzzle->Position();
    Shot(muzzle + Vec3(0, 0, 12));
    ASSERT_EQ(Points(), 4u) << "the muzzle, points at 5 and 10 metres, the hit";
    const std::vector<Vec3>& line = tracer.currentLaser->Positions;
    EXPECT_THAT(line.back(), Harness::IsNear(muzzle + Vec3(0, 0, 12)));
    // The jitter goes sideways, so the distance along the shot stays exact while x may move by up
    // to LaserScatter.
    EXPECT_NEAR(line[1].z, muzzle.z + 5, 1e-4f);
    EXPECT_LE(std::abs(line[1].x - muzzle.x), tracer.LaserScatter + 1e-4f);

    // A zero position counts as no hit yet. The line then runs the full 100 m in steps of 5, which
    // makes 20 segments and 21 points.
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
    // The clock is now at 0.7 s from the first shot but 0.4 s from the second. The line is still
    // there, so its time runs from the latest shot, and 0.2 s later it is gone.
    AdvanceSeconds(0.4);
    EXPECT_GT(Points(), 0u) << "half a second after the second shot";
    AdvanceSeconds(0.2);
    EXPECT_EQ(Points(), 0u);
    // Kept separately because the tracer lets go of its own reference when the gun is switched
    // off, and the line must still be checked after that.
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
    // None of these is given back, so a pool that starts with one copy is used up however far it
    // may grow within a hundred.
    for (int taken = 0; taken < 100; ++taken) pools.GetFromPool(splash);
    Target& victim = PlaceTarget("Victim", Vec3(3, 0, 0));
    victim.OnHit(DamageType::Bullet, shooter, 30, Vec3(3, 1, 0), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(victim.Health.Current, 70);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("TestSplash skipped")));
}

}  // namespace
}  // namespace Game::Weapons

namespace Game::Weapons {
namespace {

using TimedEffects = Harness::WorldTest;

TEST_F(TimedEffects, AnAreaGrowsFromItsLeastRadiusUntilItPassesTheMostAndAZeroAxisStaysAtOne) {
    SceneObject& root = SceneObject::Create("Area");
    SceneObject& disc = root.AddChild("Disc");
    disc.Add<ParticleSystem>();
    AreaVFX& area = root.Add<AreaVFX>();
    area.GameObjects = {disc};
    // A zero on an axis means "leave this axis alone". Taken as a factor it would flatten the disc
    // to nothing in y.
    area.ScaleMultiplier = {2, 0, 2};
    area.MinRadius = 1;
    area.MaxRadius = 3;
    area.GrowPerSecond = 1;
    area.EffectDuration = 0;
    AdvanceFrames(1);
    EXPECT_TRUE(area.IsActive()) << "from its first frame, without being started";
    // The least radius of 1 times the multiplier of 2 gives 2 in x and z, and y stays at 1.
    EXPECT_THAT(disc.GetTransform().LocalScale(), Harness::IsNear(Vec3(2, 1, 2)));

    AdvanceSeconds(1);
    EXPECT_NEAR(area.CurrentRadius(), 2, 0.05f);
    AdvanceSeconds(3);
    // Unchecked growth would have reached 1 + 4 = 5 by now. The area stops at the first step past
    // 3, so the radius may end slightly above the limit.
    EXPECT_NEAR(area.CurrentRadius(), 3, 0.05f) << "stopped one step past the most";
    // Compared with the actual radius and not with 3, because of that small overshoot.
    EXPECT_NEAR(disc.GetTransform().LocalScale().x, 2 * area.CurrentRadius(), 1e-4f);
    EXPECT_FLOAT_EQ(disc.GetTransform().LocalScale().y, 1);
}

TEST_F(TimedEffects, AComboLookBurstsOnceAsItStartsAndSwitchesItsTrailsWithIt) {
    SceneObject& root = SceneObject::Create("Combo");
    ParticleSystem& flow = root.AddChild("Flow").Add<ParticleSystem>();
    // Nothing may play by itself here, or a playing system would not prove that StartEffect set it
    // going.
    flow.PlayOnEnable = false;
    ParticleSystem& ring = root.AddChild("Ring").Add<ParticleSystem>();
    ring.PlayOnEnable = false;
    // With no steady flow, the single particle counted below can come only from the burst.
    ring.Rate = 0;
    SceneObject& streak = root.AddChild("Streak");
    TrailRenderer& trail = streak.Add<TrailRenderer>();
    streak.SetActive(false);
    TrailedComboVFX& look = root.Add<TrailedComboVFX>();
    look.ParticleEffects = {flow};
    look.OneshotParticles = {ring};
    look.Trails = {trail};
    look.EffectDuration = 2;
    AdvanceFrames(1);

    look.StartEffect();
    EXPECT_TRUE(flow.IsPlaying());
    EXPECT_EQ(ring.ParticleCount(), 1);
    EXPECT_TRUE(streak.IsActive());
    AdvanceSeconds(2.1);
    EXPECT_FALSE(look.IsActive()) << "its time ran out";
    EXPECT_FALSE(flow.IsPlaying());
    EXPECT_FALSE(streak.IsActive());
}

TEST_F(TimedEffects, HelpersStopParticlesAndSwitchObjectsOffOnTime) {
    SceneObject& fading = SceneObject::Create("Fading");
    ParticleSystem& smoke = fading.Add<ParticleSystem>();
    FadeOutParticles& fade = fading.Add<FadeOutParticles>();
    fade.DelayBeforeFade = 0.5f;
    fade.StartedFadeProgress = 1;
    // The fields were set after the component was added, so the object is switched off and on to
    // start the delay with the new values.
    fading.SetActive(false);
    fading.SetActive(true);
    SceneObject& spent = SceneObject::Create("Spent");
    spent.Add<DelayedDisableObject>().Delay = 0.4f;
    spent.SetActive(false);
    spent.SetActive(true);

    // The object with the 0.4 s delay is still on at 0.3 s and off at 0.5 s. The smoke has 0.5 s
    // of delay and 1 s of fade, so it plays at 1.4 s and has stopped by 1.6 s.
    AdvanceSeconds(0.3);
    EXPECT_TRUE(spent.IsActive());
    EXPECT_TRUE(smoke.IsPlaying());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(spent.IsActive());
    AdvanceSeconds(0.9);
    EXPECT_TRUE(smoke.IsPlaying()) << "1.4 s: still fading";
    AdvanceSeconds(0.2);
    EXPECT_FALSE(smoke.IsPlaying()) << "stopped after delay and fade";

    SceneObject& menu = SceneObject::Create("Menu");
    ParticleSystem& glow = menu.Add<ParticleSystem>();
    glow.Rate = 50;
    menu.Add<UnscaledTimeParticle>();
    AdvanceFrames(1);
    // Game time stands still from here while frames go on, so new particles can appear only if the
    // helper moves them by unscaled time.
    Time::SetScale(0);
    AdvanceFrames(30);
    EXPECT_GT(glow.ParticleCount(), 5) << "it kept moving in the paused game";
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetScale(1);
}

TEST_F(TimedEffects, AFourByFourSheetPlayedOncePlaysFramesFourToFifteenThenZeroToThreeAndEnds) {
    SceneObject& root = SceneObject::Create("Sheet");
    TrailRenderer& trail = root.Add<TrailRenderer>();
    trail.SharedMaterial = Material::Make(Colors::White);
    AnimateTiledTextureOnTrail& sheet = root.Add<AnimateTiledTextureOnTrail>();
    sheet._columns = sheet._rows = 4;
    sheet._framesPerSecond = 20;
    sheet._playOnce = true;
    sheet._disableUponCompletion = true;
    sheet._enableEvents = true;
    int ended = 0;
    sheet.RegisterCallback([&ended] { ++ended; });
    root.SetActive(false);
    root.SetActive(true);

    std::vector<int> frames;
    // The limit of 300 frames keeps an animation that fails to end from hanging the test.
    for (int frame = 0; frame < 300 && sheet.IsPlaying(); ++frame) {
        AdvanceFrames(1);
        // Several game frames pass for each picture, so a value is noted only when it changes.
        if (frames.empty() || frames.back() != sheet.Frame()) frames.push_back(sheet.Frame());
    }
    // Frame tells which picture comes next, so showing 4 to 15 reads as 5 to 16, showing 0 to 3
    // reads as 1 to 4, and the end sets it back to 0.
    std::vector<int> expected;
    for (int i = 5; i <= 16; ++i) expected.push_back(i);
    for (int i = 1; i <= 4; ++i) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(frames, expected) << "the frame after each shown one";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(trail.IsEnabled());
    // One of four columns is a quarter of the texture's width.
    EXPECT_FLOAT_EQ(trail.SharedMaterial->TextureScale.x, 0.25f);

    AnimateTiledTextureOnTrail& quiet = SceneObject::Create("Quiet").Add<AnimateTiledTextureOnTrail>();
    // Events were not enabled on this one, so registering a callback has to leave a warning and
    // not pass silently.
    quiet.RegisterCallback([] {});
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("events of this object are not enabled")));
}

}  // namespace
}  // namespace Game::Weapons
