/*
 * Fires rockets, homing missiles and grenades from a launcher in a small test scene and checks how
 * they leave, strike, steer and are put away. The fixture's static functions describe the
 * projectiles, and LauncherFor hangs a loaded launcher on the shooter. A test fires, steps the
 * world by frames or seconds, then looks through Flying at what is still in the air. A spent shot
 * is switched off and stays in the scene, so being active is what tells a live one. The projectile
 * bodies ignore gravity, which keeps expected places and speeds down to simple sums.
 */
#include "engine/physics/RigidBody.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/weapons/explosions/EffectArea.h"
#include "game/weapons/explosions/Explosion.h"
#include "game/weapons/projectiles/BallisticProjectile.h"
#include "game/weapons/projectiles/HomingProjectile.h"
#include "game/weapons/projectiles/RangeWeaponProjectile.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

/// A lasting patch of something nasty where a grenade lands.
class Patch final : public EffectArea {};

/// A launcher held at chest height by a shooter at the origin, its muzzle along +z, loaded with ten shots.
class Launchers : public WeaponBench {
protected:
    static const SceneObject& Blast() {
        return Template("TestRocketBlast", [](SceneObject& root) {
            Explosion& blast = root.Add<Explosion>();
            blast.AffectedLayerMask = {Layer::Character};
            // With no push from the blast, nobody is shoved about, and the tests can read its
            // effect from health alone.
            blast.MaxForce = 0;
        });
    }

    /// A rocket that flies straight, without gravity, so that its speed shows the launch alone.
    static const SceneObject& Rocket() {
        return Template("TestRocket", [](SceneObject& root) {
            root.SetLayer(Layer::SmallDynamic);
            root.Add<SphereCollider>().SetRadius(0.1f);
            root.Add<RigidBody>().SetUsesGravity(false);
            BallisticProjectile& rocket = root.Add<BallisticProjectile>();
            rocket.ExplosionPrefab = &Blast();
            rocket.ExplosionDamage = 30;
            // The bystander of the blast test stands 1.5 m from the victim, well within this range
            // but off the centre, so the blast reaches him weakened.
            rocket.ExplosionRange = 4;
        });
    }

    // The first leg to FirstPoint is sqrt(2² + 2²) = 2.83 m long, about 0.28 s at this speed, so
    // the steering test's first wait of half a second sees it finished.
    static const SceneObject& Missile() {
        return Template("TestMissile", [](SceneObject& root) {
            root.SetLayer(Layer::SmallDynamic);
            SphereCollider& ball = root.Add<SphereCollider>();
            ball.SetRadius(0.1f);
            ball.SetEnabled(false);
            root.Add<RigidBody>().SetUsesGravity(false);
            HomingProjectile& missile = root.Add<HomingProjectile>();
            missile.ExplosionPrefab = &Blast();
            missile.FirstPoint = {0, 2, 2};
            missile.Speed = 10;
        });
    }

    // The patch's effect lasts 4 s and the grenade adds 1 s before the patch is put away. A patch
    // is therefore expected to vanish about 5 s after landing, and the test looks on either side
    // of that, at 4.5 s and 5.5 s.
    static const SceneObject& Grenade() {
        return Template("TestGrenade", [](SceneObject& root) {
            root.SetLayer(Layer::SmallDynamic);
            root.Add<SphereCollider>().SetRadius(0.1f);
            root.Add<RigidBody>().SetUsesGravity(false);
            EffectAreaProjectile& grenade = root.Add<EffectAreaProjectile>();
            grenade.ExplosionPrefab = &Blast();
            grenade.AreaEffectPrefab = &Template("TestPatch", [](SceneObject& area) {
                SphereCollider& sphere = area.Add<SphereCollider>();
                sphere.SetTrigger(true);
                sphere.SetRadius(2);
                area.Add<Patch>().EffectDuration = 4;
            });
            grenade.ReturnToPoolDelay = 1;
        });
    }

    // Hangs the launcher on its owner, so it moves with him. For a shooter at the origin the
    // muzzle comes to (0, 1.3, 0.4 + 0.3), that is 0.7 m ahead of him. The muzzle child and the
    // settings are put in place before Init runs, so keep new settings above that call.
    RangeWeaponProjectile& LauncherFor(Target& owner, const SceneObject& projectile) {
        SceneObject& gun = owner.GetObject().AddChild("Launcher", {0, 1.3f, 0.4f});
        gun.AddChild(RangedWeapon::MuzzleName, {0, 0, 0.3f});
        RangeWeaponProjectile& launcher = gun.Add<RangeWeaponProjectile>();
        launcher.Projectile = &projectile;
        launcher.Damage = 20;
        // Without delays a test can fire as soon as the launcher is built.
        launcher.AttackDelay = 0;
        launcher.RechargeDelay = 0;
        launcher.AmmoCartridgeCapacity = 10;
        launcher.AmmoOutOfCartridgeCount = 20;
        launcher.Init();
        launcher.SetWeaponOwner(owner);
        return launcher;
    }

