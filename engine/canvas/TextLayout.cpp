/*
 * Turns styled text into positioned glyph rectangles in three passes: runs become a flat list of
 * measured characters, the list is split into index ranges for lines, and each range gets a
 * baseline and its glyphs. Each pass reads what the one before left in the member vectors, so
 * their order is fixed. Each also clears its own output first, so one object can be run again with
 * other text.
 */
#include "engine/canvas/TextLayout.h"

#include "engine/render/Font.h"

namespace Engine {

namespace {

// Tabs have become spaces by the time this is asked, and a no-break space does not count, so no
// line breaks there.
bool IsSpace(char32_t code) {
    return code == U' ';
}

}  // namespace

void TextLayout::Run(const std::vector<StyledRun>& runs, const Settings& settings) {
    Collect(runs, settings);
    BreakLines(settings);
    Place(settings);
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.Width);
    return widest;
}

void TextLayout::Collect(const std::vector<StyledRun>& runs, const Settings& settings) {
    characters.clear();
    for (const StyledRun& run : runs) {
        // Without a bold face the regular one is measured, but the character still carries its
        // bold flag on to the placed glyph.
        Font* face = run.Style.Bold && settings.Bold ? settings.Bold : settings.Regular;
        const float pixels = run.Style.Size ? *run.Style.Size * settings.TagScale : settings.PixelSize;
        const int raster = Clamp(RoundToInt(pixels), 1, Font::LargestRasterised);
        // Up to the largest rasterised size, glyphs are drawn at a whole pixel size, one texel to a pixel: text
        // asked for at 37.5 pixels shows at 38 and stays sharp. Larger text is scaled up from the largest.
        const float scale = pixels > float(raster) && raster == Font::LargestRasterised ? pixels / float(raster) : 1;
        // Starts afresh for each run, so no kerning is applied between runs, whose faces or sizes
        // may differ.
        char32_t previous = 0;
        for (std::size_t at = 0; at < run.Text.size();) {
            const char32_t code = Font::NextCharacter(run.Text, at);
            // Carriage returns go here, so "\r\n" makes one line break.
            if (code < 0x20 && code != U'\t' && code != U'\n') continue;
            const char32_t shown = code == U'\t' ? U' ' : code;
            Character character{shown, face, raster, scale, 0, 0, run.Style.Bold, run.Style.Color};
            if (code != U'\n') {
                character.Advance = face->GlyphFor(shown, raster).Advance * scale;
                if (previous) character.Kerning = face->Kerning(previous, shown, raster) * scale;
                previous = shown;
            } else {
                previous = 0;
            }
            characters.push_back(character);
        }
    }
}

// Fills lines greedily. With a width of 50 and advances of 10, "ab cdef" overflows at the e: the
// line ends as characters 0 to 2, end excluded, and measuring starts again at the c, index 3.
void TextLayout::BreakLines(const Settings& settings) {
    spans.clear();
    cutWord = false;
    std::size_t begin = 0, at = 0;
    constexpr std::size_t none = ~std::size_t(0);
    std::size_t lastSpace = none;
    float x = 0;
    while (at < characters.size()) {
        const Character& character = characters[at];
        if (character.Code == U'\n') {
            EndLine(begin, at);
            begin = ++at;
            x = 0;
            lastSpace = none;
            continue;
        }
        // The first character of a line takes no kerning, just as in `Place`, so both passes
        // measure the same width.
        const float step = (at > begin ? character.Kerning : 0) + character.Advance;
        // Demanding `at > begin` gives every wrapped line at least one character; otherwise a
        // glyph wider than the line would be retried forever.
        const bool overflows = settings.Wrap && x + step > settings.Width && at > begin;
        // A space may run past the edge, as trailing spaces are not counted in a line's width.
        if (overflows && !IsSpace(character.Code)) {
            if (lastSpace != none && lastSpace > begin) {
                EndLine(begin, lastSpace);  // The space itself goes with neither line.
                begin = lastSpace + 1;
            } else {
                EndLine(begin, at);  // A word wider than the line is cut where it overflows.
                begin = at;
                cutWord = true;
            }
            at = begin;
            x = 0;
            lastSpace = none;
            continue;
        }
        if (IsSpace(character.Code)) lastSpace = at;
        x += step;
        ++at;
    }
    // Runs even without characters, so an empty text still has one line, and a text ending in a
    // line break has an empty last one.
    EndLine(begin, characters.size());
}

void TextLayout::EndLine(std::size_t begin, std::size_t end) {
    spans.emplace_back(begin, end);
}

void TextLayout::Place(const Settings& settings) {
    glyphs.clear();
    lines.clear();
    float top = 0;
    for (const auto& [begin, end] : spans) {
        // A line is as tall as its tallest character; an empty one as the plain text.
        float ascent = settings.Regular->Ascent(settings.PixelSize);
        float height = settings.Regular->LineHeight(settings.PixelSize);
        if (end > begin) ascent = height = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Character& character = characters[i];
            // The size really shown, after rounding and enlarging, not the size asked for.
            const float pixels = float(character.RasterSize) * character.Scale;
            ascent = std::max(ascent, character.Face->Ascent(pixels));
            height = std::max(height, character.Face->LineHeight(pixels));
        }
        // Spacing stretches only the step to the next line. With an ascent of 24, a height of 32
        // and a spacing of 1.5, the second line's top is at -48 and its baseline at -72.
        Line line{0, top, height * settings.LineSpacing, top - ascent};
        const int index = static_cast<int>(lines.size());
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const Character& character = characters[i];
            if (i > begin) pen += character.Kerning;
            const float left = pen;
            pen += character.Advance;
            // The pen has moved past the space, but the width grows only when a visible character
            // follows.
            if (IsSpace(character.Code)) continue;
            line.Width = pen;
            const Glyph glyph = character.Face->GlyphFor(character.Code, character.RasterSize);
            if (glyph.Size.x <= 0) continue;
            const Vec2 min = Vec2(left, line.Baseline) + glyph.Offset * character.Scale;
            glyphs.push_back({{min, min + glyph.Size * character.Scale},
                              {glyph.UvMin, glyph.UvMax},
                              character.Bold,
                              character.Tint,
                              index});
        }
        lines.push_back(line);
        top -= line.Height;
    }
}

}  // namespace Engine
