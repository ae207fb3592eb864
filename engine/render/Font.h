#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Overlay.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Where a glyph lies in its font's atlas and how it sits on the baseline, in pixels of its size.
struct Glyph {
    Vec2 UvMin, UvMax;  ///< Its rectangle in the atlas, in 0..1.
    Vec2 Offset;        ///< From the pen on the baseline to the rectangle's bottom left.
    Vec2 Size;
    float Advance = 0;  ///< How far the pen moves on.
};

/// A TrueType font drawn through a glyph atlas. Each glyph is rasterised at the whole pixel size it is asked for
/// (up to 128 pixels; larger text scales those up), so overlay text is crisp at any scale. The atlas is one
/// texture shared by all sizes; it starts again when full.
class Font {
public:
    static constexpr int LargestRasterised = 128;

    /// Throws `std::runtime_error` naming the file when it cannot be read.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    /// The interface's text font, its heavy cut for bold runs and its icon font, shipped in "fonts" beside the
    /// program. Each is loaded once.
    static std::shared_ptr<Font> Text();
    static std::shared_ptr<Font> BoldText();
    static std::shared_ptr<Font> Icons();
    /// The folder of shipped resources beside the program.
    static std::filesystem::path ResourceFolder();

    Font(const Font&) = delete;
    ~Font();

    /// Pixels from one baseline to the next, and from the baseline up to the tallest letters.
    float LineHeight(float pixelSize) const;
    float Ascent(float pixelSize) const;

    /// A missing character shows the font's own placeholder.
    const Glyph& GlyphFor(char32_t character, int pixelSize);
    /// Width in pixels of one line of UTF-8 text, kerning included.
    float Measure(std::string_view utf8, float pixelSize);

    /// Appends two triangles a glyph for one line of UTF-8 text whose baseline starts at `origin`. Characters
    /// below U+0020 other than tabs are skipped; malformed UTF-8 shows U+FFFD.
    void Layout(std::string_view utf8, float pixelSize, Vec2 origin, Color color, std::vector<OverlayVertex>& vertices,
                std::vector<std::uint32_t>& indices);

    /// Pixels to add between two characters of one line at this size, besides the first one's advance.
    float Kerning(char32_t left, char32_t right, int pixelSize);

    const std::shared_ptr<Texture>& Atlas() const { return atlas; }
    /// Counts the times the atlas started again, which moves every glyph: text kept laid out from an earlier count
    /// has to be laid out anew.
    unsigned AtlasGeneration() const { return atlasGeneration; }

    /// Decodes one character and moves `at` past it.
    static char32_t NextCharacter(std::string_view utf8, std::size_t& at);

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    Glyph Rasterise(char32_t character, int pixelSize);
    bool Place(int width, int height, int& x, int& y);

    std::unique_ptr<Face> face;
    std::shared_ptr<Texture> atlas;
    std::map<std::pair<int, char32_t>, Glyph> glyphs;  ///< By pixel size, then character.
    int shelfX = 1, shelfY = 1, shelfHeight = 0;       ///< Where the next glyph goes in the atlas.
    unsigned atlasGeneration = 0;
};

}  // namespace Engine