    // Lists the live objects of one kind, and serves for patches as well as shots. The filter
    // matters because objects that were put away can still be found in the scene; without it a
    // spent shot would count as flying.
    template <class T>
    static std::vector<Ref<T>> Flying() {
        std::vector<Ref<T>> flying;
        for (const Ref<T>& shot : FindAllInScene<T>()) {
            if (shot->GetObject().IsActive()) flying.push_back(shot);
        }
        return flying;
    }

    Target& shooter = PlaceTarget("Shooter", Vec3(0));
};

TEST_F(Launchers, AShotLeavesAtItsSpeedWithTheCarriersVelocityAndItsArcAdded) {
    struct Case {
        const char* Name;
        Vec3 Carrier;
        float Curve;
    };
    for (const Case& c : {Case{"on foot", Vec3(0), 0}, Case{"from a car at 20 m/s", Vec3(0, 0, 20), 0},
                          Case{"a grenade's arc", Vec3(0), 0.2f}}) {
        SCOPED_TRACE(c.Name);
        RangeWeaponProjectile& launcher = LauncherFor(shooter, Rocket());
        launcher.CurveRate = c.Curve;
        SceneObject& carrier = SceneObject::Create("Carrier");
        RigidBody& body = carrier.Add<RigidBody>();
        body.SetUsesGravity(false);
        body.SetVelocity(c.Carrier);
        launcher.BaseRigidbody = body;
        AdvanceFrames(1);
        launcher.Attack(shooter, Vec3(0, 0, 1));
        const std::vector<Ref<BallisticProjectile>> rockets = Flying<BallisticProjectile>();
        ASSERT_EQ(rockets.size(), 1u);
        AdvanceFrames(1);
        // The launch speed is 50 along the aim, the arc adds its share of that upwards, and the
        // carrier's velocity comes on top. On foot this gives (0, 0, 50), from the car (0, 0, 70),
        // and with a curve of 0.2 (0, 10, 50).
        EXPECT_THAT(rockets.front()->Find<RigidBody>()->Velocity(),
                    Harness::IsNear(c.Carrier + 50.0f * (Vec3(0, 0, 1) + c.Curve * Axis::Up), 0.01f));
        EXPECT_FLOAT_EQ(rockets.front()->FinalExplosionDamage(), 30)
            << "no stats of the player scale a stranger's blast";
        // The next case again expects exactly one rocket in flight, so this one is put away by
        // hand, and a frame passes after the launcher and carrier are destroyed.
        rockets.front()->DeInit();
        Destroy(launcher.GetObject());
        Destroy(carrier);
        AdvanceFrames(1);
    }
}

TEST_F(Launchers, ARocketStrikesOnceWithItsDamageAndItsBlastAndGoesBackToItsPool) {
    Target& victim = PlaceTarget("Victim", Vec3(0, 0, 8));
    Target& bystander = PlaceTarget("Bystander", Vec3(1.5f, 0, 8));
    RangeWeaponProjectile& launcher = LauncherFor(shooter, Rocket());
    launcher.Attack(shooter, Vec3(0, 0, 1));
    // Read after the shot but before any frame has run, so the bystander is still unhurt here.
    const float hurtBefore = bystander.Health.Current;
    EXPECT_TRUE(AdvanceUntil([&] { return Flying<BallisticProjectile>().empty(); }, 1));
    // The rocket is gone by now; the extra frames let its blast do its work and would also bring
    // out a second strike.
    AdvanceFrames(3);
    // Struck: 20 of its own and the blast at its centre; beside: only the blast, faded with the distance.
    EXPECT_LT(victim.Health.Current, 100 - 20);
    // The floor is 100 - 20 - 30 - 1 = 49, with one point to spare for rounding. Two direct hits
    // and a blast would leave 30 and fail here.
    EXPECT_GT(victim.Health.Current, 100 - 20 - 30 - 1);
    EXPECT_LT(bystander.Health.Current, hurtBefore);
    EXPECT_EQ(victim.LastHitOwner, Ref<HitEntity>(shooter));
    int blasts = 0;
    // Only active blasts count. None at all is accepted too, since the blast may already have been
    // put away by this frame.
    for (const Ref<Explosion>& blast : FindAllInScene<Explosion>()) blasts += blast->GetObject().IsActive() ? 1 : 0;
    EXPECT_LE(blasts, 1) << "a rocket bursts once, whatever it touches after";
}

