/*
 * Checks the on-screen sticks, look pad, fire zone and steering wheel by moving simulated fingers
 * and reading the virtual axes and buttons that the controls write. A test builds its controls
 * under the switched-off canvas, sets their fields, and then calls `Start`. After that a finger's
 * change takes effect in the next frame, so a touch, a move and a release are each followed by
 * one. Positions are in pixels with y pointing up, since the canvas has the size of the screen.
 */
#include <gmock/gmock.h>

#include "engine/input/VirtualInput.h"
#include "game/camera/input/sticks/ButtonHandler.h"
#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/LookControlsSwitcher.h"
#include "game/camera/input/sticks/TouchPad.h"
#include "game/camera/input/sticks/Wheel.h"
#include "tests/game/camera/input/ControlsFixture.h"

namespace Game {
namespace {

using testing::FloatNear;

// For values that went through a division, where an exact comparison could fail on rounding.
MATCHER_P(Near, expected, "") {
    return Distance(arg, expected) < 1e-5f;
}

class Sticks : public ControlsTest {
protected:
    /// A stick in the lower left whose thumb and base sit at its centre, (300, 300) on screen.
    Joystick& AddJoystick() {
        // The area spans 100 to 500 both ways, which puts its centre at (300, 300). The base is
        // 200 wide, so full deflection is 100 pixels.
        SceneObject& area = AddArea(root, "Move", {0, 0}, {100, 100}, {400, 400});
        Joystick& stick = area.Add<Joystick>();
        stick.Base = AddArea(area, "Base", {0.5f, 0.5f}, {}, {200, 200});
        stick.Thumb = AddArea(area, "Thumb", {0.5f, 0.5f}, {}, {80, 80});
        return stick;
    }

    /// A look pad over the right half of the screen.
    TouchPad& AddLookPad(SceneObject& parent) {
        // Spans x from 960 to 1920. Its axes have names of their own, so that it doesn't write
        // over the movement stick's.
        TouchPad& pad = AddArea(parent, "Look", {1, 0}, {}, {960, 1080}).Add<TouchPad>();
        pad.HorizontalAxisName = "Horizontal_R";
        pad.VerticalAxisName = "Vertical_R";
        return pad;
    }

    /// A floating stick on the right whose parent is pinned to the bottom right corner, as the base's limits want.
    JoyPad& AddJoyPad(SceneObject& parent) {
        SceneObject& area = AddArea(parent, "Aim", {1, 0}, {}, {600, 600});
        SceneObject& corner = area.AddChild("Corner");
        corner.Add<CanvasRect>().PinTo({1, 0}, {}, {0, 0});
        JoyPad& pad = area.Add<JoyPad>();
        pad.Base = AddArea(corner, "Base", {0, 0}, {-300, 300}, {200, 200});
        pad.Thumb = AddArea(corner, "Thumb", {0, 0}, {-300, 300}, {80, 80});
        return pad;
    }

