#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/RichText.h"

namespace Engine {

class Font;

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// What happens to lines below the rectangle.
enum class VerticalOverflow { Truncate, Overflow };

/// Text in the element's rectangle, with rich-text tags (see `ParseRichText`), wrapped at spaces and line breaks.
/// Glyphs are drawn at the size they take on screen and on whole pixels, so the text is crisp at any scale.
class Label final : public Graphic {
public:
    std::shared_ptr<Font> TextFont;  ///< The shipped text font when none.
    std::shared_ptr<Font> BoldFont;  ///< For <b>; the shipped bold font when none.
    float FontSize = 32;             ///< Canvas units from one em to the next.
    float LineSpacing = 1;           ///< A factor of the font's line height.
    TextAlign Alignment = TextAlign::UpperLeft;
    bool Wrap = true;  ///< Off, only line breaks start new lines and long lines run past the rectangle.
    VerticalOverflow Overflow = VerticalOverflow::Truncate;
    bool RichText = true;
    /// Shrinks or grows the text, between the two sizes, to the largest size at which it all fits.
    bool BestFit = false;
    float MinSize = 10, MaxSize = 40;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    /// The size that best fit chose at the latest layout, or `FontSize`.
    float ShownSize() const;
    /// The width and height the text takes at `FontSize`, wrapped to the rectangle's width when wrapping.
    Vec2 PreferredSize();
    /// Lines shown at the latest layout.
    int LineCount() const { return shown->LineCount; }

private:
    /// A glyph placed in local units about the pivot.
    struct PlacedGlyph {
        Rect Area;
        Rect Uv;
        bool Bold = false;
        std::optional<Engine::Color> Color;
    };

    /// What a layout was made for, so that it is only made again when one of these changes.
    struct LayoutKey {
        unsigned TextVersion = 0;
        float FontSize = 0, LineSpacing = 0, MinSize = 0, MaxSize = 0, PixelScale = 0;
        Vec2 Size;
        Vec2 Pivot;  ///< Glyphs are placed about it, so moving it alone moves the text.
        TextAlign Alignment = TextAlign::UpperLeft;
        VerticalOverflow Overflow = VerticalOverflow::Truncate;
        bool Wrap = false, RichText = false, BestFit = false;
        const Font* Regular = nullptr;
        const Font* Heavy = nullptr;
        unsigned Generations = 0;

        bool operator==(const LayoutKey&) const = default;
    };

    struct Shown {
        LayoutKey Key;
        std::vector<StyledRun> Runs;
        std::vector<PlacedGlyph> Glyphs;
        float Size = 0;
        int LineCount = 0;
        bool Valid = false;
    };

    void Build(GraphicMesh& mesh) override;
    void Refresh(float pixelScale);
    void LayOut(LayoutKey key);
    LayoutKey KeyFor(float pixelScale);

    std::string text;
    unsigned textVersion = 0;  ///< Counts changes of the text, so that a frame need not compare or copy it.
    Transient<Shown> shown;
};

}  // namespace Engine