TEST_F(Launchers, AGrenadeLeavesItsPatchWhereItLandsForItsTimeAndALittleLonger) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.GetTransform().SetPosition(Vec3(0, 1, 8));
    // The wall is 0.4 m thick around z = 8, so its near face is at 7.8. A grenade of radius 0.1
    // touches it with its centre at 7.7, the place where the patch is expected.
    wall.Add<BoxCollider>().SetSize({6, 4, 0.4f});
    RangeWeaponProjectile& launcher = LauncherFor(shooter, Grenade());
    launcher.Attack(shooter, Vec3(0, 0, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return Flying<EffectAreaProjectile>().empty(); }, 1));
    const std::vector<Ref<Patch>> patches = Flying<Patch>();
    ASSERT_EQ(patches.size(), 1u);
    const Patch& patch = *patches.front();
    EXPECT_TRUE(patch.IsActive());
    EXPECT_NEAR(patch.GetTransform().Position().z, 7.7f, 0.3f) << "where it struck the wall";
    AdvanceSeconds(4.5);
    EXPECT_TRUE(patch.GetObject().IsActive()) << "it lingers a moment after its effect";
    AdvanceSeconds(1);
    EXPECT_FALSE(patch.GetObject().IsActive());
}

TEST_F(Launchers, AMissileSteersToItsMovingTargetAndFliesOnToWhereAGoneTargetWasLastSeen) {
    RangeWeaponProjectile& launcher = LauncherFor(shooter, Missile());
    Target& body = PlaceTarget("Body", Vec3(0, 0, 12));
    // Sent after a head's hit box, it chases the body the head belongs to.
    SceneObject& head = body.GetObject().AddChild("Head", {0, 1.7f, 0});
    Enemy::BodyPartDamageReciever& part = head.Add<Enemy::BodyPartDamageReciever>();
    part.RerouteEntity = body;
    launcher.HomingAttack(shooter, Ref<HitEntity>(part));
    const std::vector<Ref<HomingProjectile>> missiles = Flying<HomingProjectile>();
    ASSERT_EQ(missiles.size(), 1u);
    HomingProjectile& missile = *missiles.front();
    EXPECT_TRUE(missile.HomesToTarget());
    AdvanceSeconds(0.5);  // the first leg, up and ahead of the muzzle
    body.GetTransform().SetPosition(Vec3(6, 0, 12));
    AdvanceSeconds(0.3);
    // Worked out while the body is still active. It serves twice: as the direction to steer in
    // now, and later as the place where the missile must end up.
    const Vec3 aim = body.GetTransform().Position() + body.NPCShootVectorOffset();
    // A dot product above 0.99 means the nose points within about 8 degrees of the aim.
    EXPECT_GT(Dot(missile.GetTransform().Forward(), Normalized(aim - missile.GetTransform().Position())), 0.99f)
        << "it turns to the body where it now stands";

    // Put away, as a pool does, and taken out again far off.
    body.GetObject().SetActive(false);
    // Moving the body after it is switched off exposes a missile that goes on reading its
    // position: that one would turn towards x = -30 and miss the remembered aim.
    body.GetTransform().SetPosition(Vec3(-30, 0, 0));
    AdvanceSeconds(3);
    ASSERT_TRUE(missile.GetObject().IsActive()) << "nothing there to strike";
    EXPECT_THAT(missile.GetTransform().Position(), Harness::IsNear(aim, 0.05f)) << "where the body was last";
    AdvanceSeconds(Projectile::MissLifeTime);
    EXPECT_FALSE(missile.GetObject().IsActive()) << "a miss goes back to its pool";
}

TEST_F(Launchers, AMissileAtItsOwnLauncherIsRefusedButSpendsItsShot) {
    RangeWeaponProjectile& launcher = LauncherFor(shooter, Missile());
    const int shots = launcher.AmmoCount();
    // The target is the shooter himself. No missile may fly, yet the round is gone from the count,
    // so a caller cannot take a falling count as proof of a launch.
    launcher.HomingAttack(shooter, Ref<HitEntity>(shooter));
    EXPECT_EQ(launcher.AmmoCount(), shots - 1);
    EXPECT_TRUE(Flying<HomingProjectile>().empty());

    // Plain rockets cannot be steered: the one taken goes back rather than hang at the muzzle.
    RangeWeaponProjectile& plain = LauncherFor(shooter, Rocket());
    Target& other = PlaceTarget("Other", Vec3(0, 0, 10));
    plain.HomingAttack(shooter, Ref<HitEntity>(other));
    // Exactly one error is expected, so a launcher that reported the same refusal twice would fail
    // too.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no homing projectile")));
    EXPECT_TRUE(Flying<BallisticProjectile>().empty());
}

}  // namespace
}  // namespace Game::Weapons
