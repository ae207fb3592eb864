#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// How a stretch of text looks, as its tags say.
struct TextStyle {
    bool Bold = false;
    std::optional<float> Size;           ///< Canvas units; none keeps the label's size.
    std::optional<Engine::Color> Color;  ///< None keeps the label's colour.

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of characters in one style.
struct StyledRun {
    std::string Text;  ///< UTF-8, tags removed.
    TextStyle Style;
};

/// Splits text with tags into styled runs. Tags nest and each closes the latest of its kind:
///
///     <b>bold</b>  <color=#ff8800>orange</color>  <color=#ff880080>half clear</color>  <color=red>red</color>
///     <size=48>larger</size>
///
/// Colour names are red, green, blue, white, black, grey (or gray), yellow, orange, cyan and magenta. Anything that
/// is not one of these tags, and a closing tag with nothing open, is shown as it stands.
std::vector<StyledRun> ParseRichText(std::string_view text);

}  // namespace Engine
