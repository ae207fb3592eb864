/*
 * Reads a JSON text into a value by recursive descent: methods share one cursor, and `ParseValue`
 * chooses by the first character which of them reads on, while arrays and objects call it again
 * for their elements. Besides standard JSON it takes a leading byte order mark, NaN, the
 * infinities and a few more escapes. Limits on text size, nesting and number of values are checked
 * on the way, and bad input throws `JsonError`. The cursor and counts are never reset, so a parser
 * reads one document.
 */
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/JsonText.h"

namespace Engine {

namespace {

/// Beyond this many members an object keeps an index of its keys while it is read, so that a long dictionary
/// does not cost quadratic time.
constexpr std::size_t IndexedObjectSize = 16;

// Splits the code point into groups of six bits from the low end, with the length marked in the
// first byte: U+20AC becomes E2 82 AC. Surrogates do not arrive here, as `ParseUnicodeEscape` has
// already joined or replaced them.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

/// The largest doubles written with 15 significant digits: the text lies just beyond them, yet stands for them.
constexpr long double LargestWrittenDouble = 1.79769313486232E+308L;

/// The largest double, with its sign, for a text that overflows only because it was written with 15 digits.
std::optional<double> LargestDoubleWritten(std::string_view number) {
    // This needs a `long double` that reaches further than a double; where it does not, the parse
    // itself goes out of range and the answer is none.
    long double wide = 0;
    const char* end = number.data() + number.size();
    const auto result = std::from_chars(number.data(), end, wide);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    const long double size = std::abs(wide);
    // 1.79769313486232E+308 falls between the two bounds and becomes the largest double, while
    // 1.8E+308 lies beyond them and stays an error.
    if (size <= std::numeric_limits<double>::max() || size > LargestWrittenDouble) return std::nullopt;
    return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

class Parser {
public:
    Parser(std::string_view text, const JsonLimits& limits) : text(text), limits(limits) {}

    JsonValue ParseDocument() {
        if (text.size() > limits.MaxTextBytes) {
            throw JsonError(
                fmt::format("The text is too long: {} bytes, at most {}", text.size(), limits.MaxTextBytes));
        }
        // The mark counts towards the size limit and towards the positions in error messages.
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        SkipSpace();
        if (at == text.size()) throw JsonError("No input");
        JsonValue value = ParseValue();
        SkipSpace();
        if (at != text.size()) Fail("Unexpected text after the value");
        return value;
    }

private:
    // Positions count bytes from 1, so a caller that has already stepped past the offending
    // character must step back first.
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonError(fmt::format("{} at character {}", what, at + 1));
    }

    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) ++at;
    }

    // The zero given at the end matches no bracket or quote, so callers can compare without
    // testing for the end.
    char Peek() const { return at < text.size() ? text[at] : '\0'; }

    bool AtEnd() const { return at >= text.size(); }

    void Expect(char c) {
        SkipSpace();
        if (AtEnd()) Fail(fmt::format("Expected '{}' but the text ended", c));
        if (text[at] != c) Fail(fmt::format("Expected '{}' but found '{}'", c, text[at]));
        ++at;
    }

    // Moves the cursor only on a match. Just the prefix is compared: "truex" is taken as true, and
    // the x then fails in whatever reads next.
    bool TakeWord(std::string_view word) {
        if (!text.substr(at).starts_with(word)) return false;
        at += word.size();
        return true;
    }

    JsonValue ParseValue() {
        SkipSpace();
        if (AtEnd()) Fail("Expected a value but the text ended");
        // Containers count as well as their elements, so [1, 2] makes three values. Keys do not
        // count, because `ParseObject` reads them through `ParseText` directly.
        if (++values > limits.MaxValues) Fail(fmt::format("More than {} values", limits.MaxValues));
        switch (const char c = text[at]) {
            case '{': return ParseObject();
            case '[': return ParseArray();
            case '"': return ParseText();
            default:
                if (TakeWord("true")) return true;
                if (TakeWord("false")) return false;
                if (TakeWord("null")) return nullptr;
                if (TakeWord("NaN")) return std::numeric_limits<double>::quiet_NaN();
                if (TakeWord("Infinity")) return std::numeric_limits<double>::infinity();
                // Must come before the number test, since a minus sign would send it to
                // `ParseNumber`.
                if (TakeWord("-Infinity")) return -std::numeric_limits<double>::infinity();
                if (IsNumberCharacter(c)) return ParseNumber();
                Fail(fmt::format("Unexpected character '{}'", c));
        }
    }

    // Takes the longest run of characters that can occur in a number and leaves the judging to
    // `from_chars`, which must use up all of it. So "1-2" is gathered whole and then refused,
    // because parsing stops after the 1.
    JsonValue ParseNumber() {
        const std::size_t start = at;
        while (at < text.size() && IsNumberCharacter(text[at])) ++at;
        const std::string_view number = text.substr(start, at - start);
        const char* end = number.data() + number.size();
        // A point or an exponent makes a double: 5 is read as an integer, 5.0 and 5e0 as doubles.
        if (number.find_first_of(".eE") != std::string_view::npos) {
            double value = 0;
            const auto result = std::from_chars(number.data(), end, value);
            if (result.ec == std::errc::result_out_of_range && result.ptr == end) {
                if (const auto largest = LargestDoubleWritten(number)) return *largest;
            }
            if (result.ec != std::errc() || result.ptr != end)
                throw JsonError(fmt::format("Bad double format with {}", number));
            return value;
        }
        std::int64_t value = 0;
        // An integer beyond 64 bits, such as 9223372036854775808, is refused rather than turned
        // into a double.
        const auto result = std::from_chars(number.data(), end, value);
        if (result.ec != std::errc() || result.ptr != end)
            throw JsonError(fmt::format("Bad Int64 format with {}", number));
        return value;
    }

