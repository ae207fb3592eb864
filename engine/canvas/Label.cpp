/*
 * Lays out text in screen pixels, keeps the placed glyphs in local units and adds them to the mesh
 * as quads. `Build` calls `Refresh`, which compares a key of settings, text version, scale and
 * atlas generations with that of the kept layout and calls `LayOut` only when they differ.
 * `PreferredSize` measures on its own and leaves the kept layout alone.
 */
#include "engine/canvas/Label.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/TextLayout.h"
#include "engine/render/Font.h"

namespace Engine {

namespace {

/// How far along each axis the text block sits in its rectangle: 0 left or top, 1 right or bottom.
Vec2 AlignmentFractions(TextAlign alignment) {
    // Relies on the enum running row by row, three to a row: `MiddleRight` is 5, so 5 % 3 = 2 and
    // 5 / 3 = 1 give (1, 0.5).
    const int index = static_cast<int>(alignment);
    return {float(index % 3) / 2, float(index / 3) / 2};
}

/// Screen pixels to a local unit vertically, which is what a font size is measured in.
float PixelScaleOf(const Transform& transform) {
    const float scale = Length(Vec2(transform.Matrix()[1]));
    // Callers divide by this, so a scale of zero becomes 1.
    return scale > 0 ? scale : 1;
}

}  // namespace

void Label::SetText(std::string newText) {
    if (newText == text) return;
    text = std::move(newText);
    ++textVersion;
}

float Label::ShownSize() const {
    return shown->Valid ? shown->Size : FontSize;
}

Label::LayoutKey Label::KeyFor(float pixelScale) {
    LayoutKey key;
    key.TextVersion = textVersion;
    key.FontSize = FontSize;
    key.LineSpacing = LineSpacing;
    key.MinSize = MinSize;
    key.MaxSize = MaxSize;
    key.PixelScale = pixelScale;
    key.Size = Rectangle() ? Rectangle()->Size() : Vec2();
    key.Pivot = Rectangle() ? Rectangle()->Pivot() : Vec2();
    key.Alignment = Alignment;
    key.Overflow = Overflow;
    key.Wrap = Wrap;
    key.RichText = RichText;
    key.BestFit = BestFit;
    // Filled in before their pointers and atlas generations are read below.
    if (!TextFont) TextFont = Font::Text();
    if (!BoldFont) BoldFont = Font::BoldText();
    key.Regular = TextFont.get();
    key.Heavy = BoldFont.get();
    key.Generations = TextFont->AtlasGeneration() + BoldFont->AtlasGeneration();
    return key;
}

void Label::Refresh(float pixelScale) {
    // Laying out can fill an atlas, which then starts again and moves the glyphs placed before: once more then.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Made anew on each pass: if laying out changed an atlas generation, the second key
        // differs from the stored one and the layout is repeated; otherwise the second pass
        // returns here.
        LayoutKey key = KeyFor(pixelScale);
        if (shown->Valid && key == shown->Key) return;
        LayOut(std::move(key));
    }
}

