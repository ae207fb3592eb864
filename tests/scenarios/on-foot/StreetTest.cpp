/*
 * Plays the hero in the full gameplay scene through the on-screen controls and the keyboard, and
 * checks how he moves, what his stamina does and how the view turns. Touches are given in screen
 * pixels, found from the same button layout that the interface uses. Each test takes its own
 * starting readings once the scene has settled, then holds or taps an input, lets time pass and
 * compares.
 */
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

/// The real gameplay scene on a 1920 x 1080 screen, so canvas units are pixels, with the hero standing at his start.
class Street : public Harness::WorldTest {
protected:
    Street() {
        World::Get<RenderSystem>().AssumeScreenSize({1920, 1080});
        Content::RegisterScenes();
        EnterScene("GamePlay");
        player = &*FindInScene<Player>();
        camera = &*FindInScene<Camera>();
        AdvanceSeconds(1.5);
    }

    Vec3 HeroAt() const { return player->GetTransform().Position(); }
    Vec3 CameraForward() const { return camera->GetTransform().Forward(); }
    float Stamina() const { return player->stats.stamina.Current; }

    // Button centres are stored relative to the screen's bottom right corner, so the screen's
    // width is added to x: a centre of (-200, 150) would be pressed at (1720, 150). A name missing
    // from the layout throws, which fails the test at once instead of pressing an empty spot.
    static Vec2 ButtonCentre(std::string_view name) {
        for (const Content::Interface::ButtonLayout& button : Content::Interface::OnFootButtons) {
            if (button.Name == name) return Vec2(1920, 0) + button.Centre;
        }
        throw std::out_of_range(std::string(name));
    }

    static constexpr Vec2 StickCentre{40 + 280, 40 + 280};

    Player* player = nullptr;
    Camera* camera = nullptr;
    /// Degrees about world up of the view; 0 looks along +z.
    float CameraYaw() const { return Degrees(std::atan2(CameraForward().x, CameraForward().z)); }
    Harness::Fingers fingers{*this};
};

TEST_F(Street, WithOneThumbOnTheStickAndOneOnTheLookPadHeRunsWhileTheViewTurnsAndStopsWhenReleased) {
    const Vec3 start = HeroAt();
    const float startYaw = CameraYaw();
    // The finger lands on the centre and a frame passes before it moves, so the stick sees a press
    // first and then a push away from it.
    fingers.Touch(0, StickCentre);
    AdvanceFrames(1);
    fingers.MoveTo(0, StickCentre + Vec2(0, 110));  // full forward
    fingers.Touch(1, {1300, 700});
    AdvanceFrames(1);
    fingers.Drag(1, {1500, 700}, 1.0);
    AdvanceSeconds(1);

    EXPECT_GT(Distance(HeroAt(), start), 3) << "he ran";
    // DeltaAngle takes the short way round, which matters because the yaw jumps from 180 to -180:
    // turning from 175 to -166 counts as 19 degrees, where plain subtraction would give -341.
    EXPECT_GT(DeltaAngle(startYaw, CameraYaw()), 15)
        << "the view turned right: 200 pixels at the pad's half sensitivity turn about 19 degrees";
    EXPECT_NEAR(HeroAt().y, start.y, 0.3f) << "on the sidewalk";

    fingers.Release(0);
    fingers.Release(1);
    // He gets this time to slow down; only movement after it counts as sliding.
    AdvanceSeconds(0.6);
    const Vec3 stoppedAt = HeroAt();
    AdvanceSeconds(1);
    EXPECT_LT(Distance(HeroAt(), stoppedAt), 0.05f) << "no sliding once he stopped";
    EXPECT_LT(Length(player->rigidbody->Velocity()), 0.2f);
}

TEST_F(Street, AJumpCostsFiveStaminaAndNoHealth) {
    const float stamina = Stamina();
    const float health = player->Health.Current;
    const float ground = HeroAt().y;
    fingers.Tap(ButtonCentre("Jump"));
    float highest = ground;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // The condition doubles as a sampler, recording his height each time it is checked.
            highest = std::max(highest, HeroAt().y);
            return Stamina() < stamina;
        },
        2));
    AdvanceSeconds(0.8);
    highest = std::max(highest, HeroAt().y);
    EXPECT_GT(highest - ground, 0.3f) << "he left the ground";
    EXPECT_NEAR(stamina - Stamina(), 5, 0.5f);
    EXPECT_EQ(player->Health.Current, health);
}

