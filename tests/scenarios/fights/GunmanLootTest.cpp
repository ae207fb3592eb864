/*
 * Kills pooled people ahead of the hero with a single huge hit and counts what drops beside them.
 * Both tests count pick-ups near a spot fixed before the kill and let two frames pass before they
 * look. One follows the rounds for a gunman's weapon, the other the choice between a health pack
 * and money.
 */
#include "content/npc/NpcTemplates.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/fights/CityStreet.h"

namespace Game::Scenarios {
namespace {

TEST_F(CityStreet, AGunmanKilledWithHisGunInHandLeavesRoundsForItBesideHim) {
    const SceneObject& prefab = *Content::Npc::GangTemplates().back();
    const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
    SceneObject& npc = PoolManager::Instance().GetFromPool(prefab, HeroAt() + ahead * 8.0f, LookRotation(-ahead));
    Enemy::BaseNPC& shell = *npc.Find<Enemy::BaseNPC>();
    Ref<Enemy::BaseControllerNPC> controller;
    shell.ChangeController(Enemy::NPCControllerType::Smart, controller);
    // The cast gives null if the new controller is of another type; the check below then ends the
    // test before the gun is read.
    const Ref<Enemy::SmartHumanoidController> smart = controller.As<Enemy::SmartHumanoidController>();
    ASSERT_TRUE(smart && smart->WeaponController);
    const Ref<Weapons::RangedWeapon> gun = smart->WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    ASSERT_TRUE(gun) << "he holds his gun";
    AdvanceFrames(2);

    const auto roundsNear = [&](Vec3 at) {
        return std::ranges::count_if(
            FindAllInScene<PickUps::BulletsPickup>(), [&](const Ref<PickUps::BulletsPickup>& p) {
                return p->BulletType == gun->AmmoType && Distance(Flat(p->GetTransform().Position()), Flat(at)) < 2.5f;
            });
    };
    // The spot is copied and the rounds there are counted before the hit: the shell may be
    // inactive once he is dead, and rounds already lying within 2.5 m must not pass for his.
    const Vec3 diedAt = shell.GetTransform().Position();
    const auto before = roundsNear(diedAt);
    Enemy::BaseStatusNPC& status = *shell.StatusNpc;
    status.OnHit(DamageType::Bullet, player, 10000, diedAt + Vec3(0, 1, 0), ahead);
    AdvanceFrames(2);
    // A killed body may already be inactive by now, so either sign counts.
    ASSERT_TRUE(status.Dead || !status.GetObject().IsActive()) << "killed";
    EXPECT_EQ(roundsNear(diedAt), before + 1);
}

// A badly hurt hero finds a health pack by the man he kills, a metre to the man's right; otherwise money lies there.
TEST_F(CityStreet, AKillDropsAHealthPackForAHeroAtAQuarterOfHisHealthAndMoneyAbove) {
    const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
    const Vec3 side = Cross(Axis::Up, ahead);
    // The two shares sit on either side of the limit: with a maximum of 100, a health of 25 still
    // earns the pack and 26 earns money.
    for (const auto& [share, pack] : {std::pair{0.25f, true}, std::pair{0.26f, false}}) {
        SCOPED_TRACE(share);
        // The two victims stand 3 m to opposite sides, so the first one's loot lies some 6 m from
        // the second spot, outside the 0.5 m searched.
        SceneObject& npc = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(),
                                                               HeroAt() + ahead * 8.0f + side * (pack ? 3.0f : -3.0f),
                                                               LookRotation(-ahead));
        AdvanceFrames(2);
        const Vec3 lootAt = npc.GetTransform().Position() + npc.GetTransform().Right();
        const auto near = [&](const auto& found) {
            return std::ranges::count_if(found, [&](const auto& pickUp) {
                return pickUp->GetObject().IsActive() &&
                       Distance(Flat(pickUp->GetTransform().Position()), Flat(lootAt)) < 0.5f;
            });
        };
        player->Health.Current = player->Health.Max * share;
        npc.Find<Enemy::BaseStatusNPC>()->OnHit(DamageType::Bullet, player, 10000, lootAt, ahead);
        AdvanceFrames(2);
        EXPECT_EQ(near(FindAllInScene<PickUps::HealthPickup>()), pack ? 1 : 0);
        EXPECT_EQ(near(FindAllInScene<PickUps::MoneyPickup>()), pack ? 0 : 1);
    }
}

}  // namespace
}  // namespace Game::Scenarios