    static Vec2 Axes(std::string_view horizontal = "Horizontal", std::string_view vertical = "Vertical") {
        return {VirtualInput::Axis(horizontal), VirtualInput::Axis(vertical)};
    }
};

TEST_F(Sticks, AJoystickClampsEachAxisOnItsOwnButDrawsItsThumbOnTheCircle) {
    Joystick& stick = AddJoystick();
    Start();
    fingers.Touch(0, {300, 300});
    AdvanceFrames(1);
    fingers.MoveTo(0, {450, 310});
    AdvanceFrames(1);
    // The finger is (150, 10) from the base, and 150 / 100 is cut to 1 while 10 / 100 stays 0.1.
    // Scaling the whole vector to the circle would give about (0.998, 0.067) instead.
    EXPECT_THAT(Axes(), Near(Vec2(1, 0.1f)));
    const Vec3 thumbFromBase = stick.Thumb->GetTransform().Position() - stick.Base->GetTransform().Position();
    EXPECT_NEAR(Length(thumbFromBase), 100, 0.01f);

    fingers.Release(0);
    AdvanceFrames(1);
    EXPECT_EQ(Axes(), Vec2(0));
    EXPECT_THAT(stick.Thumb->GetTransform().Position(), Harness::IsNear({300, 300, 0}));
}

TEST_F(Sticks, AJoystickJumpsToTheFingerAndMapsItsDeflectionThroughTheCurve) {
    Joystick& stick = AddJoystick();
    // The curve is read with the size of the deflection and the sign is put back afterwards: 50 of
    // 100 pixels to the left is 0.5, the curve gives 0.25, and the axis gets -0.25.
    stick.InputModefaer = Curve{{0, 0}, {0.5f, 0.25f}, {1, 1}};
    Start();
    fingers.Touch(0, {200, 400});
    AdvanceFrames(1);
    EXPECT_EQ(Axes(), Vec2(0)) << "coming down writes nothing yet";
    fingers.MoveTo(0, {150, 400});
    AdvanceFrames(1);
    EXPECT_THAT(Axes().x, FloatNear(-0.25f, 1e-5f)) << "half way left, from where the finger came down";
}

TEST_F(Sticks, AJoyPadHasADeadZoneThenRisesLinearlyToOne) {
    // Needs no canvas, base or thumb, as just the mapping of a deflection is called. Full
    // deflection is 100 here.
    JoyPad pad;
    // The first 20 of 100 give nothing, and the rest is stretched over 0 to 1: 60 gives (60 - 20)
    // / (100 - 20) = 0.5.
    pad.JoySensitivityLimit = 0.2f;
    for (const auto& [deflection, value] :
         std::vector<std::pair<float, float>>{{0, 0}, {20, 0}, {60, 0.5f}, {-60, -0.5f}, {100, 1}, {150, 1}}) {
        EXPECT_THAT(pad.GetJoyValue({deflection, 0, 0}).x, FloatNear(value, 1e-5f)) << deflection;
    }
    // A dead zone as wide as the whole reach leaves a range of zero to divide by; the answer must
    // be zero, not infinity or NaN.
    pad.JoySensitivityLimit = 1;
    EXPECT_EQ(pad.GetJoyValue({60, 60, 0}), Vec2(0));
}

TEST_F(Sticks, ASwipingJoyPadWhoseFingerStopsFallsBackToTheStickInTheSameFrame) {
    JoyPad& pad = AddJoyPad(root);
    Start();
    fingers.Touch(0, {1600, 300});
    AdvanceFrames(1);
    // A swipe writes its direction at full strength however short it is. As soon as a frame brings
    // no movement, the offset of the thumb counts, here 50 / 100.
    fingers.MoveTo(0, {1650, 300});
    AdvanceFrames(1);
    EXPECT_THAT(Axes(), Near(Vec2(1, 0))) << "the swipe's direction";
    AdvanceFrames(1);
    EXPECT_THAT(Axes().x, FloatNear(0.5f, 1e-5f)) << "still: the thumb is 50 of 100 from the base";
    fingers.Release(0);
    AdvanceFrames(1);
    EXPECT_EQ(Axes(), Vec2(0));
    EXPECT_FALSE(pad.IsDragging());
}

TEST_F(Sticks, ALookPadWritesTheMovementOfTheFrameOverTheLargerScreenSide) {
    TouchPad& pad = AddLookPad(root);
    pad.Sensitivity = 0.5f;
    Start();
    fingers.Touch(0, {1400, 500});
    AdvanceFrames(1);
    ASSERT_TRUE(pad.IsDragging());
    fingers.MoveTo(0, {1496, 500});
    AdvanceFrames(1);
    // 96 pixels over the larger side of 1920 are 0.05, and the sensitivity halves that.
    EXPECT_THAT(Axes("Horizontal_R", "Vertical_R").x, FloatNear(0.05f * 0.5f, 1e-6f));
    AdvanceFrames(1);
    EXPECT_EQ(Axes("Horizontal_R", "Vertical_R"), Vec2(0)) << "a finger at rest turns nothing";
}

TEST_F(Sticks, ALookPadSwitchedOffUnderAFingerForgetsIt) {
    TouchPad& pad = AddLookPad(root);
    Start();
    fingers.Touch(0, {1400, 500});
    AdvanceFrames(1);
    pad.SetEnabled(false);
    EXPECT_FALSE(VirtualInput::Axis("Horizontal_R")) << "its axes are gone";
    fingers.MoveTo(0, {1700, 500});
    AdvanceFrames(1);
    // The finger is still down and 300 pixels further on. The pad must not pick it up again, or
    // the view would jump by that distance.
    pad.SetEnabled(true);
    AdvanceFrames(1);
    EXPECT_FALSE(pad.IsDragging());
    EXPECT_EQ(Axes("Horizontal_R", "Vertical_R"), Vec2(0)) << "the movement while it was off does not turn the view";
}

TEST_F(Sticks, DisablingAnyControlRemovesItsAxes) {
    Joystick& stick = AddJoystick();
    JoyPad& pad = AddJoyPad(root);
    // Both controls would otherwise use "Horizontal", and the checks below could not tell whose
    // axis they read.
    pad.HorizontalAxisName = "Lean";
    Start();
    for (Component* control : std::initializer_list<Component*>{&stick, &pad}) {
        control->SetEnabled(false);
    }
    EXPECT_FALSE(VirtualInput::Axis("Horizontal"));
    fingers.Touch(0, {300, 300});
    AdvanceFrames(1);
    fingers.MoveTo(0, {400, 300});
    AdvanceFrames(1);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0) << "a disabled stick takes no finger";
    fingers.Release(0);
    stick.SetEnabled(true);
    // A new finger, since the first one came down while the stick was off.
    fingers.Touch(1, {300, 300});
    AdvanceFrames(1);
    fingers.MoveTo(1, {400, 300});
    AdvanceFrames(1);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 1);
}

