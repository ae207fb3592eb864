/*
 * Fires the rocket launcher from the shop through the on-screen fire zone and checks what the
 * shots do to a crowd, to the projectile pool and to a man at arm's length. The fixture gives the
 * hero rockets and the launcher, then switches weapons until it is in his hands; each test asserts
 * that first, because the switching can end without it. Targets are placed from the crosshair's
 * ray before the trigger is pressed. Results are read from the ammunition count, the projectiles
 * in the scene and the damage taken.
 */
#include "content/npc/NpcTemplates.h"
#include "content/ui/ControlPanels.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/projectiles/BallisticProjectile.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

/// A body that only takes hits.
class Close final : public HitEntity {};

/// The hero with the launcher from the shop in his hands, and rockets for it.
class Rockets : public AbilitiesScene {
protected:
    Rockets() {
        Shop::ShopManager& shop = *Shop::ShopManager::Instance();
        Items::GameItem& rockets = *FindObject("Items/Ammunition/Rockets")->Find<Items::GameItem>();
        for (int stack = 0; stack < 10; ++stack) shop.Give(rockets, true);
        Items::GameItem& launcher = *FindObject("Items/Weapons/Rocket Launcher")->Find<Items::GameItem>();
        shop.Give(launcher, true);
        weapons = &*player->WeaponHolder();
        // Tab is tapped until the launcher comes to hand, ten times at most, so a launcher that
        // never turns up fails a test's first assertion instead of looping for ever.
        for (int tap = 0; tap < 10 && !HoldsLauncher(); ++tap) fingers.TapKey(Key::Tab);
        AdvanceSeconds(0.5);
    }

    bool HoldsLauncher() const {
        const Ref<Weapons::Weapon>& gun = weapons->CurrentWeapon();
        return gun && gun->WeaponNameInList == Shop::WeaponNameList::RPG;
    }

    /// The ground under the point where the crosshair's ray comes down to a man's chest.
    Vec3 UnderTheCrosshairAtChestHeight() const {
        // Dividing the drop by the ray's downward slope gives the distance along it: an origin 3 m
        // above the hero's position and a slope of -0.2 give 1.8 / 0.2 = 9. A level or rising ray
        // never comes down to that height, so 16 is used instead; the -0.01 limit also keeps the
        // division away from zero.
        const Ray ray = Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
        const float drop = ray.Origin.y - (HeroAt().y + 1.2f);
        const float along = ray.Direction.y < -0.01f ? drop / -ray.Direction.y : 16;
        Vec3 at = ray.Origin + ray.Direction * along;
        at.y = HeroAt().y;
        return at;
    }

    // The zone's centre is an offset from the right edge, so this holds for the 1920-wide screen
    // alone. Game time runs while the finger is down, and the tests count on 0.3 s firing one
    // rocket.
    void HoldFire(double seconds) {
        const Vec2 fire = Vec2(1920, 0) + Content::Interface::FireZoneCentre;
        fingers.Touch(0, fire);
        AdvanceSeconds(seconds);
        fingers.Release(0);
    }

    // Only switched-on projectiles count, so a rocket resting in its pool is not taken for one in
    // the air.
    int RocketsFlying() const {
        int flying = 0;
        for (const Ref<Weapons::BallisticProjectile>& rocket : FindAllInScene<Weapons::BallisticProjectile>()) {
            if (rocket && rocket->GetObject().IsActive()) ++flying;
        }
        return flying;
    }

    Weapons::WeaponController* weapons = nullptr;
};

TEST_F(Rockets, ARocketIntoACrowdThrowsEveryoneOffTheirFeet) {
    ASSERT_TRUE(HoldsLauncher());
    const Vec3 centre = UnderTheCrosshairAtChestHeight();
    // Level and square to the line from the hero to the centre, so the row stands across the shot.
    // The four places come out at -1.125, -0.375, 0.375 and 1.125 m from the centre.
    const Vec3 side = Normalized(Cross(Axis::Up, centre - HeroAt()));
    std::vector<Ref<SceneObject>> crowd;
    int blasted = 0, knockedDown = 0;
    // One flag for each person rather than a running total, so somebody both dead and switched off
    // is counted once below.
    std::vector<int> died(4, 0);
    for (int i = 0; i < 4; ++i) {
        // Shoulder to shoulder, with no gap for a rocket to slip through.
        const Vec3 at = centre + side * (float(i) - 1.5f) * 0.75f;
        SceneObject& person =
            PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at, LookRotation(HeroAt() - at));
        HitEntity& status = *person.Find<Enemy::BaseNPC>()->StatusNpc;
        status.DamageEvent.Add(&person, [&](float, Ref<HitEntity>) { ++blasted; });
        status.DiedEvent.Add(&person, [&died, i] { died[i] = 1; });
        crowd.push_back(person);
    }
    AdvanceSeconds(0.3);

    const auto& launcher = *weapons->CurrentWeapon().As<Weapons::RangedWeapon>();
    const int rockets = launcher.AmmoCount();
    HoldFire(0.3);
    EXPECT_EQ(launcher.AmmoCount(), rockets - 1) << "one rocket";
    AdvanceSeconds(0.5);
    // One killed outright may already have gone back to the street's pool and come out again as somebody else.
    for (int i = 0; i < 4; ++i) {
        if (!crowd[i]->IsActive() || died[i]) ++knockedDown;
    }
    EXPECT_GE(blasted, 4) << "the blast reached every one of them";
    EXPECT_EQ(knockedDown, 4) << "and threw them all off their feet";
    EXPECT_EQ(RocketsFlying(), 0);
    EXPECT_TRUE(FindObject("ExplosionFx(Clone)")) << "a blast where it struck";
}

