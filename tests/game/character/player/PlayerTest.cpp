/*
 * Checks the player's health and stamina through falls, knock-downs, deaths, sprints, jumps,
 * swimming and drowning, and where he wakes after dying. Most tests set a stat or call the player
 * directly, then either read the result at once or let time run for the parts that work frame by
 * frame. A die manager exists only in the tests that create one; with it a dead player comes back,
 * without it he stays down. The later sections cover superhero landings, respawn points with
 * special ragdolls, and the offer of healing.
 */
#include <gmock/gmock.h>

#include "game/character/death/PlayerDieManager.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/registry/EntityManager.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/explosions/Explosion.h"
#include "tests/game/character/player/PlayerFixture.h"

namespace Game {
namespace {

using GlobalComponent::HelpfulAds::HelpfullAdsManager;
using GlobalComponent::HelpfulAds::HelpfullAdsType;
using testing::ElementsAre;

using Players = PlayerBench;

TEST_F(Players, AreSetUpFromTheirStatsAndSayWhenTheyCannotWalkToVehicles) {
    // The matcher wants exactly this one message, so any further error during set-up fails here.
    EXPECT_THAT(unfoundAgent, ElementsAre("Can't find agent"));
    EXPECT_EQ(player.Health.Max, 100);
    EXPECT_EQ(player.Health.Current, 100);
    EXPECT_EQ(player.stats.stamina.Current, 100);
    EXPECT_EQ(EntityManager::Instance().Player(), Ref<HitEntity>(player));
}

TEST_F(Players, LandingsHurtBeyondTenMetresASecondAndKnockDown) {
    struct Case {
        float speed;
        float expectedDamage;
    };
    // At exactly 10 m/s a landing is still free. At 14 it costs 16 * 70 / 75, about 14.9 of the
    // 100 health, and the body goes inactive because the ragdoll takes its place.
    for (const Case& c : {Case{10, 0}, Case{14, 16 * 70 / 75.0f}}) {
        // Brings back full health and an active body, so that no case inherits the damage of the
        // one before.
        player.Resurrect();
        player.OnFallImpact(Vec3(0, -c.speed, 0));
        EXPECT_NEAR(100 - player.Health.Current, c.expectedDamage, 1e-3) << c.speed;
        EXPECT_EQ(body.IsActive(), c.expectedDamage == 0) << c.speed;
        EXPECT_EQ(player.LastDamageType, c.expectedDamage == 0 ? DamageType::Instant : DamageType::Collision);
    }
    player.Resurrect();
    // In water even 30 m/s costs nothing, though it is three times the speed at which landings on
    // the ground begin to hurt.
    player.IsInWater = true;
    player.OnFallImpact(Vec3(0, -30, 0));
    EXPECT_EQ(player.Health.Current, 100);
}

TEST_F(Players, AKnockedDownPlayerWakesUpButADeadOneLiesForGood) {
    player.OnFallImpact(Vec3(0, -14, 0));
    ASSERT_TRUE(player.CurrentRagdoll());
    const Ref<Enemy::RagdollWakeUper> wakeUper =
        player.CurrentRagdoll()->FindInChildren<Enemy::RagdollWakeUper>(Inactive::Include);
    ASSERT_TRUE(wakeUper);
    EXPECT_EQ(wakeUper->CurrentState(), Enemy::RagdollState::Ragdolled);
    // A blow on the lying body reaches the ragdoll's health and, through it, the player's.
    const Ref<Enemy::RagdollStatus> lying = player.CurrentRagdoll()->Find<Enemy::RagdollStatus>();
    ASSERT_TRUE(lying);
    // The blow goes to the ragdoll's status, not to the player. His health is read straight after
    // it, so that the check below can show that waking up neither heals him nor forgets the blow.
    lying->OnHit(DamageType::MeleeHit, nullptr, 30, lying->BodyPosition(), Axis::Down);
    const float hurtWhileLying = player.Health.Current;
    AdvanceSeconds(3);
    EXPECT_TRUE(body.IsActive());
    EXPECT_FALSE(player.CurrentRagdoll());
    EXPECT_FLOAT_EQ(player.Health.Current, hurtWhileLying) << "the blows taken while lying still count";

    // This fall takes all the health that is left. With no die manager in this world nobody
    // revives him, so five seconds later the ragdoll still lies there.
    player.OnFallImpact(Vec3(0, -25, 0));
    EXPECT_TRUE(player.Dead);
    AdvanceSeconds(5);
    EXPECT_FALSE(body.IsActive());
    EXPECT_TRUE(player.CurrentRagdoll());
}

TEST_F(Players, TheirDeathReachesNeitherTheRegistryNorDeathListeners) {
    int died = 0;
    // The die manager is the one told of this death. Code that waits for DiedEvent or asks the
    // registry will not learn of it.
    player.DiedEvent.Add([&] { ++died; });
    PlayerDieManager& deaths = SceneObject::Create("Deaths").Add<PlayerDieManager>();
    std::vector<float> deathTimes;
    deaths.PlayerDiedEvent.Add([&](float at) { deathTimes.push_back(at); });

    player.Die();
    EXPECT_TRUE(player.Dead);
    EXPECT_EQ(died, 0);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(player));
    EXPECT_THAT(deathTimes, testing::SizeIs(1));
    // Dying again while dead must not be announced a second time.
    player.Die();
    EXPECT_THAT(deathTimes, testing::SizeIs(1));

