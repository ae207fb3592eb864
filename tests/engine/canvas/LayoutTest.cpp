#include "engine/canvas/LayoutGroup.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace Harness {
namespace {

testing::Matcher<Vec2> Near2(Vec2 expected, float tolerance = 0.01f) {
    return testing::AllOf(testing::Field(&Vec2::x, testing::FloatNear(expected.x, tolerance)),
                          testing::Field(&Vec2::y, testing::FloatNear(expected.y, tolerance)));
}

using Layout = CanvasTest;

TEST_F(Layout, AnchoredElementsKeepTheirCornersFromFourThirdsToTwentyOneNinths) {
    // Thumb-sized buttons 40 units in from each corner, and one at the centre.
    struct Pinned {
        Vec2 Anchor;
        CanvasRect* Rect;
    };
    std::vector<Pinned> pinned;
    for (Vec2 anchor : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0.5f)}) {
        const Vec2 inward = (Vec2(0.5f) - anchor) * 80.0f;
        pinned.push_back({anchor, &AddElement(root, "Button", anchor, inward, {120, 120})});
    }
    struct Screen {
        int Width, Height;
    };
    for (const Screen screen : {Screen{1440, 1080}, Screen{1920, 1080}, Screen{2520, 1080}, Screen{1024, 768}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.Width, screen.Height));
        SetScreen(screen.Width, screen.Height);
        const float scale = float(screen.Height) / 1080;  // The canvas follows the height.
        EXPECT_FLOAT_EQ(canvas.Scale(), scale);
        const Vec2 pixels(float(screen.Width), float(screen.Height));
        for (const Pinned& each : pinned) {
            // The button's own corner nearest the anchored one sits 40 units (scaled to pixels) from the screen's.
            const Rect box = each.Rect->ScreenRect();
            const Vec2 corner = box.Min + box.Size() * each.Anchor;
            const Vec2 expected = pixels * each.Anchor + (Vec2(0.5f) - each.Anchor) * 80.0f * scale;
            EXPECT_THAT(corner, Near2(each.Anchor.x == 0.5f ? pixels / 2.0f : expected, 0.02f));
            EXPECT_THAT(box.Size(), Near2(Vec2(120 * scale), 0.02f));
        }
    }
}

TEST_F(Layout, ScreenMatchesFollowTheWidthTheHeightOrKeepTheWholeReference) {
    struct Case {
        ScreenMatch Match;
        float Weight;
        Vec2 Screen;
        float Scale;
    };
    const Case cases[] = {
        {ScreenMatch::WidthOrHeight, 0, {960, 1080}, 0.5f},         // Half the width.
        {ScreenMatch::WidthOrHeight, 1, {960, 1080}, 1},            // The same height.
        {ScreenMatch::WidthOrHeight, 0.5f, {960, 1080}, 0.70711f},  // Halfway in proportion.
        {ScreenMatch::Expand, 0, {1440, 1080}, 0.75f},              // 4:3 keeps all of 16:9 on screen.
        {ScreenMatch::Expand, 0, {2520, 1080}, 1},
        {ScreenMatch::Shrink, 0, {2520, 1080}, 1.3125f},
    };
    for (const Case& c : cases) {
        canvas.Match = c.Match;
        canvas.MatchWidthOrHeight = c.Weight;
        EXPECT_NEAR(canvas.ScaleFor(c.Screen), c.Scale, 1e-4f) << static_cast<int>(c.Match) << " " << c.Weight;
    }
    canvas.Scaling = CanvasScaling::ConstantPixelSize;
    canvas.ScaleFactor = 2;
    SetScreen(1280, 720);
    EXPECT_EQ(canvas.Scale(), 2);
    EXPECT_THAT(canvas.Size(), Near2({640, 360}));
}

TEST_F(Layout, WorldPositionsArePixelsAndLocalPositionsAreCanvasUnits) {
    SetScreen(960, 540);  // Half size: a canvas unit is half a pixel.
    CanvasRect& panel = AddElement(root, "Panel", {0, 0}, {100, 200}, {400, 300});
    CanvasRect& badge = AddElement(panel.GetObject(), "Badge", {1, 1}, {-10, -10}, {50, 50});
    // The panel's pivot is its bottom left corner, 100 and 200 units from the screen's.
    EXPECT_THAT(Vec2(panel.GetTransform().Position()), Near2({50, 100}));
    EXPECT_THAT(Vec2(badge.GetTransform().LocalPosition()), Near2({390, 290}));
    EXPECT_THAT(Vec2(badge.GetTransform().Position()), Near2({50 + 195, 100 + 145}));

    // Moving the transform in pixels moves the anchored position in units.
    badge.GetTransform().SetPosition({50 + 100, 100 + 50, 0});
    EXPECT_THAT(badge.AnchoredPosition(), Near2({200 - 400, 100 - 300}));

    // A point of the screen in local units about the pivot, and back.
    EXPECT_THAT(panel.ScreenToLocal({150, 200}), Near2({200, 200}));
    EXPECT_TRUE(panel.ContainsScreenPoint({51, 101}));
    EXPECT_FALSE(panel.ContainsScreenPoint({49, 101}));
}

