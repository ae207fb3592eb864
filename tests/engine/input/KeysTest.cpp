/*
 * Tests keyboard and mouse-button input as game code reads it through PlatformInput. The fixture
 * binds two key pairs to one axis, and a key and a mouse button to one named button. Fingers
 * queues device events, and they show in the readings once a frame has advanced, so each test
 * alternates between events and frames.
 */
#include <gmock/gmock.h>

#include "engine/input/InputSystem.h"
#include "engine/input/PlatformInput.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace {
using namespace Harness;
using testing::FloatNear;

class Keys : public WorldTest {
protected:
    Keys() {
        InputBindings& bindings = World::Get<InputSystem>().Bindings();
        bindings.Bind(AxisBinding{.Name = "Horizontal", .Negative = Key::A, .Positive = Key::D});
        bindings.Bind(AxisBinding{.Name = "Horizontal", .Negative = Key::LeftArrow, .Positive = Key::RightArrow});
        bindings.Bind(ButtonBinding{.Name = "Jump", .Key = Key::Space});
        bindings.Bind(ButtonBinding{.Name = "Jump", .Mouse = MouseButton::Right});
    }

    Fingers fingers{*this};
};

TEST_F(Keys, AKeyTappedBetweenFramesIsHeldForOneFrame) {
    // Both events fall before the same frame. The press is shown in that frame and the release put
    // off to the next, otherwise a reader that polls once per frame would miss the tap.
    fingers.PressKey(Key::C);
    fingers.ReleaseKey(Key::C);
    AdvanceFrames(1);
    EXPECT_TRUE(PlatformInput::IsKeyHeld(Key::C));
    EXPECT_TRUE(PlatformInput::KeyWentDown(Key::C));
    EXPECT_FALSE(PlatformInput::KeyWentUp(Key::C));
    AdvanceFrames(1);
    EXPECT_FALSE(PlatformInput::IsKeyHeld(Key::C));
    EXPECT_FALSE(PlatformInput::KeyWentDown(Key::C));
    EXPECT_TRUE(PlatformInput::KeyWentUp(Key::C));
    AdvanceFrames(1);
    EXPECT_FALSE(PlatformInput::KeyWentUp(Key::C));
}

TEST_F(Keys, AKeyAxisGlidesToItsEndAndBack) {
    fingers.PressKey(Key::D);
    AdvanceSeconds(1.0 / 6);  // half way at 3 units a second
    EXPECT_THAT(PlatformInput::Axis("Horizontal"), FloatNear(0.5f, 0.02f));
    // The raw axis jumps to its end at once; only the smoothed one glides.
    EXPECT_EQ(PlatformInput::RawAxis("Horizontal"), 1);
    // Another 0.25 s would add 0.75 to 0.5, so the exact 1 shows the clamp.
    AdvanceSeconds(0.25);
    EXPECT_EQ(PlatformInput::Axis("Horizontal"), 1);

    // Turning the other way snaps through 0, and the arrows feed the same axis.
    fingers.ReleaseKey(Key::D);
    fingers.PressKey(Key::LeftArrow);
    AdvanceSeconds(1.0 / 6);
    // From 1, gliding for 1/6 s without the snap would only reach 0.5; starting at 0 it reaches
    // -0.5.
    EXPECT_THAT(PlatformInput::Axis("Horizontal"), FloatNear(-0.5f, 0.02f));
    fingers.ReleaseKey(Key::LeftArrow);
    AdvanceSeconds(1.0 / 12);
    // Let go, the axis returns at the same 3 units a second: -0.5 + 3/12 = -0.25. The following
    // 0.2 s is more than enough, and it stops at 0 without overshooting.
    EXPECT_THAT(PlatformInput::Axis("Horizontal"), FloatNear(-0.25f, 0.02f));
    AdvanceSeconds(0.2);
    EXPECT_EQ(PlatformInput::Axis("Horizontal"), 0);
}

TEST_F(Keys, ANamedButtonIsHeldWhileAnyOfItsBindingsIs) {
    fingers.PressKey(Key::Space);
    AdvanceFrames(1);
    EXPECT_TRUE(PlatformInput::ButtonWentDown("Jump"));
    // The mouse button takes over in the frame in which the key is released, so the named button
    // as a whole neither goes down nor up.
    fingers.PressMouse(MouseButton::Right);
    fingers.ReleaseKey(Key::Space);
    AdvanceFrames(1);
    EXPECT_TRUE(PlatformInput::IsButtonHeld("Jump"));
    EXPECT_FALSE(PlatformInput::ButtonWentDown("Jump"));
    EXPECT_FALSE(PlatformInput::ButtonWentUp("Jump"));
    fingers.ReleaseMouse(MouseButton::Right);
    AdvanceFrames(1);
    EXPECT_FALSE(PlatformInput::IsButtonHeld("Jump"));
    EXPECT_TRUE(PlatformInput::ButtonWentUp("Jump"));
}

TEST_F(Keys, UnknownNamesReadNothing) {
    fingers.PressKey(Key::Space);
    AdvanceFrames(1);
    EXPECT_EQ(PlatformInput::Axis("Vertical"), 0);
    EXPECT_FALSE(PlatformInput::IsButtonHeld("Fire"));
    EXPECT_FALSE(PlatformInput::ButtonWentDown("Fire"));
}

}  // namespace