    ASSERT_TRUE(AdvanceUntil([&] { return !player.Dead; }, 5));
    EXPECT_TRUE(body.IsActive());
    EXPECT_EQ(player.Health.Current, 100);
}

TEST_F(Players, ASprintWithoutEnoughStaminaIsCancelledAndCostsNothing) {
    player.stats.stamina.Current = 0.3f;
    player.inputs.sprint = true;
    // The sprint is cancelled by clearing the input itself, so whatever reads the inputs
    // afterwards sees no sprint.
    player.ProceedStamina();
    EXPECT_FALSE(player.inputs.sprint);
    EXPECT_FLOAT_EQ(Stamina(), 0.3f);
}

TEST_F(Players, EachJumpCostsFiveOnceAndStaminaRefillsOnlyAfterADelay) {
    player.Initialization();  // a second set-up must not make jumps cost twice
    TakeErrors();
    // The event is raised by hand in place of a real jump. A double subscription would leave 90
    // here, not 95.
    motor.JumpEvent.Raise();
    EXPECT_EQ(Stamina(), 95);
    // Nothing has come back 1.4 s after the jump, but some has by 1.7 s, so the delay ends between
    // the two.
    AdvanceSeconds(1.4);
    EXPECT_EQ(Stamina(), 95);
    AdvanceSeconds(0.3);
    EXPECT_GT(Stamina(), 95);

    // Only 3 of the 5 can be paid; stamina stops at 0 and does not go negative.
    player.stats.stamina.Current = 3;
    motor.JumpEvent.Raise();
    EXPECT_EQ(Stamina(), 0);
}

TEST_F(Players, LowStaminaOffersHelpAndTheFreePanelOncePerEpisode) {
    HelpfullAdsManager& helper = SceneObject::Create("Help").Add<HelpfullAdsManager>();
    std::vector<HelpfullAdsType> offers;
    helper.OfferShown.Add([&](HelpfullAdsType kind) { offers.push_back(kind); });
    UI::UIGame& screen = SceneObject::Create("Screen").Add<UI::UIGame>();
    screen.FreeGoldPanel = SceneObject::Create("FreeGold");
    screen.FreeGoldPanel->SetActive(false);

    // 20 is low enough for the panel but not for the help, which is offered further down, at 4.
    player.stats.stamina.Current = 20;
    player.ProceedStamina();
    EXPECT_TRUE(screen.FreeGoldPanel->IsSwitchedOn());
    EXPECT_EQ(FreeGoldPanelManager::typeOfPanel, FreeGoldPanelType::stamina);
    EXPECT_THAT(offers, testing::IsEmpty());
    // Closed by hand while stamina is still low, the panel must stay closed, because it has
    // already been shown in this episode.
    screen.FreeGoldPanel->SetActive(false);
    player.ProceedStamina();
    EXPECT_FALSE(screen.FreeGoldPanel->IsSwitchedOn());

    player.stats.stamina.Current = 4;
    player.ProceedStamina();
    EXPECT_THAT(offers, ElementsAre(HelpfullAdsType::Stamina));

    // Reaching 25 ends the episode, so dropping to 24 starts a new one and opens the panel again.
    player.stats.stamina.Current = 25;
    player.ProceedStamina();
    player.stats.stamina.Current = 24;
    player.ProceedStamina();
    EXPECT_TRUE(screen.FreeGoldPanel->IsSwitchedOn());
}

TEST_F(Players, InDeepWaterTheySwimAtTheSurfaceTireAndWithoutStaminaDrown) {
    Water();
    // He starts 3 m under a surface at height 0 and within a second is brought up to about -1.6,
    // where he swims. That second costs about 0.4 stamina and no health.
    body.GetTransform().SetPosition(Vec3(0, -3, 0));
    AdvanceSeconds(1);
    EXPECT_TRUE(player.IsSwiming);
    EXPECT_NEAR(body.GetTransform().Position().y, -1.6f, 0.1f);
    EXPECT_FALSE(player.IsDrowning);
    EXPECT_EQ(player.Health.Current, 100);
    EXPECT_NEAR(Stamina(), 100 - 0.4f, 0.05f);

    // Emptied by hand, since at 0.4 a second the full 100 would last over four minutes. Without
    // stamina the next second costs about 10 health.
    player.stats.stamina.Current = 0;
    AdvanceSeconds(1);
    EXPECT_TRUE(player.IsDrowning);
    EXPECT_NEAR(player.Health.Current, 90, 0.5f);
    EXPECT_EQ(player.LastDamageType, DamageType::Water);
}

TEST_F(Players, WaterLeftWhileTheSensorWasOffNoLongerCounts) {
    SceneObject& water = Water();
    body.GetTransform().SetPosition(Vec3(0, -3, 0));
    AdvanceSeconds(0.2);
    ASSERT_TRUE(sensor->InWater());

    // The water moves away while the sensor is off, so the sensor has no chance to notice the
    // leaving as it happens. Once it is on again it must not go on counting water it touched
    // before.
    sensor->GetObject().SetActive(false);
    water.GetTransform().SetPosition(Vec3(100, 0, 0));
    AdvanceSeconds(0.2);
    sensor->GetObject().SetActive(true);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(sensor->InWater());
    EXPECT_FALSE(player.IsSwiming);
}

TEST_F(Players, TheModelsArmatureIsHeldUnturnedInItsParentsSpace) {
    Transform& armature = *player.rootModel->GetTransform().FindChild("metarig");
    // The armature is turned within its parent and the body within the world. Holding it still in
    // world space would leave it 90 degrees off locally, so only a hold in the parent's space
    // passes.
    armature.SetLocalEulerAngles(Vec3(0, 40, 0));
    body.GetTransform().SetEulerAngles(Vec3(0, 90, 0));
    AdvanceFrames(2);
    EXPECT_LT(AngleBetween(armature.LocalRotation(), NoRotation), 0.01f);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using Players = PlayerBench;

TEST_F(Players, SuperheroLandingsFromFiveMetresASecondShakeAndBlastButNeverHurt) {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(Layer::Terrain);
    ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground.Add<BoxCollider>().SetSize(Vec3(20, 1, 20));
    // The sensor is told which layer is ground, and its point is raised half a metre above the
    // ground's top at y = 0.
    sensor->SurfaceLayerMask = LayerMask{Layer::Terrain};
    sensor->TransformPositionOffset = Vec3(0, 0.5f, 0);
    motor.useSuperheroLandings = true;
    // The bench has already initialised the player, so the changed landing flag is applied by this
    // call.
    player.UpdateOnFallImpact();
    player.UseSuperLandingExplosion = true;
    player.LandingExplosionPrefab = &Template("Blast", [](SceneObject& root) { root.Add<Weapons::Explosion>(); });
    AdvanceSeconds(2.1);

    // The whole speed is about 5.7 m/s, but the fall alone is 4.9, just under the five that a
    // superhero landing needs.
    motor.OnFallImpactCallback(Vec3(3, -4.9f, 0));
    EXPECT_EQ(PoolManager::Instance().ItemInUseCount(), 0);
    motor.OnFallImpactCallback(Vec3(0, -30, 0));
    // The blast goes off and goes back to its pool in one call.
    EXPECT_EQ(PoolManager::Instance().ItemInUseCount(), 0);
    // The pool count is 0 with or without a blast, so the proof is the explosion that names the
    // player as its initiator. Inactive objects are searched too, because it is already back in
    // its pool.
    const auto blasts = FindAllInScene<Weapons::Explosion>(Inactive::Include);
    EXPECT_EQ(std::ranges::count_if(blasts, [&](const auto& blast) { return blast->Initiator() == &player; }), 1);
    EXPECT_EQ(player.Health.Current, 100);
    EXPECT_TRUE(body.IsActive());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// A bench with a die manager and four places to wake at, so far apart that the player's position
// alone tells which one was chosen.
class Respawns : public PlayerBench {
protected:
    Respawns() {
        deaths.HospitalRessurectPoint = Point("Hospital", Vec3(50, 0, 0));
        deaths.PoliceRessurectPoint = Point("Police", Vec3(-50, 0, 0));
        deaths.Ports = {Point("North port", Vec3(0, 0, 100)), Point("South port", Vec3(0, 0, -30))};
    }

    static Ref<SceneObject> Point(std::string name, Vec3 at) {
        SceneObject& point = SceneObject::Create(std::move(name));
        point.GetTransform().SetPosition(at);
        return point;
    }

    // A bare entity; a killer needs no more than a faction to count as police.
    class Officer final : public HitEntity {};

    PlayerDieManager& deaths = SceneObject::Create("Deaths").Add<PlayerDieManager>();
};

TEST_F(Respawns, TheDrownedWakeAtTheNearestPortThoseThePoliceKilledAtThePoliceAndTheRestAtHospital) {
    Officer& officer = SceneObject::Create("Officer").Add<Officer>();
    officer.Faction = Factions::Faction::Police;
    struct Case {
        DamageType kind;
        Ref<HitEntity> killer;
        Vec3 expected;
    };
    for (const Case& c :
         {Case{DamageType::Water, nullptr, Vec3(0, 0, -30)}, Case{DamageType::Bullet, officer, Vec3(-50, 0, 0)},
          Case{DamageType::Collision, nullptr, Vec3(50, 0, 0)}}) {
        // From z = 10 the south port is 40 m away and the north port 90 m, so the drowned player
        // wakes in the south. The place is set anew for each case, because the case before has
        // moved him.
        body.GetTransform().SetPosition(Vec3(0, 0, 10));
        // 500 is five times his full health, so one blow kills whatever the kind of damage.
        player.OnHit(c.kind, c.killer, 500, Vec3(0), Vec3(0));
        ASSERT_TRUE(player.Dead);
        ASSERT_TRUE(AdvanceUntil([&] { return !player.Dead; }, 5));
        EXPECT_THAT(body.GetTransform().Position(), Harness::IsNear(c.expected)) << static_cast<int>(c.kind);
    }
}

TEST_F(Respawns, AKillingBlowOfAConfiguredKindLeavesItsOwnRagdoll) {
    const Ref<const SceneObject> burnt =
        &Template("Burnt", [](SceneObject& root) { root.AddChild("metarig").AddChild("rig:Hips"); });
    // A kind of damage without an entry here gives no special ragdoll, as the bullet shows.
    deaths.RagdolChangers = {{DamageType::Explosion, burnt}};
    EXPECT_EQ(deaths.GetSpecificRagdoll(DamageType::Explosion), burnt);
    EXPECT_FALSE(deaths.GetSpecificRagdoll(DamageType::Bullet));

    player.OnHit(DamageType::Explosion, nullptr, 500, Vec3(0), Vec3(0));
    ASSERT_TRUE(player.CurrentRagdoll());
    // The ragdoll is a pooled copy, so it is traced back to its template to show that the burnt
    // one was used and not the bench's usual one.
    EXPECT_EQ(PoolManager::Instance().PrefabOf(player.CurrentRagdoll()), burnt);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

using GlobalComponent::HelpfulAds::HelpfullAdsManager;
using GlobalComponent::HelpfulAds::HelpfullAdsType;

// Health is set directly and only frames pass, so the offer comes from the regular update and
// needs no hit. At exactly 50 nothing is offered; at 49 one frame is enough.
TEST_F(PlayerBench, HealthBelowFiftyOffersTheHealingHelp) {
    HelpfullAdsManager& helper = SceneObject::Create("Help").Add<HelpfullAdsManager>();
    player.Health.Current = 50;
    AdvanceFrames(3);
    EXPECT_FALSE(helper.PendingOffer());
    player.Health.Current = 49;
    AdvanceFrames(1);
    EXPECT_EQ(helper.PendingOffer(), HelpfullAdsType::Heal);
}

}  // namespace
}  // namespace Game
