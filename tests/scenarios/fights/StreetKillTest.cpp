/*
 * Carries a street killing through from the shot to its lasting results, and checks that a timid
 * townsman flees from a punch. In the first test the hero shoots a citizen placed before him,
 * walks up to the money he drops, picks it up and restarts the game to find money and experience
 * kept. In the second he punches one who wears a cowardly look. Citizens come from the pool, and
 * the hero is driven only through keys and taps, so aiming, damage, drops and storage all work
 * together as in play.
 */
#include "content/npc/NpcTemplates.h"
#include "content/ui/ControlPanels.h"
#include "engine/render/Camera.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/looks/Wardrobe.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/scenarios/fights/FightsScene.h"

namespace Game::Scenarios {
namespace {

using Character::PlayerInfoManager;
using testing::Contains;

constexpr Vec2 PickUpButton{-760, 420};

/// The street with a townsman placed in front of the hero, who has his pistol drawn.
class StreetKill : public GamePlayScene {
protected:
    // The settling time lets the shot or the blow land before the caller checks; a punch is given
    // longer than the default.
    void TapFire(double settle = 0.3) {
        fingers.Tap(Vec2(1920, 0) + Content::Interface::FireZoneCentre);
        AdvanceSeconds(settle);
    }

    Vec3 Ahead() const { return Normalized(Flat(player->GetTransform().Forward())); }

    /// A citizen `metres` ahead along the view, turned sideways so that what he drops on his right lies on the hero's
    /// way.
    Enemy::HumanoidStatusNPC& Townsman(float metres) {
        const Transform& view = FindInScene<Camera>()->GetTransform();
        const Vec3 ahead = Normalized(Flat(view.Forward()));
        // Placed along the camera's view rather than the hero's heading, since the crosshair looks
        // that way, and then brought down to the hero's height.
        const Vec3 at = WithY(view.Position() + ahead * metres + Cross(Axis::Up, ahead) * 0.15f, HeroAt().y);
        SceneObject& npc = PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), at,
                                                               LookRotation(Vec3(ahead.z, 0, -ahead.x)));
        // Of the two sideways facings, the one whose right side points back at the hero is kept.
        // With ahead at (0, 0, 1) he first faces (1, 0, 0); if his right then points along ahead,
        // he is turned round to (-1, 0, 0).
        if (Dot(npc.GetTransform().Right(), ahead) > 0) npc.GetTransform().SetForward(Vec3(-ahead.z, 0, ahead.x));
        return *npc.Find<Enemy::HumanoidStatusNPC>();
    }

    // Returns the last active object the search meets whose name contains the text and which lies
    // within the radius, not necessarily the closest, and null if there is none. Height is
    // ignored, and an object with hips is measured there, because a ragdoll's body can lie away
    // from its root.
    static Ref<SceneObject> Nearest(std::string_view name, Vec3 to, float within) {
        Ref<SceneObject> found;
        SearchScene(Inactive::Skip, [&](SceneObject& object) {
            if (object.Name().find(name) != std::string::npos) {
                const Ref<Transform> hips = object.GetTransform().FindChild(Enemy::HumanoidStatusNPC::HipsPath);
                const Vec3 where = hips ? hips->Position() : object.GetTransform().Position();
                if (Distance(Flat(where), Flat(to)) < within) found = object;
            }
            return false;
        });
        return found;
    }
};

