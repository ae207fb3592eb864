/*
 * Follows an NPC through one life: taken from the pool with a quiet controller, alarmed, shot,
 * knocked down, and sent home dead or stood up again. Damage goes in through OnHit, through a
 * physical knock or through the bones of a lying ragdoll, and the tests read what comes out in
 * health, police standing, experience, dropped money and ragdoll state. The NPC and its ragdoll
 * are separate objects: while the ragdoll lies in the scene the NPC's own object is inactive, yet
 * its status can still be asked. Several tests depend on time passing, so frames are advanced
 * between an act and its check.
 */
#include "engine/physics/RigidBody.h"
#include "game/character/stats/LevelManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/npc/controllers/SimpleHumanoidController.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "tests/game/npc/NpcFixture.h"

namespace Game::Enemy {
namespace {

using Factions::Faction;

TEST_F(NpcStreet, ATakenNpcStartsQuietAndKeepsTheControllerItAlreadyHas) {
    HumanoidStatusNPC& status = Spawn(Citizen());
    BaseNPC& shell = *status.BaseNPC;
    ASSERT_EQ(shell.CurrentControllerType(), NPCControllerType::Simple);
    EXPECT_TRUE(status.GetObject().IsActive());
    EXPECT_TRUE(EntityManager::Instance().IsLiving(status));

    const Ref<BaseControllerNPC> first = shell.CurrentController();
    // The count is taken after the spawn, with this NPC's own controller already in use. Fetching
    // a second one, or returning the first, would show up as a changed number.
    const int inUse = PoolManager::Instance().GetConfig("SimpleController")->ItemsInUse;
    Ref<BaseControllerNPC> same;
    shell.ChangeController(NPCControllerType::Simple, same);
    EXPECT_EQ(same, first);
    EXPECT_EQ(PoolManager::Instance().GetConfig("SimpleController")->ItemsInUse, inUse) << "the pool is not touched";
    EXPECT_TRUE(first->GetTransform().IsWithin(shell.GetTransform())) << "it rides on the NPC";
}

TEST_F(NpcStreet, AMissingControllerLinkIsAContentErrorThatNamesTheKindAndTheNpc) {
    BaseNPC& shell = *Spawn(Citizen()).BaseNPC;
    // The second link is the one for Smart. With it gone the request below has nothing to find and
    // must throw.
    shell.Controllers.erase(shell.Controllers.begin() + 1);
    try {
        shell.ChangeController(NPCControllerType::Smart);
        FAIL() << "no exception";
    } catch (const std::exception& failure) {
        EXPECT_THAT(failure.what(), testing::HasSubstr("Controller type 'Smart' for NPC 'Citizen("));
    }
    // The old controller is released before the missing link is noticed, so a failed change leaves
    // the NPC with none instead of restoring Simple.
    EXPECT_EQ(shell.CurrentControllerType(), NPCControllerType::None) << "the old one is gone";
}

TEST_F(NpcStreet, AnAlarmFromAFriendChangesNothingAndOneFromAStrangerStartsAFight) {
    HumanoidStatusNPC& citizen = Spawn(Citizen());
    HumanoidStatusNPC& officer = Spawn(Content::Npc::PoliceTemplate(), {3, 0, 0});
    // The officer counts as the citizen's friend, so his alarm is ignored. The same call with the
    // player, a moment later, brings out the Smart controller with him as its one target.
    citizen.OnStatusAlarm(officer);
    EXPECT_EQ(citizen.BaseNPC->CurrentControllerType(), NPCControllerType::Simple);

    citizen.OnStatusAlarm(player);
    ASSERT_EQ(citizen.BaseNPC->CurrentControllerType(), NPCControllerType::Smart);
    const Ref<SmartHumanoidController> smart = citizen.BaseNPC->CurrentController().As<SmartHumanoidController>();
    EXPECT_THAT(smart->PersonalTargets(), testing::ElementsAre(Ref<HitEntity>(player)));
}

TEST_F(NpcStreet, APlayersKillLeavesARagdollPaysExperienceBooksACrimeAndDropsMoney) {
    LevelManager& levels = SceneObject::Create("Levels").Add<LevelManager>();
    (void)levels;
    std::vector<Ref<HitEntity>> kills;
    EntityManager::Instance().PlayerKillEvent.Add([&](Ref<HitEntity> victim) { kills.push_back(victim); });
    HumanoidStatusNPC& victim = Spawn(Citizen(), {0, 0, 5});
    // The object is remembered because the kill sends it back to its pool, and the test then
    // checks that it went inactive.
    SceneObject& body = victim.GetObject();
    // Three hits of 40 add up to 120. The first two leave the citizen alive at 80 damage taken,
    // and the third kills. The police standing goes 0 to -1 on the first hit, stays there on the
    // second and falls to -2 with the death.
    Shoot(victim, 40);
    EXPECT_FLOAT_EQ(Police(), -1) << "the first hit on a friend of the police";
    Shoot(victim, 40);
    EXPECT_FLOAT_EQ(Police(), -1) << "booked once per life";
    Shoot(victim, 40);

    EXPECT_TRUE(victim.Dead);
    EXPECT_FLOAT_EQ(Police(), -2) << "the death is a crime of its own";
    EXPECT_FALSE(body.IsActive()) << "back in its pool";
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(victim));
    EXPECT_THAT(kills, testing::ElementsAre(Ref<HitEntity>(victim)));
    EXPECT_EQ(Character::PlayerInfoManager::Experience(), 100);
    EXPECT_EQ(MoneyDropped().size(), 1u);