TEST_F(Sticks, TheFireZoneHoldsAimAndFireAndStopsTheLookPadWhileHeld) {
    // Covers the whole screen, so that the pads inside it lie where they would directly under the
    // canvas.
    SceneObject& panel = AddArea(root, "Panel", {0.5f, 0.5f}, {}, {1920, 1080});
    TouchPad& look = AddLookPad(panel);
    JoyPad& aim = AddJoyPad(panel);
    aim.GetObject().Add<ButtonHandler>();
    // Off from the start, because the zone switches the aim pad on for a touch and off again when
    // the finger lifts.
    aim.SetEnabled(false);
    LookControlsSwitcher& zone = aim.GetObject().Add<LookControlsSwitcher>();
    Start();
    ASSERT_EQ(zone.TouchPad, Ref<TouchPad>(look)) << "found under the zone's parent";

    // This point lies on the look pad as well as in the zone, so without the switch-over the same
    // finger would also turn the view.
    fingers.Touch(0, {1700, 250});
    AdvanceFrames(1);
    EXPECT_TRUE(VirtualInput::IsHeld("Aim"));
    EXPECT_TRUE(VirtualInput::IsHeld("Fire"));
    EXPECT_FALSE(look.IsRunning());
    EXPECT_THAT(aim.Thumb->GetTransform().Position(), Harness::IsNear({1700, 250, 0})) << "the aim pad shows the touch";
    fingers.MoveTo(0, {1800, 250});
    AdvanceFrames(1);
    EXPECT_EQ(VirtualInput::Axis("Horizontal"), 0) << "but writes no axis";
    EXPECT_THAT(aim.Thumb->GetTransform().Position(), Harness::IsNear({1700, 250, 0}))
        << "and its crosshair stays where the finger landed";

    fingers.Release(0);
    AdvanceFrames(1);
    EXPECT_FALSE(VirtualInput::IsHeld("Fire"));
    EXPECT_TRUE(look.IsRunning());
    EXPECT_FALSE(aim.IsEnabled());
}

