/*
 * Plays the zombie scene with a mouse: clicks send the hero to a point or at an enemy, while the
 * zombies and the worm come for him on their own. The fixture turns a world position into a click
 * through the camera, and the tests then read the driver, the enemies' states and the health on
 * both sides. Waits for an attack or a death step the clock in small slices up to a limit, and an
 * assertion after the loop tells success from running out of time.
 */
#include "engine/animation/Animator.h"
#include "game/camera/demo/AIController.h"
#include "game/camera/demo/EnemyAI.h"
#include "game/camera/demo/ZombieSample.h"
#include "game/character/player/Player.h"
#include "tests/scenarios/extras/CameraKitScene.h"

namespace Game::Scenarios {
namespace {

using Harness::IsNear;
using testing::Gt;
using testing::Lt;

// The constructor does its own setup instead of calling Enter, so the base's camera is filled in
// here but its dummy stays null: DummyPosition() must not be used in these tests.
class ZombieScene : public CameraKitScene {
protected:
    ZombieScene() {
        World::Get<RenderSystem>().AssumeScreenSize({int(Screen.x), int(Screen.y)});
        Content::RegisterScenes();
        EnterScene("CameraKitZombies");
        AdvanceSeconds(0.5);
        camera = &*FindInScene<Camera>();
        driver = &*FindInScene<AIController>();
        hero = &*FindInScene<Player>();
    }

    Vec3 HeroPosition() const { return hero->GetTransform().Position(); }

    /// Clicks with the mouse where `point` is seen.
    void ClickOn(Vec3 point) {
        // The point has to be in view; the conversion to Vec2 keeps the pixels and drops the
        // depth.
        fingers.MoveMouse(Vec2(camera->WorldToScreenPoint(point)));
        AdvanceFrames(1);
        fingers.PressMouse();
        AdvanceFrames(3);
        fingers.ReleaseMouse();
        AdvanceFrames(1);
    }

    std::vector<Ref<Zombie>> Zombies() const { return FindAllInScene<Zombie>(); }

    AIController* driver = nullptr;
    Player* hero = nullptr;
};

TEST_F(ZombieScene, AClickedPointIsWalkedToByTheBodysOwnMotor) {
    const Vec3 start = HeroPosition();
    // The goal is about 6.4 m away, so ending within 1.5 m of it takes nearly 5 m of walking in
    // four seconds.
    const Vec3 goal = start + Vec3(5, 0, 4);
    ClickOn(goal);
    EXPECT_THAT(driver->TargetPosition(), IsNear(goal, 0.3f));
    AdvanceSeconds(4);
    EXPECT_THAT(Distance(HeroPosition(), goal), Lt(1.5f));
    EXPECT_FALSE(driver->EnemyTarget());
}

TEST_F(ZombieScene, ZombiesHuntTheHeroAndHitHimOnceASecond) {
    const std::vector<Ref<Zombie>> zombies = Zombies();
    ASSERT_EQ(zombies.size(), 2u);
    const Zombie& first = *zombies[0];
    const float gap = Distance(first.GetTransform().Position(), HeroPosition());
    AdvanceSeconds(3);
    EXPECT_THAT(Distance(first.GetTransform().Position(), HeroPosition()), Lt(gap - 2));
    // Waits up to 60 x 0.5 = 30 seconds and stops at the first step that finds the zombie
    // attacking.
    for (int i = 0; i < 60 && first.State() != EnemyAI::AnimationState::Attack; ++i) AdvanceSeconds(0.5);
    ASSERT_EQ(first.State(), EnemyAI::AnimationState::Attack);
    EXPECT_THAT(Distance(first.GetTransform().Position(), HeroPosition()), Lt(first.AttackDistance));
    const float health = hero->Health.Current;
    // The 0.05 s beyond two full seconds leaves room for the second blow to land; the upper bound
    // of 50 admits five blows in all.
    AdvanceSeconds(2.05);
    // Two blows of 10 from this one; the other zombie may have arrived too.
    EXPECT_THAT(health - hero->Health.Current, testing::AllOf(testing::Ge(20.0f), testing::Le(50.0f)));
}

TEST_F(ZombieScene, TheWormCrawlsUpWithItsMovingClipAndLungesWithItsAttack) {
    const CaveWorm& worm = *FindInScene<CaveWorm>();
    const Animator& body = *worm.FindInChildren<Animator>();
    AdvanceSeconds(1);
    ASSERT_EQ(worm.State(), EnemyAI::AnimationState::Walk);
    EXPECT_EQ(body.CurrentState(0).Name, "Move");
    EXPECT_NEAR(worm.AgentSpeed(), 2, 0.2f) << "its pace has come up to a crawl";
    // The normalized time keeps counting past 1 as the clip loops, so a restart would show as a
    // fall instead of a gain.
    const float passes = body.CurrentState(0).NormalizedTime;
    AdvanceSeconds(0.5);
    EXPECT_GT(body.CurrentState(0).NormalizedTime, passes + 0.5f) << "the clip plays on rather than restarting";
    for (int i = 0; i < 80 && worm.State() != EnemyAI::AnimationState::Attack; ++i) AdvanceSeconds(0.25);
    ASSERT_EQ(worm.State(), EnemyAI::AnimationState::Attack);
    AdvanceSeconds(0.3);
    EXPECT_EQ(body.CurrentState(0).Name, "Attack");
}

TEST_F(ZombieScene, AClickedZombieIsWalkedToAndFought) {
    const Ref<Zombie> zombie = Zombies()[0];
    // Aims a metre above the zombie's feet, so that the click meets its body and not the ground.
    ClickOn(zombie->GetTransform().Position() + Vec3(0, 1, 0));
    EXPECT_EQ(driver->EnemyTarget(), Ref<HitEntity>(zombie));
    for (int i = 0; i < 40 && !driver->AttacksEnemy(); ++i) AdvanceSeconds(0.25);
    ASSERT_TRUE(driver->AttacksEnemy());
    EXPECT_THAT(Distance(HeroPosition(), zombie->GetTransform().Position()), Lt(driver->AttackDistance));
    const float health = zombie->Health.Current;
    AdvanceSeconds(3);  // a reload first: the gun comes empty
    EXPECT_THAT(zombie->Health.Current, Lt(health)) << "the hero's shots land";
    for (int i = 0; i < 40 && !zombie->IsDead(); ++i) AdvanceSeconds(0.25);
    ASSERT_TRUE(zombie->IsDead());
    // The HUD, the corpse count and the driver get two frames to take note of the death.
    AdvanceFrames(2);
    // One of the two zombies is left; the worm is not in this number.
    EXPECT_EQ(ZombieHUD::Instance()->Zombies(), 1);
    EXPECT_EQ(EnemyAI::CorpseCount(), 1);
    EXPECT_FALSE(driver->EnemyTarget()) << "a dead enemy is dropped";
    EXPECT_FALSE(driver->AttacksEnemy());
}

}  // namespace
}  // namespace Game::Scenarios