TEST_F(StreetKill, AKillLeavesARagdollPaysExperienceLowersTheStandingAndDropsMoneyThatTheFeedShowsAndARestartKeeps) {
    Enemy::HumanoidStatusNPC& victim = Townsman(9);
    const Vec3 at = victim.GetTransform().Position();
    const Weapons::RangedWeapon& gun = *player->WeaponHolder()->CurrentWeapon().As<Weapons::RangedWeapon>();
    victim.Health.Current = gun.Damage;  // one bullet is enough, so that he has no time to run
    // Experience and money are read before the shot, so that the later checks compare gains and
    // don't depend on what a new player starts with.
    const int experience = PlayerInfoManager::Experience();
    const int worth = static_cast<int>(victim.ExperienceForAKill);
    const int money = PlayerInfoManager::Money();
    Weapons::TargetManager& aiming = *Weapons::TargetManager::Instance();
    ASSERT_TRUE(AdvanceUntil([&] { return bool(aiming.AutoAimTarget); }, 1)) << "the crosshair finds him";
    AdvanceSeconds(1.5);  // and glides onto him

    TapFire();
    // The message carries health, last hitter and rounds left, which tells a shot that was never
    // fired from one that missed or did too little.
    ASSERT_TRUE(victim.Dead) << "one tap, one bullet, one kill; health " << victim.Health.Current << " hit by "
                             << (victim.LastHitOwner ? victim.LastHitOwner->Name() : "none") << " ammo "
                             << gun.AmmoInCartridgeCount();
    EXPECT_TRUE(Nearest("PersonRagdoll(Clone)", at, 3)) << "he lies as a ragdoll";
    EXPECT_EQ(PlayerInfoManager::Experience(), experience + worth);
    EXPECT_LT(Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police), 0);
    ASSERT_TRUE(Nearest("MoneyPickup(Clone)", at, 2)) << "money lies by the body";

    // Walking straight on is enough, because Townsman turned his right side, where the money
    // falls, towards the hero.
    fingers.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return ScreenShows("Controls/Character/OnGroundControls/PickUp"); }, 6))
        << "walked up to the money";
    fingers.ReleaseKey(Key::W);
    AdvanceSeconds(0.3);
    fingers.Tap(FromBottomRight(PickUpButton));
    AdvanceFrames(2);
    // The sum varies between 80 and 120, so the feed line and the stored total are checked against
    // what was really gained.
    const int gained = PlayerInfoManager::Money() - money;
    EXPECT_GE(gained, 80);
    EXPECT_LE(gained, 120);
    EXPECT_THAT(FeedLines(), Contains(std::to_string(gained) + "$"));

    // Both totals are read again after the restart, so they must have been stored and not just
    // held in memory.
    RestartGame();
    EXPECT_EQ(PlayerInfoManager::Money(), money + gained);
    EXPECT_EQ(PlayerInfoManager::Experience(), experience + worth);
}

TEST_F(StreetKill, APunchedTownsmanRunsAway) {
    player->WeaponHolder()->ActivateFists();
    // Close enough for a fist, and facing the hero.
    const Vec3 close = HeroAt() + Ahead() * 0.9f;
    SceneObject& body =
        PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), close, LookRotation(-Ahead()));
    Enemy::HumanoidStatusNPC& victim = *body.Find<Enemy::HumanoidStatusNPC>();
    Enemy::Wardrobe& wardrobe = *body.Find<Enemy::Wardrobe>();
    // Searches the looks by their Temper member. The assertion has to come before the position is
    // turned into an index, as the end iterator would give one past the last look.
    const auto coward = std::ranges::find(wardrobe.Looks, Enemy::ActionType::Coward, &Enemy::Wardrobe::Look::Temper);
    ASSERT_NE(coward, wardrobe.Looks.end());
    wardrobe.Wear(std::size_t(coward - wardrobe.Looks.begin()));  // One of the timid ones: some townsmen hit back.
    AdvanceSeconds(0.3);
    TapFire(0.8);
    ASSERT_EQ(victim.LastDamageType, DamageType::MeleeHit) << "the punch landed";
    ASSERT_LT(victim.Health.Current, victim.Health.Max);
    // Fetched only after the punch, because the hit is what swaps the controller; before it the
    // cast could give null.
    const Ref<Enemy::SmartHumanoidController> brain =
        victim.BaseNPC->CurrentController().As<Enemy::SmartHumanoidController>();
    ASSERT_TRUE(brain) << "hit, he turned to the combat controller";
    AdvanceSeconds(3);
    EXPECT_EQ(brain->CurrentActionState(), Enemy::ActionState::RunOut);
    // He started 0.9 metres away, so in three seconds he must have put at least 5.1 more between
    // himself and the hero, who stands still.
    EXPECT_GT(Distance(Flat(victim.GetTransform().Position()), Flat(HeroAt())), 6) << "and ran";
}

}  // namespace
}  // namespace Game::Scenarios