TEST_F(Layout, StretchedElementsFollowTheirParentsAtOnce) {
    CanvasRect& window = AddElement(root, "Window", {0.5f, 0.5f}, {}, {800, 600});
    CanvasRect& title = window.GetObject().AddChild("Title").Add<CanvasRect>();
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({-20, 80});  // 10 in from each side, 80 tall, along the top.
    title.SetAnchoredPosition({0, -10});
    CanvasRect& body = window.GetObject().AddChild("Body").Add<CanvasRect>();
    body.Stretch({10, 10}, {10, 100});

    EXPECT_THAT(title.Size(), Near2({780, 80}));
    EXPECT_THAT(body.Size(), Near2({780, 490}));
    window.SetSize({1000, 700});
    EXPECT_THAT(title.Size(), Near2({980, 80}));
    EXPECT_THAT(body.Size(), Near2({980, 590}));
    const Rect bodyBox = body.ScreenRect(), windowBox = window.ScreenRect();
    EXPECT_THAT(bodyBox.Min - windowBox.Min, Near2({10, 10}));
    EXPECT_THAT(windowBox.Max - bodyBox.Max, Near2({10, 100}));
    EXPECT_THAT(title.ScreenRect().Max, Near2(windowBox.Max - Vec2(10, 10)));

    // Moving the pivot keeps the anchored position, so the window moves and its children with it.
    window.SetPivot({0, 0});
    EXPECT_THAT(window.ScreenRect().Min, Near2({960, 540}));
    EXPECT_THAT(body.ScreenRect().Min, Near2({970, 550}));
}

TEST_F(Layout, ReparentingKeepsTheScreenPlaceAndTemplatesLayOutWhereTheyAreCopied) {
    CanvasRect& left = AddElement(root, "Left", {0, 0.5f}, {300, 0}, {400, 400});
    CanvasRect& right = AddElement(root, "Right", {1, 0.5f}, {-300, 0}, {400, 400});
    CanvasRect& card = AddElement(left.GetObject(), "Card", {0.5f, 0.5f}, {0, 0}, {100, 100});
    const Vec2 before = card.ScreenRect().Min;
    card.GetTransform().SetParent(right.GetTransform());
    EXPECT_THAT(card.ScreenRect().Min, Near2(before));
    EXPECT_THAT(card.AnchoredPosition(), Near2({500 - 1420, 0}));  // From the centre of Left to that of Right.

    // A line of a feed, made in a template and copied under a panel, takes its place in that panel.
    SceneObject& line = Template("Line", [](SceneObject& made) {
        CanvasRect& rect = made.Add<CanvasRect>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({0, 40});
        rect.SetAnchoredPosition({0, -20});
    });
    CanvasRect& copy = *Instantiate(line, {.Parent = right.GetTransform()}).Find<CanvasRect>();
    EXPECT_THAT(copy.Size(), Near2({400, 40}));
    EXPECT_THAT(copy.ScreenRect().Max, Near2({1920 - 300, 540 + 200 - 20}));
}

TEST_F(Layout, VerticalListsStackDownFromTheTopAndCanFitTheirContent) {
    CanvasRect& list = AddElement(root, "List", {0, 1}, {}, {300, 100});
    auto& layout = list.GetObject().Add<VerticalLayout>();
    layout.Padding = {5, 5, 5, 5};
    layout.Spacing = 10;
    layout.StretchAcross = true;
    layout.FitToChildren = true;
    std::vector<CanvasRect*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(&AddElement(list.GetObject(), "Row", {0.5f, 0.5f}, {}, {50, 40}));
    AddElement(list.GetObject(), "Hidden", {0.5f, 0.5f}, {}, {50, 40}).GetObject().SetActive(false);
    layout.Arrange();

    EXPECT_THAT(list.Size(), Near2({300, 5 + 3 * 40 + 2 * 10 + 5}));
    const Rect top = list.ScreenRect();
    for (int i = 0; i < 3; ++i) {
        const Rect row = rows[i]->ScreenRect();
        EXPECT_THAT(row.Max, Near2({top.Max.x - 5, top.Max.y - 5 - 50.0f * float(i)})) << i;
        EXPECT_THAT(row.Size(), Near2({290, 40}));
    }
}

TEST_F(Layout, RowsShareTheirRoomAndGridsFillRowsFromTheTopLeft) {
    CanvasRect& bar = AddElement(root, "Bar", {0, 0}, {}, {620, 100});
    auto& row = bar.GetObject().Add<HorizontalLayout>();
    row.Spacing = 10;
    row.ShareAlong = true;
    row.ChildAlignment = TextAlign::MiddleLeft;
    std::vector<CanvasRect*> slots;
    for (int i = 0; i < 3; ++i) slots.push_back(&AddElement(bar.GetObject(), "Slot", {0, 0}, {}, {10, 60}));
    AdvanceFrames(1);  // The canvas arranges its groups before it draws.
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(slots[i]->ScreenRect().Min, Near2({210.0f * float(i), 20})) << i;
        EXPECT_THAT(slots[i]->Size(), Near2({200, 60}));
    }

    CanvasRect& shelf = AddElement(root, "Shelf", {0, 1}, {}, {350, 400});
    auto& grid = shelf.GetObject().Add<GridLayout>();
    grid.CellSize = {100, 80};
    grid.Spacing = {20, 10};
    std::vector<CanvasRect*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&AddElement(shelf.GetObject(), "Cell", {0.5f, 0.5f}, {}, {1, 1}));
    grid.Arrange();
    const Vec2 corner(0, 1080);
    EXPECT_THAT(cells[0]->ScreenRect().Min, Near2(corner + Vec2(0, -80)));
    EXPECT_THAT(cells[2]->ScreenRect().Min, Near2(corner + Vec2(240, -80)));  // Three cells fit across.
    EXPECT_THAT(cells[3]->ScreenRect().Min, Near2(corner + Vec2(0, -170)));
    EXPECT_THAT(cells[4]->Size(), Near2({100, 80}));
}

}  // namespace
}  // namespace Harness
