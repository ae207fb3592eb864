/*
 * Tests the named axes and buttons that on-screen controls feed and game code reads through
 * VirtualInput. Each VirtualAxis or VirtualButton holds its own registration under a name, and a
 * reading combines all registrations of that name. Buttons have two kinds of reader, frame hooks
 * and physics steps, which run at different rates. ButtonWatcher counts what each of them sees, so
 * the tests can tell whether a short press reached both.
 */
#include <gmock/gmock.h>

#include "engine/input/VirtualInput.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Harness;

/// What frame hooks and physics steps saw of one button.
class ButtonWatcher final : public Component {
public:
    std::string Name = "Fire";
    int FramesHeld = 0;
    int StepsHeld = 0;
    int FramesDown = 0;
    int FramesUp = 0;

    // Resets the counts but keeps the name, so one watcher can serve several rounds.
    void Forget() { FramesHeld = StepsHeld = FramesDown = FramesUp = 0; }

private:
    void OnFrame() override {
        // Each reading is a bool that adds 0 or 1, so the fields count frames.
        FramesHeld += VirtualInput::IsHeld(Name);
        FramesDown += VirtualInput::WentDown(Name);
        FramesUp += VirtualInput::WentUp(Name);
    }
    void OnPhysicsStep() override { StepsHeld += VirtualInput::IsHeld(Name); }
};

class VirtualControls : public WorldTest {
protected:
    ButtonWatcher& watcher = SceneObject::Create("Watcher").Add<ButtonWatcher>();
};

TEST_F(VirtualControls, UnknownNamesRead0AndFalse) {
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
    EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
    EXPECT_FALSE(VirtualInput::WentDown("Jump"));
    EXPECT_FALSE(VirtualInput::WentUp("Jump"));
}

TEST_F(VirtualControls, ControlsThatShareAnAxisKeepTheirOwnRegistrations) {
    VirtualAxis stick, pad;
    stick.Register("Horizontal");
    pad.Register("Horizontal");
    stick.Set(0.25f);
    pad.Set(-0.75f);
    // Values are compared by magnitude and keep their sign: 0.75 beats 0.25, so the result is
    // -0.75. They are not added up.
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), -0.75f);  // the one pushed furthest
    pad.Set(0);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0.25f);  // an idle control does not mask a busy one
    pad.Set(-0.75f);
    // Removal withdraws the control's value even though it was never set back to 0.
    pad.Remove();
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0.25f);
    {
        const VirtualAxis copy(stick);  // a copy owns nothing, so its end removes nothing
        EXPECT_FALSE(copy.IsRegistered());
    }
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0.25f);
    stick.Remove();
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0);
}

TEST_F(VirtualControls, AButtonIsHeldWhileAnyControlPressesItAndLetsGoWhenItsControlIsRemoved) {
    VirtualButton left, right;
    left.Register("Fire");
    right.Register("Fire");
    left.Press();
    right.Press();
    // These frames let both kinds of reader see the press, so that the removal below can let go at
    // once.
    AdvanceFrames(3);
    left.Release();
    EXPECT_TRUE(VirtualInput::IsHeld("Fire"));
    right.Remove();  // switched off while pressed
    EXPECT_FALSE(VirtualInput::IsHeld("Fire"));
    // The change is readable as soon as the control is gone; the watcher then counts it exactly
    // once, in the next frame.
    EXPECT_TRUE(VirtualInput::WentUp("Fire"));
    AdvanceFrames(1);
    EXPECT_EQ(watcher.FramesUp, 1);
    EXPECT_EQ(watcher.FramesDown, 1);
}

TEST_F(VirtualControls, TheShortestTapIsHeldThroughAFrameAndAPhysicsStep) {
    struct Case {
        double FramesPerSecond;
        float TimeScale;
    };
    // Fast frames often have no step; a paused game has none at all.
    for (const Case c : {Case{60, 1}, Case{144, 1}, Case{20, 1}, Case{60, 0}}) {
        FramesPerSecond = c.FramesPerSecond;
        Time::SetScale(c.TimeScale);
        watcher.Forget();
        VirtualButton fire;
        fire.Register("Fire");
        fire.Press();
        fire.Release();
        // The button was released before any reader ran, yet it must still read as held.
        EXPECT_TRUE(VirtualInput::IsHeld("Fire"));
        AdvanceFrames(8);
        EXPECT_FALSE(VirtualInput::IsHeld("Fire")) << c.FramesPerSecond << " fps, scale " << c.TimeScale;
        // Held frames have only a lower bound, since several frames may pass before a physics step
        // sees the press. The down and up edges must still be seen in exactly one frame each.
        EXPECT_GE(watcher.FramesHeld, 1) << c.FramesPerSecond << " fps";
        EXPECT_GE(watcher.StepsHeld, c.TimeScale > 0 ? 1 : 0) << c.FramesPerSecond << " fps";
        EXPECT_EQ(watcher.FramesDown, 1) << c.FramesPerSecond << " fps";
        EXPECT_EQ(watcher.FramesUp, 1) << c.FramesPerSecond << " fps";
        if (c.TimeScale == 0) {
            EXPECT_EQ(watcher.StepsHeld, 0);
            EXPECT_EQ(watcher.FramesHeld, 1);  // and no longer: a paused game must not keep it
        }
    }
}

TEST_F(VirtualControls, APressSeenByBothKindsOfReaderLetsGoAtOnce) {
    VirtualButton jump;
    jump.Register("Jump");
    jump.Press();
    AdvanceFrames(3);
    jump.Release();
    // Contrast with the short tap above: here frames and steps have already seen the press, so the
    // release needs no delay.
    EXPECT_FALSE(VirtualInput::IsHeld("Jump"));
    EXPECT_TRUE(VirtualInput::WentUp("Jump"));
    jump.Press();  // pressed again before the frame's hooks ran
    // A new press counts even in the frame that already reports the release.
    EXPECT_TRUE(VirtualInput::WentDown("Jump"));
}

}  // namespace
