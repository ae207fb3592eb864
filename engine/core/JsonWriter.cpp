/*
 * Turns a tree of values into compact text by appending to one string. `Write` chooses by kind,
 * and arrays and objects call it again for their children, so the call depth follows the nesting
 * of the value. Texts are decoded from UTF-8 and escaped as UTF-16 units, while keys are copied
 * byte by byte. Finite doubles pass through `FormatSignificant`, which is also open to other
 * callers.
 */
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/JsonText.h"

namespace Engine {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Decodes one UTF-8 sequence at `at` and moves past it. A malformed sequence yields the replacement character and
/// moves one byte on, so that any byte string can be written.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    // Counts the bytes that follow the lead byte. 0x80 to 0xBF can only continue a sequence, so as
    // a lead they get -1.
    int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (lead >= 0xF8 || length < 0 || at + length > text.size()) return ReplacementCharacter;
    // Keeps the payload bits of the lead: 5, 4 or 3 of them for lengths 1, 2 and 3. For C3 A9 that
    // is 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    char32_t codePoint = lead & (0x3F >> length);
    for (int i = 0; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return ReplacementCharacter;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Indexed by length, this refuses code points spelled with more bytes than they need: C0 80
    // decodes to 0, which is below 0x80.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate) return ReplacementCharacter;
    // Moves on only after every check has passed. The earlier returns leave `at` just behind the
    // lead, so a cut-off E2 82 yields two replacement characters, one for each byte.
    at += length;
    return codePoint;
}

void AppendUnit(std::string& out, char32_t unit) {
    fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(unit));
}

void AppendEscaped(std::string& out, char32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        AppendUnit(out, 0xD800 + (codePoint >> 10));
        AppendUnit(out, 0xDC00 + (codePoint & 0x3FF));
    } else {
        AppendUnit(out, codePoint);
    }
}

void WriteText(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\0': out += "\\0"; break;
            default:
                if (c > 127)
                    AppendEscaped(out, c);
                else
                    out += static_cast<char>(c);
        }
    }
    out += '"';
}

/// Keys keep every other character as it is, so that they read back unchanged.
void WriteKey(std::string& out, std::string_view key) {
    out += '"';
    for (const char c : key) {
        // Looking at single bytes is enough, as the bytes of a longer UTF-8 sequence are all 0x80
        // or above and cannot equal a quote or backslash.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void WriteDouble(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
    } else {
        const std::string text = FormatSignificant(value, 15);
        out += text;
        // Without a point or exponent the reader would take the number for an integer, so 5 gains
        // ".0", while 1E+20 stays as it is.
        if (text.find_first_of(".eE") == std::string::npos) out += ".0";
    }
}

void Write(std::string& out, const JsonValue& value);

void WriteArray(std::string& out, const JsonArray& items) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        Write(out, items[i]);
    }
    out += ']';
}

void WriteObject(std::string& out, const JsonObject& members) {
    out += '{';
    bool first = true;
    for (const JsonMember& member : members) {
        if (!first) out += ',';
        first = false;
        WriteKey(out, member.Key);
        out += ':';
        Write(out, member.Value);
    }
    out += '}';
}

void Write(std::string& out, const JsonValue& value) {
    switch (value.GetKind()) {
        case JsonValue::Kind::Null: out += "null"; break;
        case JsonValue::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
        case JsonValue::Kind::Integer: fmt::format_to(std::back_inserter(out), "{}", value.AsInteger()); break;
        case JsonValue::Kind::Double: WriteDouble(out, value.AsDouble()); break;
        case JsonValue::Kind::Text: WriteText(out, value.AsText()); break;
        case JsonValue::Kind::Array: WriteArray(out, value.AsArray()); break;
        case JsonValue::Kind::Object: WriteObject(out, value.AsObject()); break;
    }
}

}  // namespace

std::string FormatSignificant(double value, int significantDigits) {
    char text[64];
    // Does not depend on the locale, so the decimal separator is a point everywhere. With 15
    // digits the sum 0.1 + 0.2 comes out as 0.3, which reads back as a slightly different double.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, significantDigits);
    std::string result(text, written.ptr);
    for (char& c : result) {
        // `to_chars` writes a small exponent e, so 1e-05 has to be turned into 1E-05.
        if (c == 'e') c = 'E';
    }
    return result;
}

std::string WriteJson(const JsonValue& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace Engine