    // Nesting is recursion here, so this limit also bounds the use of the stack. With a limit of
    // 2, [[1]] passes and [[[1]]] fails. Each caller lowers `depth` again when its container
    // closes; a throw ends the whole parse, so nothing needs restoring then.
    void EnterNested() {
        if (++depth > limits.MaxDepth) Fail(fmt::format("More than {} levels of nesting", limits.MaxDepth));
    }

    JsonValue ParseArray() {
        EnterNested();
        ++at;
        JsonArray items;
        SkipSpace();
        // Only here may the closing bracket stand in place of an element. After a comma
        // `ParseValue` demands a value, so [1,] fails.
        if (Peek() == ']') {
            ++at;
        } else {
            do items.push_back(ParseValue());
            while (TakeSeparator(']'));
        }
        --depth;
        return items;
    }

    /// After an element: true for a comma, false for the closing bracket.
    bool TakeSeparator(char closing) {
        SkipSpace();
        if (AtEnd()) Fail(fmt::format("Expected ',' or '{}' but the text ended", closing));
        const char c = text[at++];
        if (c == ',') return true;
        if (c == closing) return false;
        // Steps back so that the error gives the position of the character found.
        --at;
        Fail(fmt::format("Expected ',' or '{}' but found '{}'", closing, c));
    }

    JsonValue ParseObject() {
        EnterNested();
        ++at;
        JsonObject members;
        // Maps a key to its member's position, and stays empty while the object is small enough to
        // be searched directly.
        std::unordered_map<std::string, std::size_t> index;
        SkipSpace();
        if (Peek() == '}') {
            ++at;
        } else {
            do {
                SkipSpace();
                if (Peek() != '"') Fail("Expected a quoted key");
                std::string key = ParseText().AsText();
                Expect(':');
                AddMember(members, index, std::move(key), ParseValue());
            } while (TakeSeparator('}'));
        }
        --depth;
        return members;
    }

    /// A repeated key keeps its first place and takes the last value.
    static void AddMember(JsonObject& members, std::unordered_map<std::string, std::size_t>& index, std::string key,
                          JsonValue value) {
        if (members.size() < IndexedObjectSize) {
            if (JsonValue* earlier = members.Find(key)) {
                *earlier = std::move(value);
                return;
            }
        } else {
            // The first key to arrive once 16 members are stored fills the index with all of them.
            // Positions stay right from then on, because members are only appended or given a new
            // value in place.
            if (index.empty()) {
                for (std::size_t i = 0; const JsonMember& member : members) index.emplace(member.Key, i++);
            }
            if (const auto earlier = index.find(key); earlier != index.end()) {
                (members.begin() + earlier->second)->Value = std::move(value);
                return;
            }
            // The key is copied here because it is moved into the member next, and the size before
            // appending is the position it will take.
            index.emplace(key, members.size());
        }
        members.Append(std::move(key), std::move(value));
    }

    // The cursor must be at the opening quote. Going byte by byte does not split UTF-8 characters,
    // since none of the bytes in a longer one equals a quote or a backslash; raw line breaks are
    // kept as they stand.
    JsonValue ParseText() {
        ++at;
        std::string out;
        while (true) {
            if (AtEnd()) Fail("The text ended inside a quoted text");
            const char c = text[at++];
            if (c == '"') return out;
            if (c == '\\') {
                ParseEscape(out);
            } else {
                out += c;
            }
        }
    }

    void ParseEscape(std::string& out) {
        if (AtEnd()) Fail("The text ended inside an escape");
        switch (const char c = text[at++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'a': out += '\a'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case '0': out += '\0'; break;
            case 'u': AppendUtf8(out, ParseUnicodeEscape()); break;
            default: --at; Fail(fmt::format("Unknown escape '\\{}'", c));
        }
    }

    // The cursor never passes the end of the text, so the subtraction cannot wrap. Comparing the
    // end pointer catches a run cut short by another character, as in "00G1".
    char32_t ParseHexUnit() {
        if (text.size() - at < 4) Fail("Expected four hexadecimal digits after \\u");
        unsigned unit = 0;
        const auto result = std::from_chars(text.data() + at, text.data() + at + 4, unit, 16);
        if (result.ptr != text.data() + at + 4) Fail("Expected four hexadecimal digits after \\u");
        at += 4;
        return unit;
    }

    /// A surrogate pair becomes one character; a lone surrogate becomes the replacement character.
    char32_t ParseUnicodeEscape() {
        const char32_t unit = ParseHexUnit();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        // Only a high surrogate can open a pair; a low one that comes first goes straight to the
        // replacement.
        if (unit <= 0xDBFF && text.substr(at).starts_with("\\u")) {
            const std::size_t pairStart = at;
            at += 2;
            const char32_t low = ParseHexUnit();
            // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            at = pairStart;
        }
        return 0xFFFD;
    }

    std::string_view text;
    const JsonLimits& limits;
    std::size_t at = 0;
    int depth = 0;
    std::size_t values = 0;  ///< Read so far, counted against the limit.
};

}  // namespace

// The parser only refers to the text and the limits, so it is made and used up within this one
// expression, while both are alive.
JsonValue ParseJson(std::string_view text, const JsonLimits& limits) {
    return Parser(text, limits).ParseDocument();
}

}  // namespace Engine
