/*
 * Builds the cash machine from its content function and follows it from the first hit to the
 * moment its cash can be collected. A hit switches the shootable part off and the drill with its
 * progress display on; after about ten seconds these give way to the cash.
 */
#include "content/economy/CashMachine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/pickups/ATMLoot.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using PickUps::ATMLoot;

class CashMachine : public Harness::WorldTest {
protected:
    CashMachine() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& ui = SceneObject::Create("UI");
        SceneObject& canvas = ui.AddChild("Canvas");
        canvas.Add<CanvasRect>();
        canvas.Add<Canvas>();
        canvas.AddChild("Game").AddChild("HUD").Add<CanvasRect>();
        // The machine goes in after the pools and the canvas tree, and the frame that follows lets
        // it start up before a test hits it.
        Content::Economy::AddCashMachine(Vec3(0), Vec3(0, 0, 1));
        machine = FindInScene<ATMLoot>();
        AdvanceFrames(1);
    }

    void Hit() { machine->Find<HitEntity>()->OnHit(DamageType::Bullet, nullptr, 25, Vec3(0, 1, 0.4f), Vec3(0, 0, -1)); }

    Ref<ATMLoot> machine;
};

TEST_F(CashMachine, AHitSetsTheDrillGoingAndItsCashIsOutAboutTenSecondsLater) {
    ASSERT_TRUE(machine);
    EXPECT_TRUE(machine->ShootATM->IsActive());
    EXPECT_FALSE(machine->AtmCash->IsActive());
    Hit();
    EXPECT_FALSE(machine->ShootATM->IsActive());
    EXPECT_TRUE(machine->DrillParticle->IsActive());
    EXPECT_TRUE(machine->drillingUI->IsActive());
    AdvanceSeconds(5);
    Hit();  // a second hit changes nothing: the drill already runs
    // Half of the ten seconds have passed, so the slider is about half full.
    EXPECT_NEAR(machine->ImageSlider->FillAmount(), 0.5f, 0.03f);
    AdvanceSeconds(4.8);
    EXPECT_FALSE(machine->AtmCash->IsActive());
    // This brings the total to 5 + 4.8 + 0.5 = 10.3 seconds. Had the second hit restarted the
    // drill, the cash would still be about five seconds away.
    AdvanceSeconds(0.5);
    EXPECT_TRUE(machine->AtmCash->IsActive());
    EXPECT_TRUE(machine->collectCash->IsActive());
    EXPECT_FALSE(machine->DrillParticle->IsActive());
    EXPECT_FALSE(machine->drillingUI->IsActive());
    EXPECT_FALSE(machine->Find<HitEntity>()->Dead) << "it never breaks";
}

}  // namespace
}  // namespace Game
