/*
 * Puts guns through reloading, firing, being put away and judging whether to shoot, with a
 * simulated clock that moves only when a test advances it. The fixture's gun comes from the bench
 * with a cartridge of ten, damage of 10 and 0.2 seconds between shots, and it has already been
 * initialised once. Tests write the cartridge and reserve counts directly, call the gun, then read
 * the counts, its state or the victim's health. Asking for the attack state is not a plain query,
 * since on an empty cartridge it begins the reload.
 */
#include "game/npc/zombie/ZombieHealth.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "game/weapons/ranged/RangedWeaponVariants.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

using Factions::Faction;

class Guns : public WeaponBench {
protected:
    // Declared before the gun because members are built in order of declaration and GunFor hangs
    // the gun on this target. The bench's constructor has run by then, so pools and factions
    // exist.
    Target& shooter = PlaceTarget("Shooter", Vec3(0), Faction::Police);
    RangedWeapon& gun = GunFor(shooter);
};

TEST_F(Guns, AReloadMovesWhatTheReserveHasIntoTheCartridge) {
    struct Case {
        bool finite;
        int reserve, cartridge, expectCartridge, expectReserve;
    };
    // With a capacity of ten, 4 rounds in the cartridge leave room for 6, so a reserve of 20 falls
    // to 14. An infinite gun fills up without touching its 3. A negative reserve moves nothing,
    // where a bare minimum of room and reserve would drive the cartridge below zero.
    for (const Case& c :
         {Case{true, 3, 0, 3, 0}, Case{true, 20, 4, 10, 14}, Case{false, 3, 0, 10, 3}, Case{true, -2, 0, 0, -2}}) {
        gun.IsFiniteAmmo = c.finite;
        gun.AmmoOutOfCartridgeCount = c.reserve;
        gun.ammoInCartridgeCount = c.cartridge;
        gun.RechargeFinish();
        EXPECT_EQ(gun.ammoInCartridgeCount, c.expectCartridge) << c.reserve << " in reserve, " << c.cartridge;
        EXPECT_EQ(gun.AmmoOutOfCartridgeCount, c.expectReserve) << c.reserve << " in reserve, " << c.cartridge;
    }
}

TEST_F(Guns, AGunTakenUpByAnyoneButThePlayerDrawsOnItsOwnReserve) {
    // A copy last held by the player still points at his shared reserve.
    JointAmmoContainer& shared = SceneObject::Create("Reserve").Add<JointAmmoContainer>();
    shared.ammoCount = 90;
    // Putting a gun away returns its cartridge to the reserve, so the reserve is set to 4 only
    // after this call; set earlier, it would have the old rounds added to it.
    gun.DeInit();
    gun.AmmoContainer = shared;
    gun.AmmoOutOfCartridgeCount = 4;
    gun.Init();
    EXPECT_FALSE(gun.AmmoContainer);
    EXPECT_EQ(shared.ammoCount, 90) << "an NPC must not empty the player's reserve";
    // All four rounds went from the gun's own reserve into the cartridge, which has room for ten.
    EXPECT_EQ(gun.ammoInCartridgeCount, 4);
}

TEST_F(Guns, ADryGunReloadsAfterItsDelayAndThenShoots) {
    gun.ammoInCartridgeCount = 0;
    gun.AmmoOutOfCartridgeCount = 25;
    gun.RechargeDelay = 0.5f;
    // This first call finds the cartridge empty and starts the reload; the calls after it only
    // watch the reload's progress.
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    EXPECT_TRUE(gun.IsRecharging);
    AdvanceSeconds(0.4);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge);
    // Now 0.6 seconds have passed since the reload began, beyond the delay of 0.5. Ten of the 25
    // rounds moved, which leaves the 15 in the text.
    AdvanceSeconds(0.2);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot);
    EXPECT_EQ(gun.AmmoCountText(), "10 / 15");
}

TEST_F(Guns, PuttingAGunAwayMidReloadEndsTheReloadAndGivesTheCartridgeBack) {
    gun.ammoInCartridgeCount = 2;
    gun.AmmoOutOfCartridgeCount = 5;
    gun.RechargeCall();
    ASSERT_TRUE(gun.IsRecharging);
    // The half-done reload is dropped, not completed: the 2 loaded rounds join the 5 in reserve to
    // make 7, so no round is lost or gained.
    gun.DeInit();
    gun.GetObject().SetActive(false);
    EXPECT_FALSE(gun.IsRecharging);
    EXPECT_EQ(gun.ammoInCartridgeCount, 0);
    EXPECT_EQ(gun.AmmoOutOfCartridgeCount, 7);
    gun.GetObject().SetActive(true);
    // Init loads from the reserve of 7 without a delay, so the gun can shoot with no time
    // advanced.
    gun.Init();
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot) << "taken up again, it loads at once";
}

TEST_F(Guns, AGunHiddenMidReloadReloadsAgainWhenShown) {
    gun.ammoInCartridgeCount = 0;
    gun.RechargeCall();
    gun.GetObject().SetActive(false);  // into a car, say
    // Longer than the whole reload, spent while the gun is inactive. The time must not count
    // towards the reload, and the recharging flag must not survive it, or the gun would wait for
    // an end that never comes.
    AdvanceSeconds(gun.RechargeDelay + 0.1);
    gun.GetObject().SetActive(true);
    EXPECT_FALSE(gun.IsRecharging);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Recharge) << "a new reload, not a stuck one";
    AdvanceSeconds(gun.RechargeDelay + 0.1);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot);
}

