#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/JsonValue.h"

// Compact JSON text as the game stores it, and a reader that also takes ordinary hand-written JSON.
namespace Engine {

/// What the reader accepts before it gives up with an error.
struct JsonLimits {
    std::size_t MaxTextBytes = 64 << 20;
    int MaxDepth = 256;  ///< Arrays and objects inside each other.
    /// Values of every kind, arrays and objects included: a value takes many times the room of its text.
    std::size_t MaxValues = 1 << 22;
};

/// Without any space or line break. Doubles have at most 15 significant digits and always show a point or an
/// exponent (5 is written 5.0); the infinities and not-a-number are the bare words Infinity, -Infinity and NaN.
/// Texts escape quote, backslash, the control characters \a \b \f \n \r \t \0, and every UTF-16 unit above 127 as
/// \u and four lower-case hexadecimal digits. Object keys escape only quote and backslash.
std::string WriteJson(const JsonValue& value);

/// One value, with optional whitespace around its parts. A number is a double when its text holds ".", "e" or "E"
/// or is one of the words above, otherwise a 64-bit integer; the text that the writer gives the largest doubles reads
/// as them, although it lies just beyond. Throws `JsonError`, also for text beyond the limits.
JsonValue ParseJson(std::string_view text, const JsonLimits& limits = {});

/// A finite double in general form with at most that many significant digits, without trailing zeros: 0.1, 5,
/// 1E-05, 1.5E+20. The exponent form is used below 0.0001 and from 1E+digits on.
std::string FormatSignificant(double value, int significantDigits);

}  // namespace Engine