TEST_F(Sticks, AFireZoneWithoutItsPartsSaysWhichIsMissingAndSwitchesOff) {
    SceneObject& lonely = AddArea(root, "Zone", {0.5f, 0.5f}, {}, {100, 100});
    lonely.Add<JoyPad>();
    LookControlsSwitcher& zone = lonely.Add<LookControlsSwitcher>();
    Start();
    // One error and no other is expected, and taking it also empties the list.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find TouchPad"));
    EXPECT_FALSE(zone.IsEnabled());
}

// The wheel's centre is at (400, 400), and it is already running when a test begins.
class SteeringWheel : public Sticks {
protected:
    SteeringWheel() {
        SceneObject& area = AddArea(root, "Steer", {0, 0}, {200, 200}, {400, 400});
        wheel = area.Add<Wheel>();
        wheel->WheelImage = AddArea(area, "Rim", {0.5f, 0.5f}, {}, {300, 300});
        Start();
    }

    /// Takes the rim at the right and sweeps the finger round the centre (400, 400) by these degrees in 5 degree
    /// steps, a frame each.
    void Sweep(float degrees) {
        // The finger stays down at the end, so the caller has to release it before another sweep.
        // The path has the rim's radius of 150, and positive degrees go counter-clockwise. Degrees
        // that don't make up a full step of 5 are dropped.
        fingers.Touch(0, {550, 400});
        AdvanceFrames(1);
        const float steps = std::abs(degrees) / 5;
        for (int step = 1; step <= int(steps); ++step) {
            const float angle = Radians(Sign(degrees) * 5.0f * float(step));
            fingers.MoveTo(0, Vec2(400, 400) + 150.0f * Vec2(std::cos(angle), std::sin(angle)));
            AdvanceFrames(1);
        }
    }

    Ref<Wheel> wheel;
};

TEST_F(SteeringWheel, TurnsWithTheFingerAndStopsAtItsLimit) {
    Sweep(45);
    EXPECT_NEAR(wheel->CurrentAngle(), 45, 0.5f);
    // The axis is the angle as a share of the limit of 540 degrees, here about 0.083.
    EXPECT_NEAR(VirtualInput::Axis("Horizontal"), 45.0f / 540, 0.002f);
    fingers.Release(0);
    AdvanceFrames(1);
    wheel->GetObject().SetActive(false);
    wheel->GetObject().SetActive(true);
    // Round and round: the arctangent's jumps at the top and the bottom are dropped, and the turn stops at 540.
    Sweep(1000);
    EXPECT_LE(wheel->CurrentAngle(), 540);
    // Loose on purpose of the dropped jumps: they cost some of the turn, so the exact end isn't
    // fixed.
    EXPECT_GT(wheel->CurrentAngle(), 400);
    EXPECT_LE(VirtualInput::Axis("Horizontal"), 1);
}

TEST_F(SteeringWheel, LetGoItTurnsBackBitByBitEachStep) {
    Sweep(60);
    fingers.Release(0);
    AdvanceFrames(1);
    const float before = wheel->CurrentAngle();
    AdvanceSeconds(0.02);  // one physics step gives back step time times the smoothness
    // From 60 degrees one step leads to about 58.8. The tolerance of 0.5 is smaller than that drop
    // of 1.2, so a wheel that stands still fails.
    EXPECT_NEAR(wheel->CurrentAngle(), before * (1 - 0.02f), 0.5f);
    AdvanceSeconds(10);
    // Each step takes a share of what is left, so the angle shrinks towards zero without passing
    // it: 500 steps of 0.98 leave about 0.0025 of 60 degrees.
    EXPECT_NEAR(wheel->CurrentAngle(), 0, 0.01f);
}

TEST_F(SteeringWheel, ATouchAtTheVeryCentreTurnsNothing) {
    // From the centre to itself there is no direction to take an angle from, so a careless
    // division would put NaN on the axis.
    fingers.Touch(0, {400, 400});
    AdvanceFrames(1);
    fingers.MoveTo(0, {400, 550});
    AdvanceFrames(1);
    EXPECT_EQ(wheel->CurrentAngle(), 0);
    EXPECT_FALSE(std::isnan(VirtualInput::Axis("Horizontal")));
}

}  // namespace
}  // namespace Game