TEST_F(Guns, EachShotSpendsARoundAndWaitsOutTheDelay) {
    gun.RechargeFinish();
    Target& victim = PlaceTarget("Victim", Vec3(0, 0, 8));
    gun.Attack(shooter, Vec3(0, 0, 1));
    // No time passes between the two calls, so this one falls inside the 0.2 second delay and must
    // cost neither a round nor health.
    gun.Attack(shooter, Vec3(0, 0, 1));
    EXPECT_EQ(gun.ammoInCartridgeCount, 9) << "the second came within the delay";
    EXPECT_FLOAT_EQ(victim.Health.Current, 90);
    EXPECT_EQ(victim.LastHitOwner, Ref<HitEntity>(shooter));
    AdvanceSeconds(0.25);
    // This overload aims at a target instead of along a direction. The 0.25 seconds just waited
    // exceed the delay, so a second hit of 10 lands.
    gun.Attack(shooter, victim);
    EXPECT_FLOAT_EQ(victim.Health.Current, 80);
}

TEST_F(Guns, AShotgunShotIsEightPelletsEachWithItsOwnHit) {
    gun.RangedWeaponType = RangedWeaponType::Shotgun;
    gun.ScatterAngle = 3;
    gun.RechargeFinish();
    Target& victim = PlaceTarget("Victim", Vec3(0, 0, 4));
    int pellets = 0;
    // The event is raised for each pellet, not for each pull of the trigger, which lets it count
    // pellets while the cartridge counts shells.
    gun.AfterAttackEvent.Add([&](Weapon&) { ++pellets; });
    gun.Attack(shooter, Vec3(0, 0, 1));
    EXPECT_EQ(pellets, 8);
    EXPECT_EQ(gun.ammoInCartridgeCount, 9) << "one shell";
    // The muzzle is 0.6 metres ahead of the shooter, so a pellet three degrees off strays about
    // 0.18 metres over the remaining 3.4, inside the capsule's radius of 0.3. Eight hits of 10
    // leave 20 health.
    EXPECT_FLOAT_EQ(victim.Health.Current, 100 - 8 * gun.Damage) << "at four metres every pellet lands";
}

// Bullets leave within the cone's half-angle of the aim, most of them near it: seven in ten within half the angle.
TEST_F(Guns, ScatteredBulletsLeaveWithinTheConeAndGatherTowardsItsMiddle) {
    const SceneObject& prefab = Template("ScatterGun", [](SceneObject& root) {
        root.AddChild(RangedWeapon::MuzzleName);
        root.Add<RangedWeapon>().ScatterAngle = 10;
    });
    const RangedWeapon& scattering =
        *PoolManager::Instance().GetFromPool(prefab, Vec3(0, 1, 0), NoRotation).Find<RangedWeapon>();
    constexpr int Shots = 2000;
    float widest = 0;
    int nearTheAim = 0;
    for (int shot = 0; shot < Shots; ++shot) {
        // The offset lies at right angles to a unit aim, so adding it and normalising gives the
        // bullet's direction, and its length is the tangent of the angle measured below.
        const Vec3 offset = scattering.GetScatterVector();
        EXPECT_NEAR(Dot(offset, Axis::Forward), 0, 1e-5f) << "across the aim";
        const float angle = AngleBetween(Axis::Forward, Normalized(Axis::Forward + offset));
        widest = std::max(widest, angle);
        if (angle < 5) ++nearTheAim;
    }
    EXPECT_LE(widest, 10.001f);
    EXPECT_GT(widest, 9) << "the whole cone is used";
    // Chance moves the share of 2000 shots by about 0.01, so a tolerance of 0.05 rarely fails by
    // luck yet still catches an even spread over the angles, which would give 0.5.
    EXPECT_NEAR(static_cast<float>(nearTheAim) / Shots, 0.705f, 0.05f);
}

TEST_F(Guns, AFriendInTheLineOfFireHoldsTheShotButAStrangerDoesNot) {
    gun.RechargeFinish();
    Target& colleague = PlaceTarget("Colleague", Vec3(0, 0, 5), Faction::Police);
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::ShootInFriendly);
    // Only the faction changes; the body stays in the line of fire, so the gun must look at the
    // faction afresh on each call.
    colleague.Faction = Faction::Gang;
    EXPECT_EQ(gun.GetRangedAttackState(), RangedAttackState::Shoot);
}

TEST_F(Guns, AnNpcShotFindsTheZombieOnItsOwnLineNotTheCameras) {
    gun.RechargeFinish();
    SceneObject& zombie = SceneObject::Create("Zombie");
    // The sphere's centre is at the height of the muzzle, so a level shot along +z goes straight
    // through it.
    zombie.GetTransform().SetPosition(Vec3(0, 1.3f, 6));
    zombie.Add<SphereCollider>().SetRadius(0.5f);
    Enemy::ZombieHealth& health = zombie.Add<Enemy::ZombieHealth>();
    gun.Attack(shooter, Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(health.currentHealth, 90);
}

TEST_F(Guns, AMinigunSpinsUpForMoreThanTenSecondsAtTheDefaultCranking) {
    SceneObject& body = shooter.GetObject().AddChild("Minigun");
    body.AddChild(RangedWeapon::MuzzleName);
    MinigunRangedWeapon& minigun = body.Add<MinigunRangedWeapon>();
    minigun.AmmoCartridgeCapacity = 100;
    minigun.AmmoOutOfCartridgeCount = 100;
    minigun.Init();
    // Stays negative until the gun first answers Shoot, which also ends the loop. If it never does
    // within the frame limit, the check for more than ten seconds fails on the -1.
    float firstShot = -1;
    for (int frame = 0; frame < 60 * 12 && firstShot < 0; ++frame) {
        AdvanceFrames(1);
        if (minigun.GetRangedAttackState() == RangedAttackState::Shoot) firstShot = Time::Now();
    }
    EXPECT_GT(firstShot, 10);
    EXPECT_LT(firstShot, 11.5f);
}

}  // namespace
}  // namespace Game::Weapons
