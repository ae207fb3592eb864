/*
 * Tests of the code that builds full-screen panels, and of the check that finds layout faults in
 * them. The fixture builds one panel with three columns on a 1024 by 768 screen, and a frame is
 * advanced after building so that rectangles are final before they are measured. Measurements come
 * in screen pixels and are divided by the canvas scale, so that they can be compared with the
 * sizes the panels are described in. The last test breaks a layout on purpose to prove that the
 * check reports it.
 */
#include <gmock/gmock.h>

#include "content/ui/FullScreenPanel.h"
#include "content/ui/Widgets.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/PanelFit.h"

namespace Game {
namespace {

using namespace Content::Interface;
using testing::HasSubstr;
using testing::IsEmpty;

/// A panel of a fixed column on each side of a flexible one, on a 4:3 screen, the narrowest there is.
class FullScreenPanels : public Harness::WorldTest {
protected:
    // A width of 0 marks the column that takes whatever the fixed ones leave.
    static constexpr Panels::Column Columns[] = {{"Left", 300}, {"Middle", 0}, {"Right", 400}};

    FullScreenPanels() {
        World::Get<RenderSystem>().AssumeScreenSize({1024, 768});
        SceneObject& root = SceneObject::Create("Canvas");
        root.Add<CanvasRect>();
        Canvas& canvas = root.Add<Canvas>();
        canvas.ReferenceResolution = {1920, 1080};
        // Scaling by height alone means a narrower screen loses canvas width and keeps its 1080
        // units of height.
        canvas.MatchWidthOrHeight = 1;
        frame = Panels::BuildPanel(root, {"Panel", "Title", Columns});
        AdvanceFrames(1);
    }

    /// Canvas units from the screen's left edge.
    static float LeftOf(const SceneObject& column) { return CanvasRect::Of(column)->ScreenRect().Min.x / Scale; }
    static float RightOf(const SceneObject& column) { return CanvasRect::Of(column)->ScreenRect().Max.x / Scale; }

    static constexpr float Scale = 768.0f / 1080;  ///< Pixels to a canvas unit.
    // 1024 / (768 / 1080) = 1440 units, against 1920 at the reference resolution. The flexible
    // column has to absorb the missing 480.
    static constexpr float Width = 1024 / Scale;   ///< The screen in canvas units.
    Panels::PanelFrame frame;
};

TEST_F(FullScreenPanels, FixedColumnsKeepTheirWidthAtTheirEdgeAndTheFlexibleOneTakesTheRest) {
    constexpr float margin = Skin::Size::Margin, gap = Panels::Size::Gap;
    const SceneObject& left = frame.ColumnNamed("Left");
    const SceneObject& middle = frame.ColumnNamed("Middle");
    const SceneObject& right = frame.ColumnNamed("Right");
    EXPECT_NEAR(LeftOf(left), margin, 1);
    EXPECT_NEAR(RightOf(left), margin + 300, 1);
    EXPECT_NEAR(LeftOf(middle), margin + 300 + gap, 1);
    // Worked from the right edge: 1440 less the margin, the right column's 400 and one gap. With
    // the left column's 300 taken off too, the middle keeps 740 units less two margins and two
    // gaps.
    EXPECT_NEAR(RightOf(middle), Width - margin - 400 - gap, 1);
    EXPECT_NEAR(RightOf(right), Width - margin, 1);
    EXPECT_THAT(Harness::LayoutFaults(*frame.Root), IsEmpty());
}

TEST_F(FullScreenPanels, RowsStackDownAColumnAcrossItsWidth) {
    constexpr Panels::Row rows[] = {{"Name", Panels::RowKind::Heading, "Pistol"},
                                    {"Buy", Panels::RowKind::Button, "Buy"}};
    const auto made = Panels::StackRows(frame.ColumnNamed("Right"), rows);
    AdvanceFrames(1);
    EXPECT_EQ(Panels::RowLabel(*made[0]).Text(), "Pistol");
    const Rect name = CanvasRect::Of(*made[0])->ScreenRect(), buy = CanvasRect::Of(*made[1])->ScreenRect();
    // Screen y grows upwards, so the upper row's lowest edge must lie above the lower row's
    // highest one.
    EXPECT_GT(name.Min.y, buy.Max.y) << "the first row is on top";
    EXPECT_NEAR((buy.Max.x - buy.Min.x) / Scale, 400 - 2 * Panels::Size::Padding, 1);
}

TEST_F(FullScreenPanels, TheCheckFindsCutTextOverlappingControlsAndControlsOffTheScreen) {
    SceneObject& middle = frame.ColumnNamed("Middle");
    // One fault of each kind. The caption cannot fit its 120 by 40 box. The two buttons are 200
    // wide with centres 100 apart, so they share a strip 100 wide. The round button is anchored at
    // the right edge and moved 40 units further out.
    Widgets::Text(middle, "Long", "A caption far too long for its little box", {0, 1}, {20, -20}, {120, 40});
    Widgets::TextButton(middle, "First", "One", {0.5f, 0.5f}, {0, 0}, {200, 100});
    Widgets::TextButton(middle, "Second", "Two", {0.5f, 0.5f}, {100, 0}, {200, 100});
    Widgets::RoundButton(*frame.Root, "Away", 0xe5cd, {1, 0.5f}, {40, 0});
    AdvanceFrames(1);
    const std::vector<std::string> faults = Harness::LayoutFaults(*frame.Root);
    EXPECT_THAT(faults, testing::Contains(HasSubstr("text cut off: Canvas/Panel/Body/Middle/Long/Text")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("controls overlap: Canvas/Panel/Body/Middle/First")));
    EXPECT_THAT(faults, testing::Contains(HasSubstr("off the screen: Canvas/Panel/Away")));

    // Under a dialog's veil the buttons are out of reach, so they no longer count.
    Panels::BuildDialog(*FindObject("Canvas"), "Dialog", {600, 400});
    AdvanceFrames(1);
    // The check starts from the canvas here because the dialog is built under it, beside the
    // panel; starting at the panel's root would leave the veil out. Just the overlap is asserted,
    // since the other faults were not repaired.
    EXPECT_THAT(Harness::LayoutFaults(*FindObject("Canvas")), testing::Not(testing::Contains(HasSubstr("overlap"))));
}

}  // namespace
}  // namespace Game
