#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectMask.h"
#include "engine/render/Font.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace Harness {
namespace {

/// The pieces drawn in the latest frame, as rectangles around each batch's vertices.
struct DrawnBatch {
    Rect Bounds;
    Rect Clip;
    float Alpha;
    int Vertices;
};

std::vector<DrawnBatch> DrawnBatches() {
    std::vector<DrawnBatch> batches;
    const Overlay& overlay = World::Get<RenderSystem>().Overlay();
    for (const Overlay::Batch& batch : overlay.Batches()) {
        DrawnBatch drawn{{Vec2(Infinity), Vec2(-Infinity)}, batch.Clip, batch.Alpha, 0};
        for (std::uint32_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; ++i) {
            const Vec2 at = overlay.Vertices()[overlay.Indices()[i]].Position;
            drawn.Bounds.Min = glm::min(drawn.Bounds.Min, at);
            drawn.Bounds.Max = glm::max(drawn.Bounds.Max, at);
        }
        drawn.Vertices = static_cast<int>(batch.IndexCount);
        batches.push_back(drawn);
    }
    return batches;
}

/// A white texture of this size, for sprites whose pixels do not matter.
std::shared_ptr<Sprite> BlankSprite(int width, int height, Insets border) {
    return Sprite::Of(Texture::FromPixels(width, height, std::vector<std::uint8_t>(width * height * 4, 255)), border);
}

MATCHER_P(IsRect, expected, "") {
    return Distance(arg.Min, expected.Min) < 0.01f && Distance(arg.Max, expected.Max) < 0.01f;
}

using Drawing = CanvasTest;

TEST_F(Drawing, GroupsMultiplyTheirAlphasAndMasksClipWhatLiesBelowThem) {
    SceneObject& panel = AddImage(root, "Panel", {0.5f, 0.5f}, {}, {800, 600}).GetObject();
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    panel.Add<RectMask>();
    SceneObject& inner = AddImage(panel, "Inner", {0.5f, 0.5f}, {}, {400, 400}).GetObject();
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    inner.Add<RectMask>();
    AddImage(inner, "Spill", {0.5f, 0.5f}, {300, 0}, {400, 100});  // Reaches past both masks on the right.
    SceneObject& hidden = AddImage(root, "Hidden", {0, 0}, {}, {100, 100}).GetObject();
    hidden.Add<CanvasGroup>().SetAlpha(0);
    AddImage(hidden, "UnderHidden", {0, 0}, {}, {10, 10});
    AdvanceFrames(1);

    const auto batches = DrawnBatches();
    ASSERT_EQ(batches.size(), 3u);  // Nothing at all of the invisible group.
    EXPECT_EQ(batches[0].Alpha, 0.5f);
    EXPECT_EQ(batches[0].Clip, Overlay::Unclipped);  // A mask does not clip its own picture...
    EXPECT_EQ(batches[1].Alpha, 0.25f);
    EXPECT_EQ(batches[1].Clip, (Rect{{560, 240}, {1360, 840}}));  // ...only what lies below it.
    EXPECT_EQ(batches[2].Clip, (Rect{{760, 340}, {1160, 740}}));  // Both masks.
    EXPECT_EQ(batches[2].Bounds, (Rect{{1060, 490}, {1460, 590}}));

    // Draw order follows the hierarchy: bringing a child to the front draws it last.
    inner.GetTransform().SetSiblingIndex(0);
    AddImage(panel, "Late", {0, 0}, {}, {10, 10});
    AdvanceFrames(1);
    EXPECT_EQ(DrawnBatches().back().Bounds, (Rect{{560, 240}, {570, 250}}));
}

TEST_F(Drawing, SlicedImagesKeepTheirBordersAndShareThemWhenTooSmall) {
    Image& frame = AddImage(root, "Frame", {0, 0}, {100, 100}, {300, 200});
    frame.Sprite = BlankSprite(64, 64, Insets::All(20));
    frame.Kind = ImageKind::Sliced;
    AdvanceFrames(1);
    const Overlay& overlay = Drawn();
    ASSERT_EQ(overlay.Vertices().size(), 9u * 4);
    // The bottom left quad is the sprite's 20-pixel corner at its own size, with the corner of the texture in it.
    EXPECT_EQ(overlay.Vertices()[0].Position, Vec2(100, 100));
    EXPECT_EQ(overlay.Vertices()[2].Position, Vec2(120, 120));
    EXPECT_EQ(overlay.Vertices()[2].Uv, Vec2(20.0f / 64));
    // The middle stretches; the top right corner ends at the rectangle's.
    EXPECT_EQ(overlay.Vertices()[4 * 4 + 2].Position, Vec2(380, 280));
    EXPECT_EQ(overlay.Vertices()[8 * 4 + 2].Position, Vec2(400, 300));
    EXPECT_EQ(overlay.Vertices()[8 * 4 + 2].Uv, Vec2(1));

    frame.Rectangle()->SetSize({30, 200});  // Narrower than both side borders together.
    frame.FillCenter = false;
    AdvanceFrames(1);
    EXPECT_EQ(Drawn().Vertices().size(), 6u * 4);  // The middle column is gone and so is the middle.
    EXPECT_EQ(Drawn().Vertices()[2].Position, Vec2(115, 120));
}

TEST_F(Drawing, FilledImagesShowTheirShareAlongABarOrAroundTheCentre) {
    Image& bar = AddImage(root, "Bar", {0, 0}, {0, 0}, {400, 20});
    bar.Kind = ImageKind::Filled;
    bar.SetFillAmount(0.3f);
    AdvanceFrames(1);
    EXPECT_THAT(DrawnBatches()[0].Bounds, IsRect((Rect{{0, 0}, {120, 20}})));
    bar.Origin = FillOrigin::Right;
    AdvanceFrames(1);
    EXPECT_THAT(DrawnBatches()[0].Bounds, IsRect((Rect{{280, 0}, {400, 20}})));
    EXPECT_EQ(Drawn().Vertices()[0].Uv.x, 0.7f);

    // A cooldown a quarter done, from the top, clockwise: the top right quadrant.
    bar.Fill = FillMethod::Radial;
    bar.Origin = FillOrigin::Top;
    bar.Rectangle()->SetSize({200, 100});
    bar.SetFillAmount(0.25f);
    AdvanceFrames(1);
    EXPECT_THAT(DrawnBatches()[0].Bounds, IsRect((Rect{{100, 50}, {200, 100}})));
    bar.SetFillAmount(0.625f);  // Past the bottom: the right half and the bottom left eighth.
    AdvanceFrames(1);
    EXPECT_THAT(DrawnBatches()[0].Bounds, IsRect((Rect{{0, 0}, {200, 100}})));
    bar.Clockwise = false;
    bar.SetFillAmount(0.125f);  // From the top towards the top left corner.
    AdvanceFrames(1);
    EXPECT_THAT(DrawnBatches()[0].Bounds, IsRect((Rect{{0, 50}, {100, 100}})));
    bar.SetFillAmount(0);
    AdvanceFrames(1);
    EXPECT_TRUE(Drawn().IsEmpty());
}

TEST(RichText, TagsNestAndAnythingElseShowsAsTyped) {
    const auto runs = ParseRichText("a<b>b<color=#ff000080>c</color><size=48>d</size></b> <i>x</i> 1<2 </b>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].Text, "a");
    EXPECT_EQ(runs[1].Text, "b");
    EXPECT_TRUE(runs[1].Style.Bold);
    EXPECT_EQ(runs[2].Text, "c");
    EXPECT_EQ(runs[2].Style.Color, Color::Hex(0xff0000, 128 / 255.0f));
    EXPECT_TRUE(runs[2].Style.Bold);
    EXPECT_EQ(runs[3].Text, "d");
    EXPECT_EQ(runs[3].Style.Size, 48);
    EXPECT_EQ(runs[4].Text, " <i>x</i> 1<2 </b>");
    EXPECT_EQ(ParseRichText("<color=red>r</color><color=#12345>n</color>")[0].Style.Color, Colors::Red);
    EXPECT_EQ(ParseRichText("<color=#12345>n")[0].Text, "<color=#12345>n");
}

class Labels : public CanvasTest {
protected:
    Label& AddLabel(std::string text, Vec2 size, float fontSize = 40) {
        CanvasRect& rect = AddElement(root, "Label", {0, 0}, {100, 100}, size);
        Label& label = rect.GetObject().Add<Label>();
        label.FontSize = fontSize;
        label.SetText(std::move(text));
        return label;
    }
};

TEST_F(Labels, TextWrapsAtSpacesAlignsAndDropsLinesThatDoNotFit) {
    Label& label = AddLabel("The quick brown fox jumps over the lazy dog", {300, 400});
    label.Alignment = TextAlign::UpperRight;
    AdvanceFrames(1);
    EXPECT_GE(label.LineCount(), 3);
    const Rect box = DrawnBatches()[0].Bounds;
    EXPECT_LE(box.Max.x, 400);
    EXPECT_NEAR(box.Max.x, 400, 4);              // Right-aligned lines end at the right edge.
    EXPECT_NEAR(box.Max.y, 500 - 40 * 0.2f, 6);  // Capitals start a little below the top.

    label.Alignment = TextAlign::LowerCenter;
    AdvanceFrames(1);
    EXPECT_NEAR(DrawnBatches()[0].Bounds.Min.y, 100, 12);  // The descender of "y" near the bottom.

    label.Rectangle()->SetSize({300, 100});
    AdvanceFrames(1);
    EXPECT_EQ(label.LineCount(), 2);  // Only two lines of about 47 units fit in 100.
    label.Overflow = VerticalOverflow::Overflow;
    AdvanceFrames(1);
    EXPECT_GE(label.LineCount(), 3);

    label.Wrap = false;
    label.SetText("One line\nTwo lines");
    AdvanceFrames(1);
    EXPECT_EQ(label.LineCount(), 2);
    const Vec2 preferred = label.PreferredSize();
    EXPECT_NEAR(preferred.x, Font::Text()->Measure("Two lines", 40), 1);
    EXPECT_NEAR(preferred.y, 2 * Font::Text()->LineHeight(40), 1);
}

TEST_F(Labels, BestFitFindsTheLargestSizeThatFits) {
    Label& label = AddLabel("MISSION COMPLETE", {300, 200});
    label.BestFit = true;
    label.MinSize = 10;
    label.MaxSize = 200;
    label.Wrap = false;
    AdvanceFrames(1);
    const float size = label.ShownSize();
    EXPECT_GT(size, 20);
    EXPECT_LT(size, 40);
    const Rect box = DrawnBatches()[0].Bounds;
    EXPECT_LE(box.Size().x, 300);
    EXPECT_GT(box.Size().x, 300 * 0.9f);  // It is as large as fits, not merely smaller.
}

TEST_F(Labels, GlyphsAreRasterisedAtTheirScreenSizeAndSitOnWholePixels) {
    SetScreen(960, 540);              // The canvas shows a unit as half a pixel.
    AddLabel("Hxg", {400, 100}, 63);  // 31.5 pixels, drawn at 32.
    AdvanceFrames(1);
    const Overlay& overlay = Drawn();
    ASSERT_EQ(overlay.Vertices().size(), 3u * 4);
    const Glyph h = Font::Text()->GlyphFor(U'H', 32);
    const Vec2 drawn = overlay.Vertices()[2].Position - overlay.Vertices()[0].Position;
    EXPECT_EQ(drawn, h.Size);  // One texel to one pixel: neither scaled down from 63 nor from 32.
    for (const OverlayVertex& vertex : overlay.Vertices()) EXPECT_EQ(vertex.Position, glm::round(vertex.Position));
}

TEST_F(Labels, TextStaysInItsRectangleWhenOnlyThePivotMoves) {
    Label& label = AddLabel("Pivot", {400, 100});
    AdvanceFrames(1);
    // The same size, turned about another point: the rectangle moves, and its text must go with it.
    label.Rectangle()->SetPivot({0.5f, 0.5f});
    AdvanceFrames(1);
    const Rect area = label.Rectangle()->ScreenRect();
    const Rect text = DrawnBatches()[0].Bounds;
    EXPECT_NEAR(text.Min.x, area.Min.x, 6);
    EXPECT_LE(text.Max.y, area.Max.y + 0.5f);
    EXPECT_GE(text.Min.y, area.Min.y - 0.5f);
}

TEST_F(Labels, ColourTagsKeepTheLabelsFadeAndBoldUsesTheBoldFont) {
    Label& label = AddLabel("+100<color=#00ff00>$</color> <b>BONUS</b>", {600, 100});
    label.SetColor(Colors::White.WithAlpha(0.5f));
    AdvanceFrames(1);
    const Overlay& overlay = Drawn();
    ASSERT_EQ(overlay.Batches().size(), 2u);
    EXPECT_EQ(overlay.Batches()[1].Picture, Font::BoldText()->Atlas());
    std::vector<Color> tints;
    for (const OverlayVertex& vertex : overlay.Vertices()) tints.push_back(vertex.Tint);
    EXPECT_THAT(tints, testing::Contains(Color{0, 1, 0, 0.5f}));
    EXPECT_THAT(tints, testing::Contains(Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace Harness
