#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace Harness {
namespace {

using Controls = CanvasTest;

TEST_F(Controls, ASliderNotifiesOnEveryRealChangeFromCodeButNotOnRepeatsOrSilentWrites) {
    Slider& slider = AddImage(root, "Slider", {0.5f, 0.5f}, {}, {400, 40}).GetObject().Add<Slider>();
    std::vector<float> heard;
    slider.ValueChanged.Add([&](float value) { heard.push_back(value); });
    slider.SetMaxValue(10);
    slider.SetValue(4);
    slider.SetValue(4);   // No change.
    slider.SetValue(12);  // Clamped to 10.
    slider.SetValue(11);  // Clamped to 10 again: no change.
    slider.SetValueWithoutNotify(2);
    slider.SetValue(2);     // Already there.
    slider.SetMaxValue(1);  // The value is clamped by the new end, which is a change.
    slider.SetWholeNumbers(true);
    slider.SetMaxValue(5);
    slider.SetValue(2.6f);  // Rounds to 3.
    slider.SetValue(3.2f);  // Rounds to 3 again.
    EXPECT_THAT(heard, testing::ElementsAre(4, 10, 1, 3));
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.6f);
}

TEST_F(Controls, ASliderRefusesAValueThatIsNotANumber) {
    Image& track = AddImage(root, "Slider", {0.5f, 0.5f}, {}, {400, 40});
    Slider& slider = track.GetObject().Add<Slider>();
    CanvasRect& fill = AddElement(track.GetObject(), "Fill", {0, 0}, {}, {0, 0});
    slider.FillRect = fill;
    slider.SetValue(0.5f);
    int heard = 0;
    slider.ValueChanged.Add([&](float) { ++heard; });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    slider.SetValue(nan);
    slider.SetValue(nan);
    slider.SetNormalizedValue(nan);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(fill.AnchorMax().x, 0.5f);  // The fill keeps its share rather than losing its place.
}

TEST_F(Controls, AToggleNotifiesOnRealChangesAndATapFlipsIt) {
    Image& box = AddImage(root, "Toggle", {0.5f, 0.5f}, {}, {100, 100});
    Toggle& toggle = box.GetObject().Add<Toggle>();
    Image& mark = AddImage(box.GetObject(), "Mark", {0.5f, 0.5f}, {}, {60, 60});
    toggle.Checkmark = mark;
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> heard;
    toggle.ValueChanged.Add([&](bool on) { heard.push_back(on); });

    toggle.SetIsOn(false);  // Already off.
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    EXPECT_TRUE(mark.IsEnabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.IsEnabled());
    fingers.Tap({960, 540});
    toggle.SetInteractable(false);
    fingers.Tap({960, 540});  // Not usable: no change.
    EXPECT_THAT(heard, testing::ElementsAre(true, true));
    EXPECT_TRUE(toggle.IsOn());
}

// Two buttons that share a key and show one at a time, as getting in and getting out do: a tap of the key, however
// short, works the one shown once, and the one it brings up waits for the next tap.
TEST_F(Controls, AKeyTapWorksTheButtonShownExactlyOnceHoweverShortItIs) {
    Image& inFace = AddImage(root, "GetIn", {0.5f, 0.5f}, {}, {100, 100});
    Image& outFace = AddImage(root, "GetOut", {0.5f, 0.5f}, {}, {100, 100});
    CanvasButton& in = inFace.GetObject().Add<CanvasButton>();
    CanvasButton& out = outFace.GetObject().Add<CanvasButton>();
    in.Shortcut = out.Shortcut = Key::Return;
    std::vector<std::string> heard;
    in.Clicked.Add([&] {
        heard.emplace_back("in");
        in.GetObject().SetActive(false);
        out.GetObject().SetActive(true);
    });
    out.Clicked.Add([&] {
        heard.emplace_back("out");
        out.GetObject().SetActive(false);
        in.GetObject().SetActive(true);
    });
    out.GetObject().SetActive(false);
    AdvanceFrames(1);

    fingers.PressKey(Key::Return);
    fingers.ReleaseKey(Key::Return);  // within one frame
    AdvanceFrames(3);
    EXPECT_THAT(heard, testing::ElementsAre("in"));
    fingers.PressKey(Key::Return);  // held over several frames
    AdvanceFrames(4);
    fingers.ReleaseKey(Key::Return);
    AdvanceFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("in", "out"));
}

