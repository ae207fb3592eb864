/*
 * Pits the hero against armed gangsters and police and checks when and how they attack. The
 * fixture notes the hits the hero reports, and its helper places a gangster with a fighting
 * controller already set on him. The tests then let the game run until a hit or a shot turns up,
 * moving or knocking down the attacker in between. The police test instead draws its officer from
 * the street's own traffic by changing what the traffic manager places.
 */
#include "content/npc/NpcTemplates.h"
#include "content/people/GetUpClips.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/traffic/CivilianWeightObject.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/fights/CityStreet.h"

namespace Game::Scenarios {
namespace {

using Factions::Faction;
using Factions::FactionsManager;

class Fighting : public CityStreet {
protected:
    Fighting() {
        // The event passes only damage and owner, so the kind of hit is read from the player while
        // the event runs; read later, it could belong to a newer hit.
        player->DamageEvent.Add([this](float damage, Ref<HitEntity> owner) {
            hits.push_back({player->LastDamageType, damage, owner});
        });
    }

    /// Someone of the purple gang, who hates the hero, standing `metres` ahead of him and set on him as the traffic
    /// manager sets those it places.
    Enemy::BaseNPC& Gunman(float metres) {
        const SceneObject& prefab = *Content::Npc::GangTemplates().back();
        const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
        SceneObject& npc = PoolManager::Instance().GetFromPool(prefab, HeroAt() + ahead * metres, LookRotation(-ahead));
        Enemy::BaseNPC& shell = *npc.Find<Enemy::BaseNPC>();
        Ref<Enemy::BaseControllerNPC> controller;
        // The new controller comes back through the reference, so the switch has to come before
        // the target is added.
        shell.ChangeController(Enemy::NPCControllerType::Smart, controller);
        controller.As<Enemy::SmartHumanoidController>()->AddTarget(player, false);
        return shell;
    }

    struct Hit {
        DamageType Type;
        float Damage;
        Ref<HitEntity> Owner;
    };
    std::vector<Hit> hits;
};

TEST_F(Fighting, AGunmanShootsFromAfarAndPunchesUpClose) {
    player->Immortal = false;
    Enemy::BaseNPC& gunman = Gunman(11);
    ASSERT_TRUE(AdvanceUntil([&] { return !hits.empty(); }, 6)) << "shot at from 11 m";
    EXPECT_EQ(hits.front().Type, DamageType::Bullet);
    EXPECT_EQ(hits.front().Owner, Ref<HitEntity>(gunman.StatusNpc));
    // He began at 11 m, so more than 6 m left means he came less than 5 m nearer.
    EXPECT_GT(Distance(gunman.GetTransform().Position(), HeroAt()), 6) << "he shot without closing in";

    hits.clear();
    const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
    gunman.GetTransform().SetPosition(HeroAt() + ahead * 1.2f);
    ASSERT_TRUE(AdvanceUntil(
        [&] { return std::ranges::any_of(hits, [](const Hit& hit) { return hit.Type == DamageType::MeleeHit; }); }, 6))
        << "punched up close";
}

TEST_F(Fighting, AtStandingMinusTenThePoliceThatComeAttackAndTheStandingRecoversLater) {
    player->Immortal = true;
    traffic->ClearVehicles();  // the officers on foot, without police cars driving into the fight
    FactionsManager& factions = FactionsManager::Instance();
    factions.ChangePlayerRelations(Faction::Police, Factions::Relations::Hostile);
    factions.CommitedACrime();
    Traffic::CivilianWeightObject& mix =
        *traffic->CiviliansWeightPoints->FindInChildren<Traffic::CivilianWeightObject>();
    // With a single entry in the table, a draw from it can only give police; the distribution is
    // set up again after the change.
    mix.Distribution.Chances = {{&const_cast<SceneObject&>(Content::Npc::PoliceTemplate()), 100}};
    traffic->InitDistribution();

    Ref<Enemy::SmartHumanoidController> officer;
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            // The nearest come first. An officer whose controller is of another type gives null
            // from the cast, and the search goes on.
            for (const Ref<Enemy::BaseNPC>& npc : Pedestrians()) {
                if (npc->StatusNpc->Faction == Faction::Police)
                    officer = npc->CurrentController().As<Enemy::SmartHumanoidController>();
                if (officer) return true;
            }
            return false;
        },
        10))
        << "an officer came, ready to fight";
    EXPECT_THAT(officer->PrimaryTargets(), testing::Contains(Ref<HitEntity>(player)));
    // The controller hangs below the body, so its parent is the one to move.
    officer->GetTransform().Parent()->SetPosition(HeroAt() +
                                                  Normalized(Flat(player->GetTransform().Forward())) * 10.0f);
    EXPECT_TRUE(
        AdvanceUntil([&] { return player->LastHitOwner && player->LastHitOwner->Faction == Faction::Police; }, 8))
        << "the police attack; an immortal hero records the hit without losing health";

    EXPECT_LE(factions.GetPlayerRelationsValue(Faction::Police), -10);
    AdvanceSeconds(24);
    EXPECT_GT(factions.GetPlayerRelationsValue(Faction::Police), -10) << "recovering once 20 s pass without a crime";
}

}  // namespace
}  // namespace Game::Scenarios

namespace Game::Scenarios {
namespace {
TEST_F(Fighting, AGunmanKnockedDownFiresNoShotUntilHeHasGotUp) {
    player->Immortal = true;
    Enemy::BaseNPC& gunman = Gunman(11);
    const auto smart = gunman.CurrentController().As<Enemy::SmartHumanoidController>();
    const auto gun = smart->WeaponController->CurrentWeapon().As<Weapons::RangedWeapon>();
    std::vector<float> shots;
    gun->AfterAttackEvent.Add([&](Weapons::Weapon&) { shots.push_back(Time::Now()); });
    ASSERT_TRUE(AdvanceUntil([&] { return !shots.empty(); }, 6)) << "he fires at the hero";
    auto& body = static_cast<Enemy::HumanoidStatusNPC&>(*gunman.StatusNpc);
    body.ReplaceOnRagdoll(true, DamageType::Collision);
    ASSERT_TRUE(AdvanceUntil([&] { return gunman.GetObject().IsActive(); }, 8)) << "he gets up";
    const float up = Time::Now();
    // Shots from before the fall are dropped, so the front one is the first since he became active
    // again.
    shots.clear();
    ASSERT_TRUE(AdvanceUntil([&] { return !shots.empty(); }, 6)) << "and fires again";
    const Content::People::GetUpClips& clips = Content::People::GetUp();
    // He may rise from his back or his chest, so the shorter clip sets the bound: with clips of 2
    // s and 2.5 s, the first shot must come at least 1.95 s after he became active.
    EXPECT_GE(shots.front() - up, std::min(clips.FromBack->Length, clips.FromChest->Length) - 0.05f)
        << "once on his feet";
}
}  // namespace
}  // namespace Game::Scenarios
