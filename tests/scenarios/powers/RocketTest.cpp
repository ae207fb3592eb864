#include "content/npc/NpcTemplates.h"
#include "content/ui/ControlPanels.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/projectiles/BallisticProjectile.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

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
        for (int tap = 0; tap < 10 && !HoldsLauncher(); ++tap) fingers.TapKey(Key::Tab);
        AdvanceSeconds(0.5);
    }

    bool HoldsLauncher() const {
        const Ref<Weapons::Weapon>& gun = weapons->CurrentWeapon();
        return gun && gun->WeaponNameInList == Shop::WeaponNameList::RPG;
    }

    /// Where the crosshair's ray meets the ground, `metres` along the street.
    Vec3 UnderTheCrosshair(float metres) const {
        const Ray ray = Weapons::TargetManager::Instance()->GetCameraScreenPointToRay();
        Vec3 at = ray.Origin + Normalized(Flat(ray.Direction)) * metres;
        at.y = HeroAt().y;
        return at;
    }

    void HoldFire(double seconds) {
        const Vec2 fire = Vec2(1920, 0) + Content::Interface::FireZoneCentre;
        fingers.Touch(0, fire);
        AdvanceSeconds(seconds);
        fingers.Release(0);
    }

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
    const Vec3 centre = UnderTheCrosshair(16);
    const Vec3 side = Normalized(Cross(Axis::Up, centre - HeroAt()));
    std::vector<Ref<SceneObject>> crowd;
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = centre + side * (float(i) - 1.5f) * 1.2f;
        crowd.push_back(
            PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at, LookRotation(HeroAt() - at)));
    }
    AdvanceSeconds(0.3);

    HoldFire(0.3);
    ASSERT_EQ(RocketsFlying(), 1) << "one rocket on its way";
    ASSERT_TRUE(AdvanceUntil([&] { return RocketsFlying() == 0; }, 3)) << "it struck";
    AdvanceSeconds(0.2);
    for (const Ref<SceneObject>& person : crowd) {
        EXPECT_FALSE(person->IsActive()) << person->Name() << " still stands";
    }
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
        camera->GetTransform().SetRotation(LookRotation(Vec3(0, 1, 0.2f)));
        if (gun.AmmoCount() < 5) shop.Give(rockets, true);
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

}  // namespace
}  // namespace Game::Scenarios