class ScrollList : public CanvasTest {
protected:
    ScrollList() {
        CanvasRect& viewport = AddElement(root, "Shop", {0.5f, 0.5f}, {}, {400, 300});
        viewport.GetObject().Add<Image>().SetColor(Colors::Grey);
        viewport.GetObject().Add<RectMask>();
        view = &viewport.GetObject().Add<ScrollView>();
        view->Horizontal = false;
        CanvasRect& content = AddElement(viewport.GetObject(), "Items", {0, 1}, {}, {400, 0});
        content.SetAnchors({0, 1}, {1, 1});
        content.SetSizeDelta({0, 0});
        auto& list = content.GetObject().Add<VerticalLayout>();
        list.StretchAcross = true;
        list.FitToChildren = true;
        for (int i = 0; i < 10; ++i) {
            Image& face = AddImage(content.GetObject(), "Item", {0.5f, 0.5f}, {}, {100, 100});
            CanvasButton& item = face.GetObject().Add<CanvasButton>();
            item.Clicked.Add([this, i] { tapped.push_back(i); });
        }
        view->Content = content;
        AdvanceFrames(1);
    }

    ScrollView* view = nullptr;
    std::vector<int> tapped;
};

TEST_F(ScrollList, ADragScrollsTheListAndTakesTheTapFromTheItemUnderTheFinger) {
    EXPECT_EQ(view->NormalizedPosition().y, 1);  // At the top.
    const Vec2 start(960, 540 + 100);            // On the first item.
    fingers.Tap(start);
    EXPECT_THAT(tapped, testing::ElementsAre(0));

    fingers.Touch(1, start);
    AdvanceFrames(1);
    fingers.Drag(1, start + Vec2(0, 350), 0.5);  // Slowly up by 350 units.
    fingers.Release(1);
    AdvanceFrames(1);
    EXPECT_THAT(tapped, testing::ElementsAre(0));  // The drag cost the item its click.
    const float travel = 1000 - 300;
    EXPECT_NEAR(view->NormalizedPosition().y, 1 - 350 / travel, 0.03f);

    // A flick glides on, in real time while paused, and stops at the end without leaving a gap.
    Time::SetScale(0);
    fingers.Touch(1, start);
    AdvanceFrames(1);
    fingers.Drag(1, start + Vec2(0, 300), 0.05);
    fingers.Release(1);
    AdvanceFrames(1);
    const float released = view->NormalizedPosition().y;
    AdvanceSeconds(0.3);
    EXPECT_LT(view->NormalizedPosition().y, released);
    AdvanceSeconds(3);
    EXPECT_EQ(view->NormalizedPosition().y, 0);
    EXPECT_EQ(view->Velocity(), Vec2(0));

    view->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(view->Content->AnchoredPosition().y, travel / 2, 0.01f);
}

class PagedStrip : public CanvasTest {
protected:
    PagedStrip() {
        CanvasRect& viewport = AddElement(root, "Categories", {0.5f, 0.5f}, {}, {400, 200});
        viewport.GetObject().Add<Image>();
        strip = &viewport.GetObject().Add<ScrollView>();
        strip->Vertical = false;
        strip->Pages = 4;
        CanvasRect& content = AddElement(viewport.GetObject(), "Pages", {0, 0.5f}, {}, {1600, 200});
        strip->Content = content;
        strip->PageChanged.Add([this](int page) { pages.push_back(page); });
        AdvanceFrames(1);
    }

    void Swipe(float pixels, double seconds) {
        fingers.Touch(1, {960, 540});
        AdvanceFrames(1);
        fingers.Drag(1, {960 + pixels, 540}, seconds);
        fingers.Release(1);
        AdvanceSeconds(1);
    }

    ScrollView* strip = nullptr;
    std::vector<int> pages;
};

TEST_F(PagedStrip, DragsSettleOnTheNearestPageAndFlicksTurnOne) {
    Swipe(-150, 1);  // Slowly, less than half a page to the left: back to the first.
    EXPECT_EQ(strip->CurrentPage(), 0);
    EXPECT_EQ(strip->NormalizedPosition().x, 0);
    Swipe(-250, 1);  // Slowly past half a page.
    EXPECT_EQ(strip->CurrentPage(), 1);
    Swipe(-80, 0.05);  // A short flick.
    EXPECT_EQ(strip->CurrentPage(), 2);
    EXPECT_NEAR(strip->NormalizedPosition().x, 2 / 3.0f, 1e-4f);
    Swipe(120, 0.05);
    EXPECT_EQ(strip->CurrentPage(), 1);

    Time::SetScale(0);  // The shop opens over a paused game and goes back to its first page.
    strip->GoToPage(0);
    AdvanceSeconds(1);
    EXPECT_EQ(strip->NormalizedPosition().x, 0);
    EXPECT_THAT(pages, testing::ElementsAre(1, 2, 1, 0));
}
}  // namespace
}  // namespace Harness
