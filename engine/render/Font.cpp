/*
 * Loads fonts through FreeType, rasterises glyphs on demand into one atlas texture per font, and
 * lays UTF-8 text out as textured quads. `Measure` and `Layout` walk text the same way: decode a
 * character, add kerning, fetch the glyph, advance. Their steps must stay alike, or measured
 * widths no longer match what is drawn. `GlyphFor` answers from a cache or calls `Rasterise`,
 * which finds room through `Place`. The FreeType face holds one current size, so code that depends
 * on it sets it first.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace Engine {

namespace {

constexpr int atlasSize = 1024;

FT_Library Library() {
    // One library for the program's life; FreeType keeps no state that a test could observe.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("The font library does not start");
        return made;
    }();
    return library;
}

}  // namespace

struct Font::Face {
    FT_Face Handle = nullptr;
    // The pixel size last set on the face; 0 before the first.
    int SizeSet = 0;

    ~Face() {
        if (Handle) FT_Done_Face(Handle);
    }

    void SetSize(int pixels) {
        if (SizeSet == pixels) return;
        FT_Set_Pixel_Sizes(Handle, 0, static_cast<FT_UInt>(pixels));
        SizeSet = pixels;
    }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    auto face = std::make_unique<Face>();
    if (FT_New_Face(Library(), path.c_str(), 0, &face->Handle) != 0) {
        // With the handle null, the destructor that runs during the throw releases nothing.
        face->Handle = nullptr;
        throw std::runtime_error(fmt::format("Cannot read the font {}", path.string()));
    }
    return std::shared_ptr<Font>(new Font(std::move(face)));
}

std::filesystem::path Font::ResourceFolder() {
    // Passing an error code keeps a failed read from throwing; the working directory then stands
    // in for the program's folder.
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : program.parent_path()) / "resources";
}

std::shared_ptr<Font> Font::Text() {
    static const std::shared_ptr<Font> font = Load(ResourceFolder() / "fonts" / "Roboto-Medium.ttf");
    return font;
}

std::shared_ptr<Font> Font::BoldText() {
    static const std::shared_ptr<Font> font = Load(ResourceFolder() / "fonts" / "Roboto-Black.ttf");
    return font;
}

std::shared_ptr<Font> Font::Icons() {
    static const std::shared_ptr<Font> font = Load(ResourceFolder() / "fonts" / "MaterialIcons-Regular.ttf");
    return font;
}

Font::Font(std::unique_ptr<Face> face) : face(std::move(face)) {
    atlas = Texture::FromPixels(atlasSize, atlasSize, std::vector<std::uint8_t>(atlasSize * atlasSize * 4, 0));
    atlas->Name = "Glyphs";
    atlas->Filter = TextureFilter::Bilinear;
    atlas->Wrap = TextureWrap::Clamp;
}

Font::~Font() = default;

float Font::LineHeight(float pixelSize) const {
    // The face's metrics are in font units: a height of 2400 with 2048 units per em gives 18.75
    // pixels at size 16.
    return float(face->Handle->height) / float(face->Handle->units_per_EM) * pixelSize;
}

float Font::Ascent(float pixelSize) const {
    return float(face->Handle->ascender) / float(face->Handle->units_per_EM) * pixelSize;
}

const Glyph& Font::GlyphFor(char32_t character, int pixelSize) {
    // Clamping before the key is made lets all sizes above the largest share one entry.
    pixelSize = Clamp(pixelSize, 1, LargestRasterised);
    const auto key = std::make_pair(pixelSize, character);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // `Rasterise` may clear the cache, but it finishes before the insertion, so the new glyph
    // survives. References returned earlier do not survive such a clear.
    return glyphs.emplace(key, Rasterise(character, pixelSize)).first->second;
}

// Fills the atlas in shelves, left to right, each as tall as its tallest glyph, with one texel
// between neighbours so that bilinear filtering does not mix them. After a 10 by 12 glyph at (1,
// 1) the next goes to x 12, and the next shelf starts at y 14. Returns false, leaving x and y
// alone, when no height remains.
bool Font::Place(int width, int height, int& x, int& y) {
    if (shelfX + width + 1 > atlasSize) {
        shelfX = 1;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    if (shelfY + height + 1 > atlasSize) return false;
    x = shelfX;
    y = shelfY;
    shelfX += width + 1;
    shelfHeight = std::max(shelfHeight, height);
    return true;
}

Glyph Font::Rasterise(char32_t character, int pixelSize) {
    face->SetSize(pixelSize);
    // A character the font lacks gives index 0, the font's own missing-glyph shape.
    const FT_UInt index = FT_Get_Char_Index(face->Handle, character);
    if (FT_Load_Glyph(face->Handle, index, FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = face->Handle->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    // FreeType counts in 64ths of a pixel: 640 is 10 pixels.
    glyph.Advance = float(slot->advance.x) / 64.0f;
    const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
    // A space has an advance but no bitmap, so it takes no room in the atlas.
    if (w == 0 || h == 0) return glyph;
    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
        // A full atlas starts again. Text laid out before this shows wrong glyphs until it is laid out anew, which
        // the overlay's users do every frame.
        glyphs.clear();
        ++atlasGeneration;
        shelfX = shelfY = 1;
        shelfHeight = 0;
        atlas->SetPixels(atlasSize, atlasSize, std::vector<std::uint8_t>(atlasSize * atlasSize * 4, 0));
        Place(w, h, x, y);
    }
    // White with coverage as alpha, so that tints colour it; FreeType's rows run top down, the atlas's bottom up.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            std::uint8_t* p = &rgba[((h - 1 - row) * w + column) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = bitmap.buffer[row * bitmap.pitch + column];
        }
    }
    atlas->UpdateRegion(x, y, w, h, rgba.data());
    glyph.UvMin = Vec2(float(x), float(y)) / float(atlasSize);
    glyph.UvMax = Vec2(float(x + w), float(y + h)) / float(atlasSize);
    glyph.Size = {float(w), float(h)};
    // From the pen on the baseline to the bitmap's lower left corner, y up: a top of 9 with 12
    // rows gives -3, a tail below the line.
    glyph.Offset = {float(slot->bitmap_left), float(slot->bitmap_top - h)};
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    if (!FT_HAS_KERNING(face->Handle)) return 0;
    face->SetSize(pixelSize);
    FT_Vector kerning{};
    FT_Get_Kerning(face->Handle, FT_Get_Char_Index(face->Handle, left), FT_Get_Char_Index(face->Handle, right),
                   FT_KERNING_DEFAULT, &kerning);
    return float(kerning.x) / 64.0f;
}

// Decodes the character at `at`, which must lie inside the text, and moves `at` past it. Malformed
// or cut-off sequences give U+FFFD and move one byte, so callers' loops always end. The bytes C3
// A9 have length 2: the lead keeps 3, the next adds 0x29, giving 0xE9.
char32_t Font::NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

float Font::Measure(std::string_view utf8, float pixelSize) {
    const int size = Clamp(RoundToInt(pixelSize), 1, LargestRasterised);
    // Glyphs are rasterised at whole sizes and scaled to the exact one: 18.4 uses size 18 and a
    // scale of about 1.022.
    const float scale = pixelSize / float(size);
    float width = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = NextCharacter(utf8, at);
        // Control characters, line breaks included, add no width; a tab counts as a space.
        if (character < 0x20 && character != '\t') continue;
        if (previous) width += Kerning(previous, character, size) * scale;
        width += GlyphFor(character == '\t' ? U' ' : character, size).Advance * scale;
        previous = character;
    }
    return width;
}

void Font::Layout(std::string_view utf8, float pixelSize, Vec2 origin, Color color,
                  std::vector<OverlayVertex>& vertices, std::vector<std::uint32_t>& indices) {
    const int size = Clamp(RoundToInt(pixelSize), 1, LargestRasterised);
    const float scale = pixelSize / float(size);
    Vec2 pen = origin;
    char32_t previous = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = NextCharacter(utf8, at);
        if (character < 0x20 && character != '\t') continue;
        if (previous) pen.x += Kerning(previous, character, size) * scale;
        const Glyph& glyph = GlyphFor(character == '\t' ? U' ' : character, size);
        if (glyph.Size.x > 0) {
            const Vec2 min = pen + glyph.Offset * scale, max = min + glyph.Size * scale;
            // Indices count from the vertices already present, so several texts can share the same
            // lists.
            const auto base = static_cast<std::uint32_t>(vertices.size());
            // Corners run lower left, upper left, upper right, lower right; the six indices below
            // split them into two triangles along the diagonal.
            vertices.push_back({min, glyph.UvMin, color});
            vertices.push_back({{min.x, max.y}, {glyph.UvMin.x, glyph.UvMax.y}, color});
            vertices.push_back({max, glyph.UvMax, color});
            vertices.push_back({{max.x, min.y}, {glyph.UvMax.x, glyph.UvMin.y}, color});
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
        }
        pen.x += glyph.Advance * scale;
        previous = character;
    }
}

}  // namespace Engine
