/*
 * Checks the way from text to drawable pieces: bytes are decoded into characters, a font measures
 * them and lays them out as quads, and the overlay gathers pieces into batches. The font tests use
 * the fonts handed out by static calls, while each overlay test fills an overlay of its own.
 * Results are read from the vertex, index and batch lists, so no frame is drawn.
 */
#include <gmock/gmock.h>

#include "engine/render/Font.h"
#include "engine/render/Overlay.h"

namespace Engine {
namespace {

TEST(Utf8, DecodesEachLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string Text;
        std::vector<char32_t> Expected;
    };
    // A malformed byte costs only itself: in E2 28 A1 the lead byte becomes U+FFFD, the bracket is
    // still read, and the stray A1 becomes a second U+FFFD. The literal after \x80 is split
    // because a hex escape would otherwise swallow the A as another digit.
    const std::vector<Case> cases = {
        {"A", {U'A'}},
        {"\xC3\xA9", {U'\u00E9'}},              // é
        {"\xE2\x82\xAC", {U'\u20AC'}},          // €
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},  // an emoji, four bytes
        {"\xC3", {0xFFFD}},                     // cut short
        {"\x80"
         "A",
         {0xFFFD, U'A'}},                          // a stray continuation byte
        {"\xE2\x28\xA1", {0xFFFD, U'(', 0xFFFD}},  // a lead byte without its continuation
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        // The loop has no step of its own: NextCharacter moves the position on, and must do so for
        // malformed bytes too, or the loop would never end.
        for (std::size_t at = 0; at < c.Text.size();) decoded.push_back(Font::NextCharacter(c.Text, at));
        EXPECT_EQ(decoded, c.Expected) << c.Text;
    }
}

TEST(Font, LaysOutOneQuadPerVisibleGlyphAlongTheBaseline) {
    Font& font = *Font::Text();
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    font.Layout("Hi there", 32, {100, 50}, Colors::Red, vertices, indices);

    // Seven of the eight characters are visible, each with four vertices and two triangles, hence
    // six indices.
    EXPECT_EQ(indices.size(), 7u * 6);  // The space has no quad.
    EXPECT_EQ(vertices.size(), 7u * 4);
    // Starting beyond any real coordinate lets the first vertex replace all four limits.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const OverlayVertex& vertex : vertices) {
        left = std::min(left, vertex.Position.x);
        right = std::max(right, vertex.Position.x);
        bottom = std::min(bottom, vertex.Position.y);
        top = std::max(top, vertex.Position.y);
        EXPECT_EQ(vertex.Tint, Colors::Red);
    }
    // The tolerance is there because a glyph's outline need not begin or end exactly where its
    // advance does.
    EXPECT_NEAR(left, 100, 4);
    EXPECT_NEAR(right, 100 + font.Measure("Hi there", 32), 4);
    // y grows upwards here: the baseline at 50 is the lowest edge, and the capital's top comes to
    // about 50 + 23 = 73.
    EXPECT_NEAR(bottom, 50, 1);            // None of these letters descends.
    EXPECT_NEAR(top, 50 + 32 * 0.72f, 3);  // Capitals stand about 0.7 em tall.
}

TEST(Font, RasterisesEachSizeApartSoThatLargeTextStaysSharp) {
    Font& font = *Font::Text();
    const Glyph small = font.GlyphFor(U'M', 12);
    const Glyph large = font.GlyphFor(U'M', 96);
    EXPECT_NEAR(large.Size.y / small.Size.y, 8, 1);
    // The small width is multiplied by 96 / 12 = 8, and so is its rounding; a tolerance of 8
    // allows one unit of it.
    EXPECT_NEAR(font.Measure("MM", 96), 8 * font.Measure("MM", 12), 8);
    EXPECT_GT(font.Measure("MMMM", 20), font.Measure("MM", 20));
}

TEST(Font, TheShippedFontsLoadAndTheIconFontHasTheMaterialIcons) {
    const Glyph home = Font::Icons()->GlyphFor(U'\uE88A', 48);  // "home"
    EXPECT_GT(home.Size.x, 24);
    EXPECT_GT(home.Size.y, 24);
    // The heavy cut is wider than the regular one.
    EXPECT_GT(Font::BoldText()->Measure("Money", 30), Font::Text()->Measure("Money", 30));
}

TEST(Overlay, MergesPiecesIntoBatchesOnlyWhileTextureClipAndAlphaAgree) {
    Overlay overlay;
    const auto picture = Texture::Solid(Colors::White);
    const Rect clip{{0, 0}, {100, 100}};
    overlay.AddRectangle({{0, 0}, {10, 10}}, Colors::Red);
    overlay.AddRectangle({{20, 0}, {30, 10}}, Colors::Green);  // Same state: same batch.
    // From here each piece differs from the one before in a single respect, first texture, then
    // clip, then alpha, so five pieces make four batches.
    overlay.AddRectangle({{0, 0}, {10, 10}}, Colors::Blue, picture);
    overlay.AddRectangle({{0, 0}, {10, 10}}, Colors::Blue, picture, clip);
    overlay.AddRectangle({{0, 0}, {10, 10}}, Colors::Blue, picture, clip, 0.5f);

    ASSERT_EQ(overlay.Batches().size(), 4u);
    // Two merged rectangles of six indices each, which is why the next batch starts at 12.
    EXPECT_EQ(overlay.Batches()[0].IndexCount, 12u);
    EXPECT_EQ(overlay.Batches()[1].FirstIndex, 12u);
    EXPECT_EQ(overlay.Batches()[3].Alpha, 0.5f);
    EXPECT_EQ(overlay.Indices()[6], 4u);  // The second rectangle's indices point at its own vertices.

    overlay.Clear();
    EXPECT_TRUE(overlay.IsEmpty());
}

TEST(Overlay, RefusesIndicesPastItsVertices) {
    Overlay overlay;
    const OverlayVertex vertices[3];
    // Three vertices allow indices 0 to 2, so 3 is the first that must be refused.
    const std::uint32_t bad[3] = {0, 1, 3};
    // Two indices do not make a whole triangle, which is reported as a different error from an
    // index out of range.
    const std::uint32_t partial[2] = {0, 1};
    EXPECT_THROW(overlay.AddTriangles(vertices, bad, nullptr), std::out_of_range);
    EXPECT_THROW(overlay.AddTriangles(vertices, partial, nullptr), std::invalid_argument);
    // A refused call must leave nothing behind, neither vertices nor a batch.
    EXPECT_TRUE(overlay.IsEmpty());
}

}  // namespace
}  // namespace Engine