TEST_F(Rockets, HundredAndFiftyRocketsIntoTheSkyComeBackToTheirPoolWithoutAnError) {
    ASSERT_TRUE(HoldsLauncher());
    // Up over the rooftops, where nothing stops them.
    int fired = 0, peak = 0;
    const auto& gun = *weapons->CurrentWeapon().As<Weapons::RangedWeapon>();
    Shop::ShopManager& shop = *Shop::ShopManager::Instance();
    Items::GameItem& rockets = *FindObject("Items/Ammunition/Rockets")->Find<Items::GameItem>();
    while (fired < 150) {
        // Aimed again before every shot, so that a view which moved during the wait does not spoil
        // the next one.
        camera->GetTransform().SetRotation(LookRotation(Vec3(0, 1, 0.2f)));
        if (gun.AmmoCount() < 5) shop.Give(rockets, true);
        // Read after the refill, so that added rockets cannot hide a spent one. A press that
        // spends nothing is not counted, and the loop tries again.
        const int before = gun.AmmoCount();
        HoldFire(0.3);
        AdvanceSeconds(gun.AttackDelay + gun.RechargeDelay);
        if (gun.AmmoCount() < before) ++fired;
        peak = std::max(peak, RocketsFlying());
        ASSERT_LE(RocketsFlying(), 40) << "missed rockets must not pile up";
    }
    EXPECT_GE(peak, 3) << "they flew on for many seconds without striking anything";
    EXPECT_TRUE(AdvanceUntil([&] { return RocketsFlying() == 0; }, 35)) << "the last ones go back after their flight";
}

TEST_F(Rockets, ARocketAtAManWithinAMetreBurstsOnHimAtOnceAndNoneFlies) {
    ASSERT_TRUE(HoldsLauncher());
    // Under the crosshair, which passes over his shoulder, a stride ahead of him.
    const Ray ray = Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
    // Walks out along the ray in 5 cm steps until the point is about 0.9 m in front of the hero,
    // measured level. Starting from the ray's origin also covers a camera behind him, where the
    // dot product begins below zero.
    Vec3 at = ray.Origin;
    while (Dot(Flat(at - HeroAt()), Flat(ray.Direction)) < 0.9f) at += ray.Direction * 0.05f;
    at.y = HeroAt().y;
    SceneObject& body = SceneObject::Create("Close");
    body.SetLayer(Layer::Character);
    body.GetTransform().SetPosition(at);
    CapsuleCollider& capsule = body.Add<CapsuleCollider>();
    capsule.SetHeight(1.9f);
    capsule.SetRadius(0.3f);
    // Half the height of 1.9, which puts the capsule's lower end at the object's origin, on the
    // ground.
    capsule.SetCenter({0, 0.95f, 0});
    Close& close = body.Add<Close>();
    close.Initialization();
    // Set after Initialization, so nothing that call does can replace these figures.
    close.Health.Max = close.Health.Current = 10000;  // to see what each part of the burst takes
    AdvanceSeconds(0.2);
    // Taken before the shot, as the same number afterwards shows that no projectile was made for
    // it.
    const size_t rocketsMade = FindAllInScene<Weapons::BallisticProjectile>().size();

    HoldFire(0.3);
    EXPECT_EQ(FindAllInScene<Weapons::BallisticProjectile>().size(), rocketsMade) << "no rocket left the tube";
    EXPECT_TRUE(FindObject("ExplosionFx(Clone)")) << "it burst where it would have struck";
    EXPECT_LT(close.Health.Current, 10000 - 100) << "his share of the rocket and the blast on top";
    EXPECT_EQ(close.LastHitOwner, Ref<HitEntity>(player));
}

}  // namespace
}  // namespace Game::Scenarios
