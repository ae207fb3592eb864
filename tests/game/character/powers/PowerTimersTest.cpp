/*
 * Checks the wait between net throws and how a burning laser shuts out the rope, played on the
 * on-foot scene with a bare game screen. The fixture builds the labels the countdowns are written
 * to, and the tests start powers by calling the motor or pressing keys. They then let scene time
 * pass and read the motor's state, the label and its button.
 */
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/character/motor/AnimationController.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/ui/hud/UIGame.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

/// The hero on his feet with the game screen's three countdowns, each on its power's button.
class PowerTimers : public OnFootScene {
protected:
    PowerTimers() {
        SceneObject& screen = SceneObject::Create("Screen");
        screen.Add<CanvasRect>();
        UI::UIGame& game = screen.Add<UI::UIGame>();
        // Goes through the addresses of the screen's label references, so each pass fills one of
        // them. The label must sit directly under its button, because NetButtonLive looks for the
        // button on the label's parent.
        for (Ref<Label>* text : {&game.netTimerText, &game.ballonTimerText, &game.bubbleTimerText}) {
            SceneObject& button = screen.AddChild("Button");
            button.Add<CanvasRect>();
            button.Add<CanvasButton>();
            SceneObject& label = button.AddChild("Timer");
            label.Add<CanvasRect>();
            *text = label.Add<Label>();
        }
        net = &*game.netTimerText;
        motor = &*player->Find<AnimationController>();
    }
    bool NetButtonLive() const { return net->GetTransform().Parent()->Find<CanvasButton>()->Interactable(); }

    Label* net = nullptr;
    AnimationController* motor = nullptr;
};

TEST_F(PowerTimers, AThrowCountsDownThirtySecondsToReadyOnceEvenAfterTheBodyIsSwitchedOffAndOn) {
    ASSERT_TRUE(motor->IsNetReady()) << "ready a second after the body started";
    motor->WebthrowEffectThrow();
    EXPECT_FALSE(motor->IsNetReady());
    ASSERT_TRUE(AdvanceUntil([&] { return net->Text() == "0:29"; }, 1.5));
    EXPECT_FALSE(NetButtonLive());
    motor->WebthrowEffectThrow();
    EXPECT_FLOAT_EQ(motor->NetTime(), 29) << "the cooldown blocks a second throw";

    // A ride in a car switches the body off and on; the countdown pauses, and never runs twice as fast.
    hero->SetActive(false);
    AdvanceSeconds(3);
    hero->SetActive(true);
    // Five whole seconds fit into 5.5, so 0:29 falls to 0:24; had the 3 s switched off counted
    // too, it would read 0:21.
    AdvanceSeconds(5.5);
    EXPECT_EQ(net->Text(), "0:24");
    ASSERT_TRUE(AdvanceUntil([&] { return net->Text() == "0:5"; }, 20)) << "seconds without a leading zero";
    ASSERT_TRUE(AdvanceUntil([&] { return net->Text() == "Ready"; }, 7));
    EXPECT_TRUE(NetButtonLive());
}

TEST_F(PowerTimers, NoThrowStartsInTheAir) {
    // Without this wait the last check could fail merely because the net had not become ready yet.
    ASSERT_TRUE(AdvanceUntil([&] { return motor->IsNetReady(); }, 1.5));
    // Set by hand and used at once, with no frame between in which it could be worked out anew.
    motor->AnimOnGround = false;
    motor->WebthrowEffectThrow();
    EXPECT_TRUE(motor->IsNetReady()) << "nothing thrown, no cooldown";
}

using Beams = PowerTimers;

TEST_F(Beams, ARopeShotWhileTheLaserBurnsIsRefusedAndLeavesTheRopeFreeAfterwards) {
    motor->useRope = true;
    // The shot's whoosh, as the scene plays it.
    SceneObject::Create("Sounds").Add<PointSoundManager>().AudioClips.push_back(
        {.name = "Rope", .clip = AudioClip(), .type = TypeOfSound::RopeShoot});
    motor->LaserEffectThrow();
    ASSERT_TRUE(motor->IsLaser());
    hands.PressKey(Key::Q);
    AdvanceSeconds(0.2);
    hands.ReleaseKey(Key::Q);
    AdvanceFrames(2);
    EXPECT_FALSE(motor->IsRopeFlying()) << "the refused shot does not leave the rope busy";
    // A little over 0.2 s of the beam has passed by now, so 5 s leaves room for the rest.
    ASSERT_TRUE(AdvanceUntil([&] { return !motor->IsLaser(); }, 5)) << "the beam ends after 4.5 s";
    hands.PressKey(Key::Q);
    AdvanceSeconds(0.2);
    hands.ReleaseKey(Key::Q);
    EXPECT_NE(motor->RopeState(), RopeShootState::FlyStarting) << "nothing to rope on the open ground";
    EXPECT_FALSE(motor->IsRopeFlying()) << "a miss ends the shot";
}

}  // namespace
}  // namespace Game::Scenarios