TEST_F(Street, SprintingOnTheKeyboardDrainsStaminaWhichThenRefills) {
    fingers.PressKey(Key::W);
    fingers.PressKey(Key::LeftShift);
    const Vec3 start = HeroAt();
    AdvanceSeconds(3);
    EXPECT_TRUE(player->IsSprinting());
    const float tired = Stamina();
    EXPECT_LT(tired, player->stats.stamina.Max - 0.5f);
    fingers.ReleaseKey(Key::LeftShift);
    fingers.ReleaseKey(Key::W);
    EXPECT_GT(Distance(HeroAt(), start), 10) << "three seconds of sprinting";

    EXPECT_TRUE(AdvanceUntil([&] { return Stamina() >= player->stats.stamina.Max; }, 20)) << Stamina();
    EXPECT_GT(Stamina(), tired);
}

TEST_F(Street, HeVaultsAOnePointTwoMetreWallOnTheSidewalk) {
    const Vec3 start = HeroAt();
    const Vec3 ahead = Normalized(Flat(player->GetTransform().Forward()));
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::SimpleStaticObject);
    // With its centre 3.15 m ahead and a thickness of 0.3 m, the wall spans 3.0 to 3.3 m along his
    // path. Raised by half its height, it stands with its base level with his starting position.
    wall.GetTransform().SetPose(start + ahead * 3.15f + Vec3(0, 0.6f, 0), LookRotation(ahead));
    wall.Add<BoxCollider>().SetSize({3, 1.2f, 0.3f});
    // Progress along his first heading alone, so drifting sideways or rising does not count as
    // getting past the wall.
    auto alongPath = [&] { return Dot(HeroAt() - start, ahead); };

    fingers.PressKey(Key::W);
    // He jumps on the run, about 1.4 m short of the near face.
    ASSERT_TRUE(AdvanceUntil([&] { return alongPath() > 1.6f; }, 3));
    fingers.TapKey(Key::Space);
    float highest = start.y;
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            highest = std::max(highest, HeroAt().y);
            // Some 0.7 m beyond the far face, so he cannot meet this while still on top of the
            // wall.
            return alongPath() > 4;
        },
        4))
        << "stuck at " << alongPath();
    fingers.ReleaseKey(Key::W);
    EXPECT_GT(highest - start.y, 1) << "over the top of the wall";
    AdvanceSeconds(1);
    EXPECT_NEAR(HeroAt().y, start.y, 0.2f) << "back on the sidewalk beyond it";
    EXPECT_EQ(player->Health.Current, player->Health.Max);
}

// A finger on any button under the right thumb changes what the running hero does: none stands there to be pressed
// in vain.
TEST_F(Street, EveryButtonUnderTheRightThumbChangesWhatTheHeroDoes) {
    const float ground = HeroAt().y;
    // One sign of success for each button, looked up by its layout name. A button added to the
    // layout needs an entry here, or the assertion in the loop stops the test.
    const std::map<std::string_view, std::function<bool()>> answers = {
        {"Jump", [&] { return HeroAt().y > ground + 0.3f; }},
        {"Sprint", [&] { return player->IsSprinting(); }},
        {"Crouch", [&] { return player->state == Player::MoveState::Crouch; }},
    };
    for (const Content::Interface::ButtonLayout& button : Content::Interface::OnFootButtons) {
        SCOPED_TRACE(button.Name);
        const auto answer = answers.find(button.Name);
        ASSERT_NE(answer, answers.end()) << "a button whose press the hero does not answer";
        fingers.PressKey(Key::W);
        AdvanceSeconds(0.5);
        // He is already running by now, so an answer that holds without the button would prove
        // nothing about the press.
        EXPECT_FALSE(answer->second()) << "not before the finger";
        fingers.Touch(1, ButtonCentre(button.Name));
        EXPECT_TRUE(AdvanceUntil(answer->second, 1.5));
        fingers.Release(1);
        fingers.ReleaseKey(Key::W);
        // Lets the last action die away, so that the next button starts from an ordinary stance.
        AdvanceSeconds(1.5);
    }
}

}  // namespace
}  // namespace Game
