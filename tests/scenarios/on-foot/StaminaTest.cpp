/*
 * Measures what jumping and sprinting take from the hero's stamina, in a small world built by hand
 * instead of the full gameplay scene. The constructor lays the street, turns the hero into the
 * player, puts the camera rig behind him and lets a second pass before a test begins. The tests
 * then press keys through the fingers and compare stamina readings taken before and after, so the
 * moment of each reading matters.
 */
#include <gmock/gmock.h>

#include "content/people/Hero.h"
#include "content/people/PlayerBody.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

/// The hero as the player on a wide street, behind the on-foot camera, played from the keyboard.
class Stamina : public Harness::WorldTest {
protected:
    Stamina() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& ground = SceneObject::Create("Street");
        ground.SetLayer(Layer::Terrain);
        // The box is 1 m thick, so centring it at -0.5 puts the street's surface at y 0, the
        // height at which the hero is placed.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({400, 1, 400});

        hero = &Instantiate(Content::People::HeroTemplate(), {.Position = Vec3(0)});
        Content::People::MakePlayer(*hero);
        player = &*hero->Find<Player>();
        BuildCameraRig();
        SceneObject::Create("Players").Add<PlayerManager>();
        AdvanceSeconds(1);
    }

    void BuildCameraRig() {
        SceneObject& root = SceneObject::Create("GameCamera");
        Camera& camera = root.AddChild("Camera").Add<Camera>();
        camera.GetObject().SetTag("MainCamera");
        SceneObject& input = root.AddChild("CameraInput");
        input.Add<ThirdPersonInput>();
        input.Add<InputManager>();
        SceneObject& onFootObject = root.AddChild("ThirdPerson");
        onFootObject.Add<Character::Config::ThirdPersonConfig>();
        Character::Modes::ThirdPersonCameraMode& onFoot = onFootObject.Add<Character::Modes::ThirdPersonCameraMode>();
        SceneObject& holder = root.AddChild("CameraManager");
        // The holder stays off while the manager is added and given its camera, starting mode and
        // target, so that it first becomes active with all three set.
        holder.SetActive(false);
        CameraManager& manager = holder.Add<CameraManager>();
        manager.RenderCamera = camera;
        manager.ActivateModeOnStart = onFoot;
        manager.CameraTarget = hero->GetTransform();
        holder.SetActive(true);
    }

    float StaminaLeft() const { return player->stats.stamina.Current; }

    SceneObject* hero = nullptr;
    Player* player = nullptr;
    Harness::Fingers fingers{*this};
};

TEST_F(Stamina, AJumpCostsFiveStaminaAndNoHealth) {
    const float before = StaminaLeft();
    fingers.TapKey(Key::Space);
    ASSERT_TRUE(AdvanceUntil([&] { return StaminaLeft() < before; }, 1));
    EXPECT_FLOAT_EQ(before - StaminaLeft(), 5);
    // Long enough for the jump to play out, so that harm done on landing would show in the health
    // check too.
    AdvanceSeconds(1.2);
    EXPECT_EQ(player->Health.Current, player->Health.Max);
    EXPECT_FALSE(player->Dead);
}

// Down and up again before the next frame, with two physics steps to a frame, one, or frames without a step: the
// tap is one jump, neither lost nor counted twice.
TEST_F(Stamina, AJumpKeyTapShorterThanAFrameJumpsOnceAtAnyFrameRate) {
    for (const double rate : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(rate);
        FramesPerSecond = rate;
        // Each round starts from full stamina, so no refill left over from the round before can
        // run during the measurement and hide part of the cost.
        ASSERT_TRUE(AdvanceUntil([&] { return StaminaLeft() >= player->stats.stamina.Max; }, 10));
        AdvanceSeconds(0.5);  // on his feet again
        const float before = StaminaLeft();
        fingers.PressKey(Key::Space);
        fingers.ReleaseKey(Key::Space);
        ASSERT_TRUE(AdvanceUntil([&] { return StaminaLeft() < before; }, 1)) << "the tap was lost";
        // The wait above ends at the first drop. This further stretch gives a second jump from the
        // same tap time to show, as a difference of 10 instead of 5.
        AdvanceSeconds(0.3);
        EXPECT_FLOAT_EQ(before - StaminaLeft(), 5);
    }
}

TEST_F(Stamina, SprintingDrainsStaminaWhichThenRefills) {
    const float rested = StaminaLeft();
    fingers.PressKey(Key::W);
    fingers.PressKey(Key::LeftShift);
    AdvanceSeconds(3);
    EXPECT_TRUE(player->IsSprinting());
    const float tired = StaminaLeft();
    // StaminaPerSprint is a rate per second, so three seconds of sprinting should cost three times
    // its value; the 0.2 allows for the start of the run.
    EXPECT_NEAR(rested - tired, 3 * player->StaminaPerSprint, 0.2f);
    EXPECT_GT(hero->GetTransform().Position().z, 10);

    fingers.ReleaseKey(Key::LeftShift);
    fingers.ReleaseKey(Key::W);
    AdvanceSeconds(1.2);
    EXPECT_NEAR(StaminaLeft(), tired, 0.05f);  // no refill within the delay after a sprint
    AdvanceSeconds(2);
    EXPECT_GT(StaminaLeft(), tired + 0.5f);
}

}  // namespace
}  // namespace Game
