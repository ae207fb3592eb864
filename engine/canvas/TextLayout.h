#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/RichText.h"
#include "engine/math/Math.h"

namespace Engine {

class Font;

/// Lays styled runs out into lines of glyphs, in screen pixels: x to the right from the left edge, y up from the
/// top of the first line (so below it is negative). Glyphs are rasterised at whole pixel sizes.
class TextLayout {
public:
    struct Settings {
        Font* Regular = nullptr;
        Font* Bold = nullptr;
        float PixelSize = 32;   ///< Of text without a size tag.
        float TagScale = 1;     ///< Pixels to a canvas unit, for size tags.
        float LineSpacing = 1;  ///< A factor of each line's height.
        float Width = 0;        ///< Pixels available to a line when wrapping.
        bool Wrap = true;
    };

    struct PlacedGlyph {
        Rect Area;  ///< Pixels.
        Rect Uv;
        bool Bold = false;
        std::optional<Color> Tint;  ///< From a colour tag.
        int Line = 0;
    };

    struct Line {
        float Width = 0;     ///< Pixels up to the last visible character.
        float Top = 0;       ///< Pixels, 0 or below.
        float Height = 0;    ///< Pixels to the next line's top.
        float Baseline = 0;  ///< Pixels, below `Top`.
    };

    void Run(const std::vector<StyledRun>& runs, const Settings& settings);

    const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }
    const std::vector<Line>& Lines() const { return lines; }
    float Width() const;
    /// From the first line's top to the last one's bottom, in pixels.
    float Height() const { return lines.empty() ? 0 : -(lines.back().Top - lines.back().Height); }
    /// Whether a word had to be cut because it alone was wider than a line.
    bool CutAWord() const { return cutWord; }

private:
    struct Character {
        char32_t Code = 0;
        Font* Face = nullptr;
        int RasterSize = 0;  ///< The whole pixel size the glyph is rasterised at.
        float Scale = 1;     ///< Above the largest rasterised size, how much the glyph is enlarged.
        float Kerning = 0;   ///< Pixels from the character before, when both are on one line.
        float Advance = 0;   ///< Pixels the pen moves past it.
        bool Bold = false;
        std::optional<Color> Tint;
    };

    void Collect(const std::vector<StyledRun>& runs, const Settings& settings);
    void BreakLines(const Settings& settings);
    void EndLine(std::size_t begin, std::size_t end);
    void Place(const Settings& settings);

    std::vector<Character> characters;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  ///< Each line's characters, end excluded.
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    bool cutWord = false;
};

}  // namespace Engine
