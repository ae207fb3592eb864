/*
 * Drives simulated fingers and a mouse over canvas elements and checks which object hears of them,
 * in what order, and what the controls make of it. Recorder turns handler calls into short strings
 * that the tests compare as whole sequences, and Follower keeps hold of a pointer's record across
 * frames. Input is queued on `fingers` and takes effect as frames advance, so a test steps a frame
 * between a touch and what it expects of it. The screen is used at 1920 x 1080, where a canvas
 * unit is a pixel, so element sizes and finger positions can be compared directly.
 */
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace Harness {
namespace {

/// Writes down every pointer event it gets, with the finger's id.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public DragHandler {
public:
    std::vector<std::string> Events;

    // Empties the list as it returns it, so the next check sees only what came after this one.
    std::vector<std::string> Take() { return std::exchange(Events, {}); }

private:
    // The id is the engine's own, counted from 0, not the number a test passes to Touch: finger 7
    // can be noted as "down 0".
    void Note(std::string_view what, const PointerEvent& pointer) {
        Events.push_back(fmt::format("{} {}", what, pointer.PointerId()));
    }
    void OnPointerDown(PointerEvent& pointer) override { Note("down", pointer); }
    void OnPointerUp(PointerEvent& pointer) override { Note("up", pointer); }
    void OnPointerClick(PointerEvent& pointer) override { Note("click", pointer); }
    void OnBeginDrag(PointerEvent& pointer) override { Note("begin", pointer); }
    void OnDrag(PointerEvent& pointer) override {
        // A run of drags by one finger is noted once, since their number depends on how many
        // frames the movement takes.
        if (Events.empty() || Events.back() != fmt::format("drag {}", pointer.PointerId())) Note("drag", pointer);
    }
    void OnEndDrag(PointerEvent& pointer) override { Note("end", pointer); }
};

using testing::ElementsAre;
using testing::IsEmpty;

class Pointers : public CanvasTest {
protected:
    /// A slider across the lower left of the screen, 600 units long, with a fill and a handle.
    Slider& AddSlider() {
        Image& track = AddImage(root, "Volume", {0, 0}, {100, 100}, {600, 40});
        Slider& slider = track.GetObject().Add<Slider>();
        CanvasRect& fill = AddElement(track.GetObject(), "Fill", {0, 0}, {}, {0, 0});
        fill.Stretch();
        slider.FillRect = fill;
        CanvasRect& handle = AddElement(track.GetObject(), "Handle", {0, 0.5f}, {}, {40, 60});
        // Centres the handle on the value; with the anchor's pivot its left side would sit there
        // instead.
        handle.SetPivot({0.5f, 0.5f});
        handle.GetObject().Add<Image>();
        slider.HandleRect = handle;
        slider.SetValueWithoutNotify(0);
        return slider;
    }

    CanvasButton& AddButton(SceneObject& parent, Vec2 anchor, Vec2 position, Vec2 size = {160, 160}) {
        Image& face = AddImage(parent, "Button", anchor, position, size);
        CanvasButton& button = face.GetObject().Add<CanvasButton>();
        button.TargetGraphic = face;
        // Every button made here adds to the same count, so a test with several cannot tell from
        // it which was clicked.
        button.Clicked.Add([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Pointers, TwoFingersWorkTwoControlsAtOnceEachWithOnlyItsOwnEvents) {
    Slider& slider = AddSlider();
    std::vector<float> values;
    slider.ValueChanged.Add([&](float value) { values.push_back(value); });
    CanvasButton& fire = AddButton(root, {1, 0}, {-100, 100});
    Recorder& sliderEvents = slider.GetObject().Add<Recorder>();
    Recorder& fireEvents = fire.GetObject().Add<Recorder>();

    // The button spans 1660 to 1820 across and 100 to 260 up, so this is its centre.
    fingers.Touch(7, {1920 - 180, 180});  // Holds the button; the engine calls it finger 0.
    AdvanceFrames(1);
    fingers.Touch(3, {100 + 150, 120});  // Presses a quarter along the slider: finger 1.
    AdvanceFrames(1);
    EXPECT_NEAR(slider.Value(), 0.25f, 0.01f);
    // 450 of 600 units along is 0.75. The small rise to 125 stays on the track, which spans 100 to
    // 140, so the release still counts as a click.
    fingers.Drag(3, {100 + 450, 125}, 0.2);
    EXPECT_NEAR(slider.Value(), 0.75f, 0.01f);
    EXPECT_TRUE(fire.IsPressed());
    fingers.Release(3);
    AdvanceFrames(1);
    fingers.Release(7);
    AdvanceFrames(1);

    EXPECT_EQ(clicks, 1);
    // The click comes before the up. A finger that never moved brings no drag events, even while
    // another finger is dragging.
    EXPECT_THAT(fireEvents.Take(), ElementsAre("down 0", "click 0", "up 0"));
    EXPECT_THAT(sliderEvents.Take(), ElementsAre("down 1", "begin 1", "drag 1", "click 1", "up 1", "end 1"));
    // One value from the press and at least one from the drag; it also guards back() against an
    // empty list.
    ASSERT_GE(values.size(), 2u);
    EXPECT_NEAR(values.back(), 0.75f, 0.01f);
    // The handle follows the value: its centre is three quarters along the track.
    EXPECT_NEAR(slider.HandleRect->ScreenRect().Center().x, 100 + 450, 0.5f);
}

TEST_F(Pointers, DragAndUpGoToTheObjectThatTookTheDownToEveryEnabledHandler) {
    Image& pad = AddImage(root, "Pad", {0, 0}, {0, 0}, {400, 400});
    Image& elsewhere = AddImage(root, "Elsewhere", {1, 1}, {0, 0}, {400, 400});
    Recorder& first = pad.GetObject().Add<Recorder>();
    Recorder& second = pad.GetObject().Add<Recorder>();
    Recorder& off = pad.GetObject().Add<Recorder>();
    off.SetEnabled(false);
    Recorder& other = elsewhere.GetObject().Add<Recorder>();

    fingers.Touch(1, {200, 200});
    AdvanceFrames(1);
    // Elsewhere covers 1520 to 1920 across and 680 to 1080 up, so the finger lifts well inside it
    // and `other` would hear of it if events followed the position.
    fingers.Drag(1, {1800, 1000}, 0.3);  // Right across, ending over the other element.
    fingers.Release(1);
    AdvanceFrames(1);

    const auto expected = ElementsAre("down 0", "begin 0", "drag 0", "up 0", "end 0");  // No click away from it.
    EXPECT_THAT(first.Take(), expected);
    EXPECT_THAT(second.Take(), expected);
    EXPECT_THAT(off.Take(), IsEmpty());
    EXPECT_THAT(other.Take(), IsEmpty());
}

TEST_F(Pointers, ADragBeginsOnlyPastTheThresholdAndASmallWobbleStillClicks) {
    Image& pad = AddImage(root, "Pad", {0.5f, 0.5f}, {}, {400, 400});
    Recorder& events = pad.GetObject().Add<Recorder>();
    // Read from the system, so the distances below keep their meaning if the setting changes.
    const float threshold = World::Get<PointerSystem>().DragThreshold;

    fingers.Touch(1, {960, 540});
    AdvanceFrames(1);
    fingers.Drag(1, {960 + threshold * 0.6f, 540}, 0.1);
    fingers.Release(1);
    AdvanceFrames(1);
    EXPECT_THAT(events.Take(), ElementsAre("down 0", "click 0", "up 0"));

    fingers.Touch(1, {960, 540});
    AdvanceFrames(1);
    fingers.Drag(1, {960, 540 + threshold * 0.6f}, 0.1);
    // Looks without taking, so that "down 0" is still there for the full sequence below.
    EXPECT_THAT(events.Events, ElementsAre("down 0"));
    // This step alone is 0.9 of the threshold. The drag begins because the distance is counted
    // from where the finger landed, 1.5 thresholds away, and not from its last place.
    fingers.Drag(1, {960, 540 + threshold * 1.5f}, 0.1);
    fingers.Release(1);
    AdvanceFrames(1);
    // Dragging on the object that took the down does not cost the click.
    EXPECT_THAT(events.Take(), ElementsAre("down 0", "begin 0", "drag 0", "click 0", "up 0", "end 0"));
}

TEST_F(Pointers, AFingerThatLandsAndMovesOnBetweenTwoFramesIsPressedWhereItLandedAndDragsAtOnce) {
    Image& pad = AddImage(root, "Pad", {0.5f, 0.5f}, {}, {400, 400});
    Recorder& events = pad.GetObject().Add<Recorder>();
    const float threshold = World::Get<PointerSystem>().DragThreshold;

    fingers.Touch(1, {960, 540});
    // No frame runs between landing and moving, so the system meets both at once and must still
    // report the press at the landing point.
    fingers.MoveTo(1, {960 + threshold * 3, 540});
    AdvanceFrames(1);
    EXPECT_THAT(events.Take(), ElementsAre("down 0", "begin 0", "drag 0"));
    const Ref<PointerEvent> pointer = World::Get<PointerSystem>().Pointer(0);
    // Stops the test here if the record is gone, as the next lines read through it.
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->PressPosition(), Vec2(960, 540));
    EXPECT_EQ(pointer->Position(), Vec2(960 + threshold * 3, 540));
    fingers.Release(1);
    AdvanceFrames(1);
}

TEST_F(Pointers, ThePointerLandsOnTheTopmostElementThatTakesPointers) {
    Image& back = AddImage(root, "Back", {0.5f, 0.5f}, {}, {600, 600});
    Image& front = AddImage(root, "Front", {0.5f, 0.5f}, {}, {200, 200});
    SceneObject& frame = AddElement(root, "Frame", {0.5f, 0.5f}, {}, {100, 100}).GetObject();
    frame.Add<RectMask>();
    Image& clipped = AddImage(frame, "Clipped", {0.5f, 0.5f}, {}, {500, 500});  // Spills far out of its mask.
    clipped.AcceptsPointers = false;
    CanvasSystem& canvases = World::Get<CanvasSystem>();

    // Clipped lies over Front here but does not accept pointers yet, so it is passed by.
    EXPECT_EQ(canvases.ElementAt({960, 540}), Ref<Graphic>(front));  // Later siblings lie over earlier ones.
    EXPECT_EQ(canvases.ElementAt({960 + 250, 540}), Ref<Graphic>(back));
    clipped.AcceptsPointers = true;
    EXPECT_EQ(canvases.ElementAt({960, 540}), Ref<Graphic>(clipped));
    // x = 1040 is inside Clipped (710 to 1210) and Front (860 to 1060), but past the mask, which
    // ends at 1010.
    EXPECT_EQ(canvases.ElementAt({960 + 80, 540}), Ref<Graphic>(front));  // Outside the mask it cannot be hit.
    CanvasGroup& passing = frame.Add<CanvasGroup>();
    // Set on the frame, yet it lets pointers through the frame's child too, although Clipped
    // itself still accepts them.
    passing.BlocksPointers = false;
    EXPECT_EQ(canvases.ElementAt({960, 540}), Ref<Graphic>(front));
    front.GetObject().SetActive(false);
    EXPECT_EQ(canvases.ElementAt({960, 540}), Ref<Graphic>(back));
    EXPECT_FALSE(canvases.ElementAt({10, 10}));

    // A canvas sorted above takes the pointer even where an older one has an element.
    SceneObject& popup = SceneObject::Create("Popup");
    popup.Add<CanvasRect>();
    popup.Add<Canvas>().SortOrder = 5;
    Image& dialog = AddImage(popup, "Dialog", {0.5f, 0.5f}, {}, {50, 50});
    EXPECT_EQ(canvases.ElementAt({960, 540}), Ref<Graphic>(dialog));
}

TEST_F(Pointers, ADisabledButtonLetsGoSoTheFingerThatHeldItNeverClicks) {
    CanvasButton& button = AddButton(root, {0.5f, 0.5f}, {});
    SceneObject& panel = button.GetObject();
    // Presses the button, runs `meanwhile` with the finger still down, and expects the press to be
    // gone a frame later. The finger then lifts over the button, where a kept press would have
    // clicked.
    const auto pressAndRelease = [&](const std::function<void()>& meanwhile) {
        fingers.Touch(1, {960, 540});
        AdvanceFrames(1);
        EXPECT_TRUE(button.IsPressed());
        meanwhile();
        AdvanceFrames(1);
        EXPECT_FALSE(button.IsPressed());
        fingers.Release(1);
        AdvanceFrames(1);
    };
    // Off and on again before the next frame: by then the button looks as it did, so the press has
    // to be dropped at the moment of switching off. Checking the state once a frame would miss it.
    pressAndRelease([&] {
        button.SetInteractable(false);
        button.SetInteractable(true);
    });
    pressAndRelease([&] {
        button.SetEnabled(false);
        button.SetEnabled(true);
    });
    CanvasGroup& group = panel.Add<CanvasGroup>();
    // The group stays off after this, which the checks of IsInteractable and the disabled tint
    // below rely on.
    pressAndRelease([&] { group.Interactable = false; });
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button.IsInteractable());
    EXPECT_EQ(button.TargetGraphic->StateTint(), button.DisabledTint);

    group.Interactable = true;
    // Shows that the lost presses left nothing behind: the next tap clicks once and the tint is
    // back to normal.
    fingers.Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.TargetGraphic->StateTint(), button.NormalTint);
}

/// Keeps the record of the finger that pressed it and reads it each frame, as a look pad does.
class Follower : public Component, public PointerDownHandler {
public:
    // Set on the press and never cleared here; it turns empty by itself once the finger has
    // lifted, so it has to be tested before each use.
    Ref<PointerEvent> Held;
    std::vector<Vec2> Seen;

private:
    void OnPointerDown(PointerEvent& pointer) override { Held = pointer; }
    void OnFrame() override {
        if (Held) Seen.push_back(Held->Position());
    }
};

TEST_F(Pointers, TheRecordOfAFingerStaysCurrentUntilItLiftsAndTheMouseIsAFingerToo) {
    Image& pad = AddImage(root, "Pad", {0, 0}, {}, {800, 800});
    Follower& follower = pad.GetObject().Add<Follower>();
    fingers.Touch(4, {100, 100});
    AdvanceFrames(1);
    ASSERT_TRUE(follower.Held);
    EXPECT_EQ(follower.Held->PressPosition(), Vec2(100, 100));
    fingers.Drag(4, {300, 200}, 0.1);
    EXPECT_EQ(follower.Held->Position(), Vec2(300, 200));
    EXPECT_THAT(follower.Held->Delta(), testing::Ne(Vec2(0)));
    EXPECT_TRUE(follower.Held->IsDragging() == false);  // Nothing on the pad takes drags.
    fingers.Release(4);
    AdvanceFrames(1);
    EXPECT_FALSE(follower.Held);
    // The last place seen is where the drag ended; nothing was added after the record went.
    EXPECT_EQ(follower.Seen.back(), Vec2(300, 200));

    CanvasButton& button = AddButton(root, {1, 1}, {-100, -100});
    (void)button;
    // The middle of the button, which spans 1660 to 1820 across and 820 to 980 up, away from the
    // pad that ends at 800.
    fingers.MoveMouse({1920 - 180, 1080 - 180});
    fingers.PressMouse();
    AdvanceFrames(1);
    fingers.ReleaseMouse();
    AdvanceFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Harness
