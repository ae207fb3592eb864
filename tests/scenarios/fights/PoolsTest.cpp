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

    /// Objects made for the people of the street: the bodies, their ragdolls, controllers and weapon sets, vacant
    /// or in use. Pick-ups and effects belong to other pools.
    static int PeoplePools() {
        static const std::vector<std::string> people = {"Citizen",
                                                        "Rider",
                                                        "PoliceOfficer",
                                                        "GreenGangster",
                                                        "PurpleGangster",
                                                        "SimpleController",
                                                        "PedestrianController",
                                                        "SmartController",
                                                        "GunmanWeapons",
                                                        "PersonRagdoll",
                                                        "RagdollWakeUper"};
        int made = 0;
        SearchScene(Inactive::Include, [&](SceneObject& wrapper) {
            const std::string& name = wrapper.Name();
            if (!name.ends_with("_Pool")) return false;
            const std::string prefab = name.substr(0, name.size() - 5);
            if (std::ranges::none_of(people, [&](const std::string& kind) { return prefab.starts_with(kind); })) {
                return false;
            }
            const PoolManager::PoolConfig* config = PoolManager::Instance().GetConfig(prefab);
            made += wrapper.GetTransform().ChildCount() + (config ? config->ItemsInUse : 0);
            return false;
        });
        return made;
    }

    int kills = 0;
    std::set<std::uint32_t> seen;  ///< Slots of the bodies killed so far.
};

// A spree empties many small pools again and again, and every emptying queues a refill of three; refills that find
// their pool stocked beyond its use are dropped, so the pools level off instead of filling for minutes behind it.
TEST_F(Spree, AfterTwoHundredKillsThePeoplesPoolsHaveStoppedGrowing) {
    ASSERT_TRUE(AdvanceUntil([&] { return Pedestrians().size() >= 5; }, 20));
    // Pools refill three at a time whenever a taking empties one, so they grow while the spree finds its pace.
    KillFor(200);
    const int madeAfterWarmUp = PeoplePools();
    KillFor(60);
    EXPECT_EQ(PeoplePools(), madeAfterWarmUp) << "nothing new made in 60 more kills";
}

TEST_F(Spree, AfterTwoHundredKillsAReusedNpcIsLikeANewOne) {
    ASSERT_TRUE(AdvanceUntil([&] { return Pedestrians().size() >= 5; }, 20));
    KillFor(200);
    EXPECT_GE(kills, 190);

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
    const Vec3 start = reused->GetTransform().Position();
    AdvanceSeconds(3);
    // The crimes of the spree made townspeople and police hostile, so newcomers come to fight or flee.
    const Ref<Enemy::SmartHumanoidController> smart = reused->CurrentController().As<Enemy::SmartHumanoidController>();
    const bool fighting = smart && smart->CurrentActionState() == Enemy::ActionState::Enemy;
    EXPECT_TRUE(fighting || Distance(Flat(reused->GetTransform().Position()), Flat(start)) > 1)
        << "and walks, runs or fights like a new one";
}

}  // namespace
}  // namespace Game::Scenarios
