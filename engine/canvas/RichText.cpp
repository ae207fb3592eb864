/*
 * Scans text from left to right, keeping the open styles on stacks and cutting a new run wherever
 * the style changes. ParseRichText finds each '<' and the next '>' and hands what lies between to
 * OpenTags, which either changes a stack or refuses the tag. Refused tags stay in the output as
 * text, so bad markup never fails the parse.
 */
#include "engine/canvas/RichText.h"

#include <charconv>

#include "engine/core/Text.h"

namespace Engine {

namespace {

std::optional<Color> NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, Color> names[] = {
        {"red", Colors::Red},     {"green", Colors::Green},     {"blue", Colors::Blue},
        {"white", Colors::White}, {"black", Colors::Black},     {"grey", Colors::Grey},
        {"gray", Colors::Grey},   {"yellow", Colors::Yellow},   {"orange", Color{1, 0.65f, 0}},
        {"cyan", Colors::Cyan},   {"magenta", Colors::Magenta},
    };
    for (const auto& [known, color] : names) {
        if (EqualIgnoringCase(known, name)) return color;
    }
    return std::nullopt;
}

// Takes a name, or '#' with six or eight hex digits; other lengths give none.
std::optional<Color> ParseColor(std::string_view value) {
    if (value.empty() || value[0] != '#') return NamedColor(value);
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
    // from_chars stops at the first character it can't read, so the end is compared too: "ff88zz"
    // is refused rather than read as ff88.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (value.size() == 6) return Color::Hex(bits);
    // The last two digits are alpha: ff880080 splits into colour ff8800 and 0x80, which is 128 /
    // 255, about 0.5.
    return Color::Hex(bits >> 8, float(bits & 255) / 255.0f);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "48px" is refused.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

/// The styles opened so far, one stack per kind of tag.
struct OpenTags {
    std::vector<bool> Bold;
    std::vector<float> Size;
    std::vector<Color> Colors;

    TextStyle Current() const {
        TextStyle style;
        style.Bold = !Bold.empty();
        if (!Size.empty()) style.Size = Size.back();
        if (!Colors.empty()) style.Color = Colors.back();
        return style;
    }

    /// Applies the tag between '<' and '>' and says whether it was one.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Bold.push_back(true), true;
        if (tag == "/b") return Pop(Bold);
        if (tag == "/color") return Pop(Colors);
        if (tag == "/size") return Pop(Size);
        if (tag.starts_with("color=")) {
            const auto color = ParseColor(tag.substr(6));
            // A colour that can't be read pushes nothing, and the false result makes the caller
            // show the tag as text.
            return color && (Colors.push_back(*color), true);
        }
        if (tag.starts_with("size=")) {
            const auto size = ParseSize(tag.substr(5));
            return size && (Size.push_back(*size), true);
        }
        return false;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
};

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text) {
    std::vector<StyledRun> runs;
    OpenTags open;
    const auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        const TextStyle style = open.Current();
        // Neighbouring pieces of equal style join one run, so a refused tag does not split the
        // text around it.
        if (runs.empty() || runs.back().Style != style) runs.push_back({"", style});
        runs.back().Text += piece;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t opening = text.find('<', at);
        if (opening == std::string_view::npos) break;
        const std::size_t closing = text.find('>', opening + 1);
        if (closing == std::string_view::npos) break;
        append(text.substr(at, opening - at));
        const std::string_view tag = text.substr(opening + 1, closing - opening - 1);
        if (open.Apply(tag)) {
            at = closing + 1;
        } else {
            append("<");  // Not a tag: shown as typed, and what follows is looked at again.
            // Steps past the '<' alone, as a real tag may start inside the refused stretch: in
            // "a<<b>c" the tag "<b" is refused, then "b" is applied, giving "a<" plain and "c"
            // bold.
            at = opening + 1;
        }
    }
    // Also takes the rest after a '<' that has no '>'.
    append(text.substr(at));
    return runs;
}

}  // namespace Engine
