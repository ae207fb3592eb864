/*
 * Checks the hero's motor in a running world: the cap on falling speed, what a reset hands back,
 * and the stamina value fed to the animator. The fixture puts up pools, ground, hero and player
 * manager, then lets half a second pass before the test body starts. Tests change the body, motor
 * or player directly, and those that depend on physics then move time on by a step.
 */
#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Testing {
namespace {

/// The hero made the player, standing on a wide ground; nobody touches the controls.
class PlayerMotor : public Harness::WorldTest {
protected:
    PlayerMotor() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layer::Terrain);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({60, 1, 60});
        hero = &Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(0)});
        Content::People::MakePlayer(*hero);
        player = &*hero->Find<Player>();
        motor = &*hero->Find<AnimationController>();
        SceneObject::Create("Players").Add<PlayerManager>();
        AdvanceSeconds(0.5);
    }

    // A frame need not contain a physics step, so frames are run until the step counter has moved
    // on by at least one.
    void AdvanceStep() {
        const int until = Time::StepCount() + 1;
        while (Time::StepCount() < until) AdvanceFrames(1);
    }

    RigidBody& Body() const { return *hero->Find<RigidBody>(); }

    SceneObject* hero = nullptr;
    Player* player = nullptr;
    AnimationController* motor = nullptr;
};

TEST_F(PlayerMotor, ThePlayerFallsNoFasterThanAHundredAndTenMetresASecond) {
    // At 3000 m the ground plays no part, and the speed is already past the cap, so a single step
    // must bring -150 back to about -110.
    Body().SetPosition({0, 3000, 0});
    Body().SetVelocity({0, -150, 0});
    AdvanceStep();
    EXPECT_NEAR(Body().Velocity().y, -110, 0.5f);
}

TEST_F(PlayerMotor, AResetInFlightGivesBackTheImmunitiesThatFlightTook) {
    // The two flags mark the immunities as flight's own. IsSuperFlying must still be true when
    // Reset is called, because a reset outside flight leaves both immunities alone.
    motor->RDCollInvulOnFly = motor->RDExpInvulOnFly = true;
    motor->IsSuperFlying = true;
    player->SetRDCollInvul(true);  // As flight asks when it starts.
    player->SetRDExpInvul(true);
    motor->Reset();
    EXPECT_FALSE(motor->IsSuperFlying);
    EXPECT_FALSE(player->RDCollInvul());
    EXPECT_FALSE(player->RDExpInvul());

    player->SetRDCollInvul(true);  // Another's request, while not flying, is not the motor's to give back.
    motor->Reset();
    EXPECT_TRUE(player->RDCollInvul());
}

TEST_F(PlayerMotor, TheStaminaParameterFollowsThePlayersStamina) {
    player->stats.stamina.Current = player->stats.stamina.Max / 2;
    AdvanceStep();
    // Half the maximum reads 0.45, not the plain fraction 0.5, and the tolerance is tight enough
    // to tell the two apart.
    EXPECT_NEAR(hero->Find<Animator>()->Float("Stamina"), 0.45f, 0.01f);
}

}  // namespace
}  // namespace Game::Testing