void Label::LayOut(LayoutKey key) {
    const float pixelScale = key.PixelScale;
    Shown& cache = *shown;
    // The runs depend only on the text and the tag switch, so a change of size or font reuses
    // them.
    if (!cache.Valid || key.TextVersion != cache.Key.TextVersion || key.RichText != cache.Key.RichText) {
        cache.Runs = RichText ? ParseRichText(text) : std::vector<StyledRun>{{text, {}}};
    }
    const Vec2 area = key.Size * pixelScale;
    TextLayout::Settings settings{
        TextFont.get(), BoldFont.get(), FontSize * pixelScale, pixelScale, LineSpacing, area.x, Wrap};
    TextLayout layout;
    const auto fits = [&](float pixels) {
        settings.PixelSize = pixels;
        layout.Run(cache.Runs, settings);
        return layout.Height() <= area.y + 0.5f && layout.Width() <= area.x + 0.5f && !layout.CutAWord();
    };
    if (BestFit) {
        // The largest whole pixel size that fits; the smallest allowed when none does.
        int low = std::max(RoundToInt(MinSize * pixelScale), 1), high = std::max(RoundToInt(MaxSize * pixelScale), low);
        while (low < high) {
            // Rounded up so that the range shrinks at every step: with low 10 and high 11,
            // rounding down would try 10 for ever if it fits.
            const int middle = (low + high + 1) / 2;
            if (fits(float(middle))) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        settings.PixelSize = float(low);
    }
    // The last size tried may be one that failed, so the layout is made once more at the chosen
    // size.
    layout.Run(cache.Runs, settings);

    // Lines below the rectangle are dropped whole, unless they may overflow.
    int kept = static_cast<int>(layout.Lines().size());
    // Tops are negative below the block's top: a line with top -40 and height 20 ends 60 pixels
    // down, and is dropped when the area is 50 high.
    if (Overflow == VerticalOverflow::Truncate) {
        while (kept > 0 && -(layout.Lines()[kept - 1].Top - layout.Lines()[kept - 1].Height) > area.y + 0.5f) --kept;
    }
    const float blockHeight = kept > 0 ? -(layout.Lines()[kept - 1].Top - layout.Lines()[kept - 1].Height) : 0;
    const Vec2 along = AlignmentFractions(Alignment);
    const Rect local = Rectangle() ? Rectangle()->LocalRect() : Rect{};
    // A block 60 high, centred in an area of 100, starts 20 down; rounding keeps the shift to
    // whole pixels.
    const float down = Round((area.y - blockHeight) * along.y);
    cache.Glyphs.clear();
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
        // Relies on the glyphs coming in line order.
        if (glyph.Line >= kept) break;
        const Vec2 shift(Round((area.x - layout.Lines()[glyph.Line].Width) * along.x), -down);
        const auto toLocal = [&](Vec2 pixels) {
            return Vec2(local.Min.x, local.Max.y) + (pixels + shift) / pixelScale;
        };
        cache.Glyphs.push_back({{toLocal(glyph.Area.Min), toLocal(glyph.Area.Max)}, glyph.Uv, glyph.Bold, glyph.Tint});
    }
    cache.LineCount = kept;
    cache.Size = settings.PixelSize / pixelScale;
    cache.Valid = true;
    cache.Key = std::move(key);
}

void Label::Build(GraphicMesh& mesh) {
    Refresh(PixelScaleOf(GetTransform()));
    const Engine::Color base = DrawColor();
    // One pass per font, so that a change of weight within the text does not open a new section
    // each time.
    for (const bool bold : {false, true}) {
        mesh.UseTexture((bold ? BoldFont : TextFont)->Atlas(), true);
        for (const PlacedGlyph& glyph : shown->Glyphs) {
            if (glyph.Bold != bold) continue;
            // A colour from a tag still takes the label's alpha and state tint.
            const Engine::Color tint =
                glyph.Color ? glyph.Color->WithAlpha(glyph.Color->A * Alpha()) * StateTint() : base;
            mesh.AddQuad(glyph.Area, glyph.Uv, tint);
        }
    }
}

Vec2 Label::PreferredSize() {
    const float pixelScale = PixelScaleOf(GetTransform());
    if (!TextFont) TextFont = Font::Text();
    if (!BoldFont) BoldFont = Font::BoldText();
    const auto runs = RichText ? ParseRichText(text) : std::vector<StyledRun>{{text, {}}};
    const float width = Rectangle() ? Rectangle()->Size().x * pixelScale : 0;
    TextLayout layout;
    // Measured at `FontSize` even with best fit on; without a rectangle there is no width to wrap
    // to.
    layout.Run(runs, {TextFont.get(), BoldFont.get(), FontSize * pixelScale, pixelScale, LineSpacing, width,
                      Wrap && Rectangle()});
    return Vec2(layout.Width(), layout.Height()) / pixelScale;
}

}  // namespace Engine
