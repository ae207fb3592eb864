#include "game/core/pools/PoolManager.h"
#include "game/economy/pickups/PickUp.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/controllers/PedestrianHumanoidController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "tests/scenarios/fights/CityStreet.h"

namespace Game::Scenarios {
namespace {

/// A long spree in the real street: one kill a second of whoever walks nearest, the loot picked up at once.
class Spree : public CityStreet {
protected:
    Spree() {
        player->Immortal = true;  // The police answer the spree; the hero must outlast it.
    }

    void KillOne() {
        const std::vector<Ref<Enemy::BaseNPC>> people = Pedestrians();
        if (people.empty()) return;
        const Ref<Enemy::BaseNPC> victim = people.front();
        seen.insert(victim->GetObject().Id().Slot);
        victim->StatusNpc->OnHit(DamageType::Bullet, player, 1000, victim->GetTransform().Position() + Vec3(0, 1, 0),
                                 Vec3(0, 0, 1));
        ++kills;
        const std::vector<Ref<PickUps::PickUp>> loot = PickUps::PickUpManager::Instance().DroppedPickups();
        for (const Ref<PickUps::PickUp>& pickUp : loot) {
            if (pickUp) PoolManager::Instance().ReturnToPool(pickUp->GetObject());
        }
    }

    void KillFor(int count) {
        for (int i = 0; i < count; ++i) {
            KillOne();
            AdvanceSeconds(1);
        }
    }

    int kills = 0;
    std::set<std::uint32_t> seen;  ///< Slots of the bodies killed so far.
};

TEST_F(Spree, AfterTwoHundredKillsThePoolsHaveStoppedGrowingAndAReusedNpcIsLikeANewOne) {
    ASSERT_TRUE(AdvanceUntil([&] { return Pedestrians().size() >= 5; }, 20));
    // Pools refill three at a time whenever a taking empties one, so they grow while the spree finds its pace.
    KillFor(200);
    EXPECT_GE(kills, 190);
    const int madeAfterWarmUp = PoolManager::Instance().TotalItemsCount();
    KillFor(60);
    EXPECT_EQ(PoolManager::Instance().TotalItemsCount(), madeAfterWarmUp) << "nothing new made in 60 more kills";

    Ref<Enemy::BaseNPC> reused;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            for (const Ref<Enemy::BaseNPC>& npc : Pedestrians()) {
                if (seen.contains(npc->GetObject().Id().Slot) && npc->StatusNpc->Health.Current > 0 &&
                    !npc->StatusNpc->LastHitOwner) {
                    reused = npc;
                    return true;
                }
            }
            return false;
        },
        20))
        << "a body killed before is out again";
    const HitEntity& status = *reused->StatusNpc;
    EXPECT_FALSE(status.Dead);
    EXPECT_FLOAT_EQ(status.Health.Current, status.Health.Max);
    EXPECT_EQ(status.KilledByAbillity, Shop::WeaponNameList::None);
    EXPECT_TRUE(reused->GetObject().IsActive());
    // The crimes of the spree made townspeople and police hostile, so newcomers come to fight or flee, knowing only
    // the hero.
    if (const Ref<Enemy::SmartHumanoidController> smart =
            reused->CurrentController().As<Enemy::SmartHumanoidController>()) {
        for (const Ref<HitEntity>& target : smart->PrimaryTargets()) EXPECT_EQ(target, Ref<HitEntity>(player));
        EXPECT_THAT(smart->PersonalTargets(), testing::IsEmpty());
    }
    const Vec3 start = reused->GetTransform().Position();
    AdvanceSeconds(3);
    EXPECT_GT(Distance(Flat(reused->GetTransform().Position()), Flat(start)), 2) << "and moves like a new one";
}

}  // namespace
}  // namespace Game::Scenarios