    const std::vector<Ref<SceneObject>> ragdolls = CopiesOf("PersonRagdoll");
    ASSERT_EQ(ragdolls.size(), 1u);
    const Ref<SceneObject> ragdoll = ragdolls.front();
    EXPECT_TRUE(HipsOf(ragdoll)->Find<RagdollMark>()) << "a corpse";
    // Heights are flattened away, since the hips hang above the ground point at which the NPC was
    // spawned.
    EXPECT_LT(Distance(Flat(HipsOf(ragdoll)->Position()), Vec3(0, 0, 5)), 0.3f) << "where the body stood";
    // The wait has to outlast the corpse's destroy time. Afterwards the ragdoll is inactive and
    // still reachable, because it returns to a pool.
    AdvanceSeconds(21);
    EXPECT_FALSE(ragdoll->IsActive()) << "the corpse goes home after its destroy time";
}

TEST_F(NpcStreet, TheLastHitSetsTheRagdollMovingAtAFifthOfItsDamageCappedAtThirty) {
    HumanoidStatusNPC& victim = Spawn(Citizen());
    // With 50 health left a single hit of 100 is sure to be the last one.
    victim.Health.Current = 50;
    Shoot(victim, 100, Vec3(1, 0, 0));
    // The cap applies to the damage before the fifth is taken: 100 is cut to 30, and 30 / 5 gives
    // 6 m/s along the shot. Without the cap it would be 20.
    EXPECT_THAT(victim.RagdollStartVelocity(), Harness::IsNear(Vec3(6, 0, 0)));
    const Ref<RigidBody> hips = HipsOf(CopiesOf("PersonRagdoll").at(0))->Find<RigidBody>();
    AdvanceFrames(2);
    // The hips are joined to other bones and have been simulated for two frames, so only a lower
    // bound is checked, not the exact 6.
    EXPECT_GT(hips->Velocity().x, 2) << "thrown the way the shot went";
}

TEST_F(NpcStreet, AKillByAnyoneButThePlayerPaysNothingAndAFriendlyKillPaysNoExperience) {
    // A level manager is present, as in the kill that pays 100, so a zero here comes from who
    // killed whom and not from a scene without one.
    SceneObject::Create("Levels").Add<LevelManager>();
    HumanoidStatusNPC& officer = Spawn(Content::Npc::PoliceTemplate(), {2, 0, 0});
    HumanoidStatusNPC& gangster = Spawn(*Content::Npc::GangTemplates().front(), {-2, 0, 0});
    // The officer is the attacker, so the gangster dies of 500 damage without the player having
    // any part in it.
    gangster.OnHit(DamageType::Bullet, officer, 500, Vec3(0), Vec3(0, 0, 1));
    EXPECT_TRUE(gangster.Dead);
    EXPECT_EQ(Character::PlayerInfoManager::Experience(), 0);

    // Shooting a police friend would sour the standing first, so the friend here is one the police hate.
    Factions::FactionsManager::Instance().ChangePlayerRelations(Faction::Mafia, Factions::Relations::Friendly);
    HumanoidStatusNPC& ally = Spawn(*Content::Npc::GangTemplates().back(), {4, 0, 0});
    int kills = 0;
    EntityManager::Instance().PlayerKillEvent.Add([&](Ref<HitEntity>) { ++kills; });
    // This time the player is the killer, so the kill event fires, but the victim's faction was
    // made friendly above and the experience stays at zero.
    Shoot(ally, 500);
    EXPECT_EQ(kills, 1) << "the kill event comes all the same";
    EXPECT_EQ(Character::PlayerInfoManager::Experience(), 0);
}

TEST_F(NpcStreet, AKnockedDownNpcLiesStillThenStandsUpWithTheHealthItKept) {
    HumanoidStatusNPC& victim = Spawn(Citizen());
    // Seventy is below a citizen's full health, which outlasts two hits of 40. A body that was
    // refilled on standing up would therefore fail the check.
    victim.Health.Current = 70;
    victim.ReplaceOnRagdoll(true, DamageType::Collision);
    ASSERT_TRUE(victim.CurrentWakeUper());
    EXPECT_FALSE(victim.GetObject().IsActive());
    EXPECT_TRUE(AdvanceUntil([&] { return victim.GetObject().IsActive(); }, 6)) << "up again";
    EXPECT_FLOAT_EQ(victim.Health.Current, 70);
    EXPECT_FALSE(victim.CurrentRagdoll()) << "the ragdoll went home";
    EXPECT_FALSE(victim.Dead);

    // A second fall shows that standing up cleared the link to the first ragdoll, so the NPC is
    // free to take another.
    victim.ReplaceOnRagdoll(true, DamageType::Collision);
    EXPECT_TRUE(victim.CurrentRagdoll()) << "and can fall again";
}

TEST_F(NpcStreet, AThrowMovesTheWholeLyingBodyAndTheStruckBoneHalfAsMuchAgain) {
    HumanoidStatusNPC& victim = Spawn(Citizen());
    victim.ReplaceOnRagdoll(true, DamageType::Collision);
    const Ref<SceneObject> ragdoll = victim.CurrentRagdoll();
    ASSERT_TRUE(ragdoll);
    const std::vector<Ref<RigidBody>> bones = ragdoll->GetTransform().FindAllInChildren<RigidBody>();
    ASSERT_GT(bones.size(), 2u);
    const Ref<RigidBody> struck = HipsOf(ragdoll)->Find<RigidBody>();
    // Bones may still be moving from the fall. Zeroing them leaves the throw as the only source of
    // speed along x, since gravity pulls along y.
    for (const Ref<RigidBody>& bone : bones) bone->SetVelocity(Vec3(0));
    ragdoll->Find<RagdollStatus>()->ApplyForce(*struck, {2, 0, 0});
    AdvanceFrames(1);
    // This becomes the mean x speed of the bones other than the struck one, built up by adding
    // each bone's share of size - 1.
    float others = 0;
    for (const Ref<RigidBody>& bone : bones) {
        // The throw gives the body 2 m/s and the struck bone half as much again, about 3. Joints
        // even this out within the frame, so the limits are loose: above 1.5 for each bone, and a
        // lead of 0.2 for the struck one.
        EXPECT_GT(bone->Velocity().x, 1.5f) << bone->Name() << " moves with the body";
        if (bone != struck) others += bone->Velocity().x / static_cast<float>(bones.size() - 1);
    }
    EXPECT_GT(struck->Velocity().x, others + 0.2f) << "the struck bone leads";
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

/// Something thrown at an NPC that faces +z: a crate, or a heavy body on the vehicles' layer.
TEST_F(NpcStreet, AHardKnockFromBehindOrByAHeavyBodyKnocksDownAndASoftOneDoesNot) {
    struct Case {
        const char* what;
        float speed;  ///< m/s along the contact normal.
        bool fromBehind;
        int layer;
        bool knocked;
    };
    const Case cases[] = {
        {"a crate at 5.5 from the front", 5.5f, false, Layer::SmallDynamic, false},
        {"the same crate from behind", 5.5f, true, Layer::SmallDynamic, true},
        {"a heavy body at 4 from the front", 4, false, Layer::BigDynamic, true},
        {"a heavy body at 3", 3, false, Layer::BigDynamic, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Cases stand 10 m apart along x, so an NPC left lying by one case can't touch the next.
        x += 10;
        HumanoidStatusNPC& npc = Spawn(Citizen(), {x, 0, 0});
        SceneObject& crate = SceneObject::Create("Crate");
        crate.SetLayer(c.layer);
        const float side = c.fromBehind ? -1.0f : 1.0f;
        // The centre starts 1.2 m away and the box reaches 0.3 m, which leaves 0.9 m to the NPC's
        // axis. Even the slowest case covers that in the 0.3 s allowed: 3 x 0.3 = 0.9.
        crate.GetTransform().SetPosition({x, 1, side * 1.2f});
        crate.Add<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
        RigidBody& body = crate.Add<RigidBody>();
        body.SetMass(c.layer == Layer::BigDynamic ? 1500.0f : 200.0f);
        // Without gravity the box keeps its height of 1 m, and its speed stays along z, the
        // contact normal.
        body.SetUsesGravity(false);
        // The sign turns the speed towards the NPC from either side: a crate behind him at z =
        // -1.2 flies along +z.
        body.SetVelocity({0, 0, -side * c.speed});
        AdvanceSeconds(0.3);
        EXPECT_EQ(bool(npc.CurrentRagdoll()), c.knocked) << c.what;
        EXPECT_FALSE(npc.Dead) << c.what;
        Destroy(crate);
    }
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

TEST_F(NpcStreet, AHitOnALyingBodysHeadDoesFiveTimesTheDamageOfOneOnItsArm) {
    HumanoidStatusNPC& npc = Spawn(Citizen());
    npc.ReplaceOnRagdoll(true, DamageType::Collision);
    const Ref<SceneObject> ragdoll = npc.CurrentRagdoll();
    ASSERT_TRUE(ragdoll);
    const Ref<RagdollStatus> lying = ragdoll->Find<RagdollStatus>();
    const auto boneOf = [&](const char* bone) {
        return ragdoll->GetTransform().FindDescendant(bone)->Find<HitEntity>();
    };
    const float start = lying->Health.Current;
    // The bone takes the hit, but the loss shows in the health of the ragdoll's status. An arm
    // passes damage on unchanged, so 4 costs 4.
    boneOf("rig:LeftArm")->OnHit(DamageType::Bullet, player, 4, Vec3(0), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(lying->Health.Current, start - 4);
    // The same 4 on the head counts five times, 4 x 5 = 20, on top of the 4 already lost through
    // the arm.
    boneOf("rig:Head")->OnHit(DamageType::Bullet, player, 4, Vec3(0), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(lying->Health.Current, start - 4 - 20);

    // Multiplied on the head this is far more than the ragdoll has left, and its end must also
    // mark the NPC dead in the registry.
    boneOf("rig:Head")->OnHit(DamageType::Bullet, player, 100, Vec3(0), Vec3(0, 0, 1));
    EXPECT_TRUE(npc.Dead) << "the body dies with its ragdoll";
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(npc));
}

}  // namespace
}  // namespace Game::Enemy

namespace Game::Enemy {
namespace {

// The knock-down that follows a killing knock finds the body gone home and must not lay it down a second time.
TEST_F(NpcStreet, AKnockThatKillsLeavesTheNpcFreeOfRagdollsForItsNextLife) {
    HumanoidStatusNPC& npc = Spawn(Citizen(), {10, 0, 0});
    // So little health is left that the damage of the knock itself kills, before the knock-down it
    // would also cause.
    npc.Health.Current = 5;
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetLayer(Layer::SmallDynamic);
    crate.GetTransform().SetPosition({10, 1, -1.2f});
    crate.Add<BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
    RigidBody& body = crate.Add<RigidBody>();
    body.SetMass(200.0f);
    body.SetUsesGravity(false);
    // The crate starts behind the NPC, who faces +z, and flies into his back. At 8 m/s it is
    // faster than the 5.5 that already knocks down from there.
    body.SetVelocity({0, 0, 8});
    AdvanceSeconds(0.3);
    ASSERT_TRUE(npc.Dead);
    EXPECT_FALSE(npc.CurrentRagdoll()) << "the pooled NPC holds no ragdoll into its next life";
    Destroy(crate);
}

}  // namespace
}  // namespace Game::Enemy
