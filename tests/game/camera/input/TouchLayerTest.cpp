/*
 * Checks the touch layer: controls that turn fingers into axes, button states, zoom, pan and
 * rotation, layouts stored as JSON, and the mouse standing in for fingers. A test creates controls
 * through the layer, moves fingers, advances frames and reads the results back by the controls'
 * keys. The layout tests write a file into the test's own data folder and let the layer load it,
 * which replaces the controls on success and leaves them alone on failure. The mouse test needs no
 * world and steps two simulated touches by hand.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/JsonText.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/touch/GestureControls.h"
#include "game/camera/input/touch/KitButton.h"
#include "game/camera/input/touch/MobileControls.h"
#include "game/camera/input/touch/SimTouch.h"
#include "game/camera/input/touch/StickControls.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

using testing::Gt;
using testing::Lt;

/// The kit touch layer on a 1280 x 720 screen, with the controls a test adds.
class TouchLayer : public Harness::WorldTest {
protected:
    TouchLayer() {
        // Points the resources at the folder `Ship` writes to, so that `LoadLayout` finds the
        // test's files. The root is static, so the destructor has to put it back.
        Resources::SetRoot(DataFolder() / "resources");
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        layer = SceneObject::Create("MobileControls").Add<MobileControls>();
    }
    ~TouchLayer() override { Resources::SetRoot({}); }

    /// A control over the whole screen.
    template <class Kind>
    Kind& Whole(BaseControl& control) {
        // Position and size are fractions of the screen. The cast below is unchecked: `Kind` must
        // be the type that the layer's create call has made.
        control.Position = Vec2(0);
        control.Size = Vec2(1);
        return static_cast<Kind&>(control);
    }

    void Ship(MobileControls::Layout layout, std::string_view json) {
        // Indexed by the value of the layout, so the names have to stay in the order of the
        // enumeration. A failed write ends just this helper, not the test that called it.
        const char* names[] = {"Empty", "FPS", "Orbit", "RPG", "RTS", "ThirdPerson"};
        ASSERT_TRUE(Files::WriteAll(
            DataFolder() / "resources/Config/MobileLayouts" / (std::string(names[int(layout)]) + "Layout.json"), json));
    }

    Ref<MobileControls> layer;
    Harness::Fingers fingers{*this};
};

TEST_F(TouchLayer, AStickGrowsWithTheSquareOfItsDeflection) {
    layer->CreateMasterControl(ControlType::Stick, ControlSide::Left).InputKey0 = "Horizontal";
    // The lookup goes by key, so the first key must be set before the control can be found under
    // it.
    layer->TryGetControl("Horizontal")->InputKey1 = "Vertical";
    const struct {
        Vec2 Drag;
        Vec2 Expected;
    } cases[] = {
        {{32, 0}, {0.25f, 0}},  // half of the 64-pixel reach
        {{64, 0}, {1, 0}},      // the whole reach
        {{200, 0}, {1, 0}},     // clamped
        {{0, -32}, {0, -0.25f}},
        {{32, 32}, {0.354f, 0.354f}},  // 45 pixels out: the square of the diagonal, per component
    };
    for (const auto& [drag, expected] : cases) {
        fingers.Touch(1, {300, 300});
        AdvanceFrames(1);
        fingers.MoveTo(1, Vec2(300, 300) + drag);
        AdvanceFrames(1);
        EXPECT_NEAR(layer->GetAxis("Horizontal"), expected.x, 0.002f) << drag.x << ", " << drag.y;
        EXPECT_NEAR(layer->GetAxis("Vertical"), expected.y, 0.002f) << drag.x << ", " << drag.y;
        fingers.Release(1);
        // The stick must have let go of the finger before the next case puts it down again at the
        // starting point.
        AdvanceFrames(2);
        EXPECT_EQ(layer->GetAxis("Horizontal"), 0);
    }
    // The left half ends at x = 640, so the touch at 900 belongs to the right one, although it
    // slides as far as the case that gave 1.
    fingers.Touch(1, {900, 300});
    fingers.MoveTo(1, {964, 300});
    AdvanceFrames(2);
    EXPECT_EQ(layer->GetAxis("Horizontal"), 0) << "a touch on the other half is not the stick's";
}

TEST_F(TouchLayer, AButtonReportsItsPressAndReleaseAndSilencesItsInputGroup) {
    InputManager& hub = InputManager::Instance();
    auto& jump = Whole<Kit::Button>(layer->CreateButton("Jump"));
    // While the button is held, the slots of this group are switched off in the hub; `Rotate`
    // stands for them below.
    jump.DisableInputGroup = InputGroup::CameraMove;
    fingers.Touch(1, {640, 360});
    AdvanceFrames(1);
    EXPECT_TRUE(layer->GetButtonDown("Jump"));
    EXPECT_TRUE(layer->GetButton("Jump"));
    EXPECT_FALSE(hub.GetInput(InputType::Rotate).Enabled);
    // The press is reported for a single frame, while the held state goes on until after the
    // release.
    AdvanceFrames(1);
    EXPECT_FALSE(layer->GetButtonDown("Jump"));
    EXPECT_TRUE(layer->GetButton("Jump"));
    fingers.Release(1);
    AdvanceFrames(1);
    EXPECT_TRUE(layer->GetButtonUp("Jump"));
    // The frame after the reported release clears both states and switches the input group on
    // again.
    AdvanceFrames(1);
    EXPECT_FALSE(layer->GetButton("Jump"));
    EXPECT_FALSE(layer->GetButtonUp("Jump"));
    EXPECT_TRUE(hub.GetInput(InputType::Rotate).Enabled);
}

TEST_F(TouchLayer, ALongHoldOrADragEndsAButtonWithoutARelease) {
    auto& hold = Whole<Kit::Button>(layer->CreateButton("Hold"));
    fingers.Touch(1, {640, 360});
    AdvanceSeconds(0.5);
    fingers.Release(1);
    bool released = false;
    // Looks before each of three frames, so that a release reported in any of the frames read is
    // caught. `GetButtonUp` holds for one frame, and a single look could miss it.
    for (int frame = 0; frame < 3; ++frame, AdvanceFrames(1)) released |= layer->GetButtonUp("Hold");
    EXPECT_FALSE(released) << "held past its 0.3 s";

    // Lifts the time limit, so the same half second now ends in a proper release.
    hold.HoldDrag = true;
    fingers.Touch(1, {640, 360});
    AdvanceSeconds(0.5);
    fingers.Release(1);
    AdvanceFrames(1);
    EXPECT_TRUE(layer->GetButtonUp("Hold")) << "a hold-drag button may be held";
    // Lets the reported release pass, so that it can't be taken for one of the next touch.
    AdvanceFrames(1);

    // Still a hold-drag button, so it is the slide and not the time that ends this press.
    hold.InvalidateOnDrag = true;
    fingers.Touch(1, {640, 360});
    AdvanceFrames(1);
    fingers.MoveTo(1, {644, 360});
    AdvanceFrames(1);
    EXPECT_FALSE(layer->GetButton("Hold")) << "4 pixels of slide let it go";
    fingers.Release(1);
    AdvanceFrames(1);
    EXPECT_FALSE(layer->GetButtonUp("Hold"));
}

TEST_F(TouchLayer, SpreadingFingersZoomsOutUnlessReversed) {
    auto& zoom = Whole<Kit::Zoom>(layer->CreateZoom("Zoom"));
    const auto spread = [&] {
        fingers.Touch(1, {600, 360});
        fingers.Touch(2, {700, 360});
        // Lets the control take both fingers before they move.
        AdvanceFrames(2);
        float total = 0;
        for (int frame = 0; frame < 10; ++frame) {
            // The first round repeats the starting points. The nine after it widen the gap by 20
            // pixels each, from 100 to 280, and the sum is used because just its sign matters.
            fingers.MoveTo(1, {600.0f - 10 * float(frame), 360});
            fingers.MoveTo(2, {700.0f + 10 * float(frame), 360});
            AdvanceFrames(1);
            total += layer->GetZoom("Zoom");
        }
        fingers.Release(1);
        fingers.Release(2);
        AdvanceFrames(2);
        return total;
    };
    EXPECT_THAT(spread(), Lt(0.0f));
    EXPECT_EQ(layer->GetZoom("Zoom"), 0) << "reset once the fingers lift";
    zoom.ReverseZoom = true;
    EXPECT_THAT(spread(), Gt(0.0f));
}

TEST_F(TouchLayer, ATwistThroughStraightLeftTurnsALittle) {
    Whole<Kit::Rotate>(layer->CreateRotation("Rotate"));
    // The second finger circles the first, crossing the direction of 180 degrees between two frames.
    const Vec2 centre(640, 360);
    const auto around = [&](float degrees) {
        return centre + Vec2(std::cos(Radians(degrees)), std::sin(Radians(degrees))) * 100.0f;
    };
    fingers.Touch(1, centre);
    // Starts at 170 degrees so that the four moves, to 175, 180, 185 and 190, cross the place
    // where an arctangent leaps from 180 to -180. Taken plainly, the step from 180 to 185 would
    // read as -355 degrees.
    fingers.Touch(2, around(170));
    AdvanceFrames(2);
    float largest = 0;
    for (float angle = 175; angle <= 190; angle += 5) {
        fingers.MoveTo(2, around(angle));
        AdvanceFrames(1);
        largest = std::max(largest, std::abs(layer->GetRotation("Rotate")));
        EXPECT_THAT(layer->GetRotation("Rotate"), Gt(0.0f)) << "counter-clockwise at " << angle;
    }
    // Five degrees are 0.0873 radians, times 20 about 1.745. Keeping the largest value also
    // catches a leap in the right direction.
    EXPECT_NEAR(largest, Radians(5) * 20, 0.01f);
}

TEST_F(TouchLayer, APanUnderWaySilencesZoomAndRotation) {
    Whole<Kit::Pan>(layer->CreatePan("Pan"));
    Whole<Kit::Zoom>(layer->CreateZoom("Zoom"));
    fingers.Touch(1, {600, 360});
    fingers.Touch(2, {700, 360});
    AdvanceFrames(2);
    for (int frame = 0; frame < 10; ++frame) {
        // Both fingers slide down together, and a little apart.
        fingers.MoveTo(1, {600.0f - float(frame), 360.0f - 10 * float(frame)});
        // The gap grows by 2 pixels a frame, which a zoom alone would answer, while both fingers
        // move down by 10. The common movement has to win.
        fingers.MoveTo(2, {700.0f + float(frame), 360.0f - 10 * float(frame)});
        AdvanceFrames(1);
    }
    EXPECT_NE(layer->GetPan("Pan"), Vec2(0));
    EXPECT_TRUE(layer->IsPanning());
    EXPECT_EQ(layer->GetZoom("Zoom"), 0);
    EXPECT_EQ(layer->GetRotation("Zoom"), 0);
}

TEST_F(TouchLayer, ALayoutReplacesTheControlsAndReadsBackAsWritten) {
    auto& fire = static_cast<Kit::Button&>(layer->CreateButton("Fire"));
    fire.TextureDefault = "ButtonUp";
    fire.Position = {0.8f, 0.6f};
    layer->CreateMasterControl(ControlType::CameraPanel, ControlSide::Right).InputKey0 = "Horizontal_R";
    const JsonObject written = layer->Serialize();
    // Stops here if a control is missing, since the next line follows the result of `Find` without
    // a test. Controls are stored under their index as text, "0" and "1".
    ASSERT_EQ(written.size(), 2u);
    const JsonObject& button = written.Find("0")->AsObject();
    EXPECT_TRUE(button.Find("TextureDefault"));
    EXPECT_FALSE(button.Find("TexturePressed")) << "no key for a texture that is not set";

    Ship(MobileControls::Layout::FPS, WriteJson(JsonValue(written)));
    // Not part of the stored layout, so it has to be gone after the load.
    layer->CreateZoom("Zoom");
    ASSERT_TRUE(layer->LoadLayout(MobileControls::Layout::FPS));
    AdvanceFrames(1);
    EXPECT_EQ(layer->GetControls().size(), 2u);
    EXPECT_FALSE(layer->TryGetControl("Zoom"));
    // The whole way round, from controls to text and back, must lose nothing, including the
    // absence of keys for unset textures.
    EXPECT_EQ(layer->Serialize(), written);
}

TEST_F(TouchLayer, AnUnreadableOrEmptyLayoutLeavesTheControlsAlone) {
    layer->CreateButton("Fire");
    Ship(MobileControls::Layout::RPG, "{}");
    EXPECT_FALSE(layer->LoadLayout(MobileControls::Layout::RPG));
    EXPECT_FALSE(layer->LoadLayout(MobileControls::Layout::RTS)) << "not shipped";
    Ship(MobileControls::Layout::Orbit, R"({"0": {"Type": 3, "PositionX": 0, "PositionY": 0}})");
    EXPECT_FALSE(layer->LoadLayout(MobileControls::Layout::Orbit));
    // The errors of all three loads are taken together and there is one, so an empty layout and
    // one that isn't there fail without a message.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("SizeX")));
    AdvanceFrames(1);
    ASSERT_EQ(layer->GetControls().size(), 1u);
    EXPECT_TRUE(layer->TryGetControl("Fire"));
}

// Cut short, of the wrong type, or a control of the wrong shape: one error that names the layout, and the controls
// stay as they were.
TEST_F(TouchLayer, ADamagedLayoutIsNamedInOneErrorAndTheControlsStay) {
    layer->CreateButton("Fire");
    AdvanceFrames(1);
    for (const char* text : {R"({"0": {"Type": 3, "PositionX": 0,)", "[]", "7", R"({"0": "a button"})",
                             R"({"0": {"Type": "round", "PositionX": 0, "PositionY": 0, "SizeX": 1, "SizeY": 1}})"}) {
        Ship(MobileControls::Layout::Orbit, text);
        EXPECT_FALSE(layer->LoadLayout(MobileControls::Layout::Orbit)) << text;
        // Taken in each round, so an error can't be counted for the next text.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Orbit"))) << text;
        AdvanceFrames(1);
        ASSERT_EQ(layer->GetControls().size(), 1u) << text;
        EXPECT_TRUE(layer->TryGetControl("Fire"));
    }
}

TEST_F(TouchLayer, ATouchIndexOutsideTheTrackerIsNoClaim) {
    auto& stick = static_cast<Kit::Stick&>(layer->CreateMasterControl(ControlType::Stick, ControlSide::Arbitrary));
    stick.InputKey0 = "Horizontal";
    // If the index counted as a claim, the stick would wait for a touch that can't exist and
    // answer no finger.
    stick.TouchIndex = 7;  // as a layout may carry
    fingers.Touch(1, {300, 300});
    AdvanceFrames(1);
    fingers.MoveTo(1, {364, 300});
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(layer->GetAxis("Horizontal"), 1);
    // The index is a place among the tracked touches and not the finger's number: finger 1 holds
    // place 0.
    EXPECT_EQ(stick.TouchIndex, 0);
}

TEST_F(TouchLayer, AClaimStoredInALayoutIsNoClaim) {
    // Written while fingers held the controls: the stored indices name touches of another session.
    auto& fire = Whole<Kit::Button>(layer->CreateButton("Fire"));
    auto& look = static_cast<Kit::Stick&>(layer->CreateMasterControl(ControlType::Stick, ControlSide::Left));
    look.InputKey0 = "Horizontal";
    // Zero is a valid place, so a check of the range alone would let this claim through and both
    // controls would believe they hold the first finger.
    fire.TouchIndex = 0;
    look.TouchIndex = 0;
    Ship(MobileControls::Layout::FPS, WriteJson(JsonValue(layer->Serialize())));
    // The load replaces the controls, so `fire` and `look` must not be used after it; the test
    // goes on by key.
    ASSERT_TRUE(layer->LoadLayout(MobileControls::Layout::FPS));
    // On the right half, where the left stick may not take it, so the button gets this finger and
    // the next one is free for the stick.
    fingers.Touch(1, {900, 300});
    AdvanceFrames(1);
    EXPECT_TRUE(layer->GetButtonDown("Fire"));
    fingers.Touch(2, {300, 300});
    AdvanceFrames(1);
    fingers.MoveTo(2, {364, 300});
    AdvanceFrames(1);
    EXPECT_FLOAT_EQ(layer->GetAxis("Horizontal"), 1) << "the stick takes the finger on its own half";
}

TEST_F(TouchLayer, AnOutsizedNumberInALayoutIsHeldToTheIntegerRange) {
    layer->CreateButton("Fire");
    layer->CreateButton("Fire");
    JsonObject written = layer->Serialize();
    // Given to the second of two equal buttons. Held to the largest integer it moves that button
    // to the front; wrapped round, it could end up anywhere in the order.
    written.Find("1")->AsObject()["Priority"] = 1e12;
    Ship(MobileControls::Layout::FPS, WriteJson(JsonValue(written)));
    ASSERT_TRUE(layer->LoadLayout(MobileControls::Layout::FPS));
    const std::vector<BaseControl*> loaded = layer->GetControls();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->Priority, std::numeric_limits<int>::max()) << "the highest priority, not a wrapped one";
    EXPECT_EQ(layer->TryGetControl("Fire"), loaded[0]);
}

TEST_F(TouchLayer, ControlsOfHigherPriorityAnswerFirstAndEqualsKeepTheirOrder) {
    BaseControl& first = layer->CreateButton("Fire");
    BaseControl& second = layer->CreateZoom("Fire");
    // Both have the same key and the same priority, so the one created first answers.
    EXPECT_EQ(layer->TryGetControl("Fire"), &first);
    // Raised on a control that is already in the layer. The button created afterwards under the
    // same key lines up behind it.
    second.Priority = 2;
    layer->RemoveControl(first);
    BaseControl& third = layer->CreateButton("Fire");
    EXPECT_EQ(layer->TryGetControl("Fire"), &second);
    EXPECT_THAT(layer->GetControls(), testing::ElementsAre(&second, &third));
}

// Feeds mouse position, button and key into two touches step by step and follows their states from
// start to end. Both touches get the same input at each step, and the finger number decides which
// is the mouse itself and which its mirror image. A state such as `Start` or `End` lasts one step,
// so the checks come right after the step that causes it.
TEST(MouseAsTouch, TheLeftButtonIsAFingerAndTheSimulationKeyAddsAMirroredSecond) {
    constexpr Vec2 screen{800, 600};
    constexpr float frame = 0.05f;
    SimTouch first, second;
    second.FingerId = 1;
    const auto step = [&](Vec2 mouse, bool button, bool key) {
        first.UpdateTouchSim(mouse, button, key, screen, frame);
        second.UpdateTouchSim(mouse, button, key, screen, frame);
    };

    step({100, 100}, true, false);
    EXPECT_EQ(first.Status, TouchStatus::Start);
    EXPECT_EQ(first.StartPosition, Vec2(100, 100));
    EXPECT_EQ(second.Status, TouchStatus::Invalid) << "one finger without the key";
    // A movement of 0.2 pixels doesn't count, and it isn't stored either: the next step measures
    // its (20, 0) from (100, 100), not from 100.2.
    step({100, 100.2f}, true, false);
    EXPECT_EQ(first.Status, TouchStatus::Stationary) << "under the move threshold";
    step({120, 100}, true, false);
    EXPECT_EQ(first.Status, TouchStatus::Moving);
    EXPECT_EQ(first.DeltaPosition, Vec2(20, 0));
    // The step that starts the press adds no time, so three steps make 0.1 seconds.
    EXPECT_NEAR(first.PressTime, 2 * frame, 1e-6f);
    const int taps = first.TapCount;
    step({120, 100}, false, false);
    EXPECT_EQ(first.Status, TouchStatus::End);
    EXPECT_EQ(first.TapCount, taps + 1) << "released within the tap window";
    step({120, 100}, false, false);
    EXPECT_EQ(first.Status, TouchStatus::Invalid);

    // A long press is no tap; with the key held the second finger mirrors the mouse through the centre.
    step({300, 200}, true, true);
    EXPECT_EQ(second.Status, TouchStatus::Start);
    // The screen size less the mouse position: (800 - 300, 600 - 200).
    EXPECT_EQ(second.Position, Vec2(500, 400));
    // Ten steps of 0.05 are half a second, too long for a tap, and the release then sets the count
    // back to zero.
    for (int i = 0; i < 10; ++i) step({300, 200}, true, true);
    step({300, 200}, false, true);
    EXPECT_EQ(first.TapCount, 0);
    EXPECT_EQ(second.Status, TouchStatus::End);
}

}  // namespace
}  // namespace Game
