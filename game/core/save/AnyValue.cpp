/*
 * Reads, writes and converts values that carry their own type. `FromJson` picks a reader by the
 * "$type" name and takes an unlisted name for an enumeration; `ToTaggedJson` writes the same form
 * back. The `Detail` functions do the work of `To`: each visits the held alternative, and those
 * that can fail give an empty optional for a pair of types that does not convert and report it in
 * one place through `Fail`. Malformed JSON throws `JsonError`, while a value that does not fit the
 * requested type throws `ConversionError`.
 */
#include "game/core/save/AnyValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/JsonText.h"
#include "engine/core/Text.h"

namespace Game::Save {

namespace {

using Engine::JsonError;
using Engine::JsonValue;

/// Halfway between the largest float and the next power of two: doubles below it still round to the largest float.
constexpr double FloatOverflow = 3.4028235677973366e38;

// `std::integral` also holds for bool, which needs branches of its own in the conversions.
template <class T>
constexpr bool IsInteger = std::integral<T> && !std::same_as<T, bool>;

template <class T>
constexpr bool IsReal = std::same_as<T, float> || std::same_as<T, double>;

// Never returns, so callers may use their optional right after the check that leads here.
[[noreturn]] void Fail(const AnyValue& value, std::string_view target) {
    throw ConversionError(fmt::format("The {} {} cannot be converted to {}", value.TypeName(),
                                      Engine::WriteJson(value.ToPlainJson()), target));
}

std::string_view Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The whole text must be one number: " +12 " gives 12, while "12a", "1.5", empty text and a number
// beyond 64 bits give nothing. The plus sign is removed by hand because `std::from_chars` does not
// accept one.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<double> ParseReal(std::string_view text) {
    text = Trimmed(text);
    // These three spellings are the ones `RealText` writes, so such values survive a trip through
    // text.
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string RealText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return Engine::FormatSignificant(value, digits);
}

// The range is tested before the cast, because casting a finite double beyond the float range is
// undefined. 3.4028235e38 lies just above the largest float and becomes that float; 3.41e38 gives
// nothing. Infinities and not-a-number pass through.
std::optional<float> NarrowToFloat(double value) {
    if (!std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max()) return static_cast<float>(value);
    if (std::abs(value) < FloatOverflow) return std::copysign(std::numeric_limits<float>::max(), value);
    return std::nullopt;
}

/// A member of `$content` as the primitive type that `$type` names.
template <class T>
AnyValue ContentAs(const JsonValue& content, std::string_view typeName) {
    // The kind must match the named type. Nothing is converted at this stage, so the text "5"
    // under an integer type is refused.
    const auto wrongKind = [&] {
        return JsonError(fmt::format("The content of a {} is {}", typeName, Engine::KindName(content.GetKind())));
    };
    if constexpr (std::same_as<T, bool>) {
        if (!content.IsBool()) throw wrongKind();
        return content.AsBool();
    } else if constexpr (std::same_as<T, std::string>) {
        if (!content.IsText()) throw wrongKind();
        return content.AsText();
    } else if constexpr (std::same_as<T, double>) {
        if (!content.IsNumber()) throw wrongKind();
        return content.AsDouble();
    } else if constexpr (std::same_as<T, float>) {
        if (!content.IsNumber()) throw wrongKind();
        const std::optional<float> narrowed = NarrowToFloat(content.AsDouble());
        if (!narrowed) throw JsonError(fmt::format("{} is out of the range of {}", content.AsDouble(), typeName));
        return *narrowed;
    } else {
        if (!content.IsInteger()) throw wrongKind();
        const std::int64_t number = content.AsInteger();
        // Refuses what the cast below would wrap: 300 for an unsigned 8-bit type would otherwise
        // become 44.
        if (!std::in_range<T>(number)) throw JsonError(fmt::format("{} is out of the range of {}", number, typeName));
        // The cast selects the variant alternative, so the value keeps its exact width and is
        // written back under the same type name.
        return static_cast<T>(number);
    }
}

using ContentReader = AnyValue (*)(const JsonValue&, std::string_view);

template <class... T>
constexpr auto PrimitiveReaders() {
    // Pairs each stored type name with the `ContentAs` instance for that type, at compile time.
    return std::array<std::pair<std::string_view, ContentReader>, sizeof...(T)>{
        std::pair{PrimitiveTypeName<T>(), &ContentAs<T>}...};
}

// Must list every type of the `Primitive` concept. The name of one left out would fall through to
// `EnumContent` and be read as an enumeration's.
constexpr auto primitiveReaders =
    PrimitiveReaders<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                     std::int64_t, float, double, std::string>();

// The enumeration's members are not known here, only its name. The integer 3 and the text "3" both
// give the name "3" and the number 3; a text such as "Red" gives no number, so it cannot be
// converted to a number later.
AnyValue EnumContent(const JsonValue& content, std::string_view typeName) {
    if (content.IsInteger()) {
        return EnumValue{std::string(typeName), std::to_string(content.AsInteger()), content.AsInteger()};
    }
    if (!content.IsText()) {
        throw JsonError(fmt::format("The content of {} is {}", typeName, Engine::KindName(content.GetKind())));
    }
    return EnumValue{std::string(typeName), content.AsText(), ParseInteger(content.AsText())};
}

}  // namespace

// For an enumeration member the view points into this value, so it must not outlive or be kept
// across a change of it.
std::string_view AnyValue::TypeName() const {
    return std::visit(
        []<class T>(const T& held) -> std::string_view {
            if constexpr (std::same_as<T, std::monostate>)
                return "null";
            else if constexpr (std::same_as<T, EnumValue>)
                return held.TypeName;
            else
                return PrimitiveTypeName<T>();
        },
        value);
}

AnyValue AnyValue::FromJson(const JsonValue& json) {
    switch (json.GetKind()) {
        case JsonValue::Kind::Null: return {};
        case JsonValue::Kind::Bool: return json.AsBool();
        case JsonValue::Kind::Integer: return json.AsInteger();
        case JsonValue::Kind::Double: return json.AsDouble();
        case JsonValue::Kind::Text: return json.AsText();
        case JsonValue::Kind::Array: throw JsonError("Expected a primitive value but found an array");
        case JsonValue::Kind::Object: break;
    }
    const JsonValue* type = json.Find("$type");
    const JsonValue* content = json.Find("$content");
    // Both keys are required, and "$type" must be text; other keys are ignored.
    if (!type || !type->IsText() || !content) throw JsonError("Expected a primitive value but found an object");
    const std::string& typeName = type->AsText();
    for (const auto& [name, read] : primitiveReaders) {
        if (name == typeName) return read(*content, typeName);
    }
    // A name outside the table is not an error in itself. The content must then be an integer or
    // text.
    return EnumContent(*content, typeName);
}

JsonValue AnyValue::ToTaggedJson() const {
    // Null has no type to record and is written bare, which `FromJson` reads back as null.
    if (IsNull()) return nullptr;
    return Engine::JsonObject{{"$content", ToPlainJson()}, {"$type", TypeName()}};
}

// Drops the type: a member becomes its bare name, and an 8-bit 5 looks the same as a 64-bit one.
// Only the tagged form can restore the exact alternative.
JsonValue AnyValue::ToPlainJson() const {
    return std::visit(
        []<class T>(const T& held) -> JsonValue {
            if constexpr (std::same_as<T, std::monostate>)
                return nullptr;
            else if constexpr (std::same_as<T, EnumValue>)
                return held.Name;
            else if constexpr (std::same_as<T, float>)
                return PlainFloat(held);
            else
                return held;
        },
        value);
}

JsonValue PlainFloat(float value) {
    // The largest float must skip the rounding: at 7 digits it would become 3.402823e38, which is
    // a smaller number.
    if (!std::isfinite(value) || std::abs(value) == std::numeric_limits<float>::max()) {
        return static_cast<double>(value);
    }
    // Seven digits do not tell all floats apart: 16777216 is written as 16777220.
    const std::string rounded = Engine::FormatSignificant(value, 7);
    double widened = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), widened);
    return widened;
}

bool IsPrimitiveTypeName(std::string_view name) {
    return std::ranges::any_of(primitiveReaders, [&](const auto& reader) { return reader.first == name; });
}

namespace Detail {

// Every source is brought to a 64-bit integer first, and the target's range is checked on that.
// Reals are rounded, so 2.5 gives 2 and 3.5 gives 4, but text must already be whole: "2.5" fails.
std::int64_t ToInteger(const AnyValue& value, std::int64_t lowest, std::int64_t highest, std::string_view target) {
    const std::optional<std::int64_t> number = std::visit(
        [&]<class T>(const T& held) -> std::optional<std::int64_t> {
            if constexpr (std::same_as<T, bool>) {
                return held ? 1 : 0;
            } else if constexpr (IsInteger<T>) {
                return held;
            } else if constexpr (IsReal<T>) {
                // Rounds half to even in the default rounding mode. The upper bound is tested as highest + 1, which
                // a double holds exactly.
                const double rounded = std::nearbyint(static_cast<double>(held));
                // Not-a-number has to be caught here, since both comparisons below are false for
                // it and it would reach the cast.
                if (!std::isfinite(rounded)) return std::nullopt;
                // Tested on the double, because casting one beyond 64 bits is undefined. For an
                // unsigned 8-bit target, 255.4 rounds to 255 and passes, while 255.5 rounds to 256
                // and is refused.
                if (rounded < static_cast<double>(lowest) || rounded >= static_cast<double>(highest) + 1.0) {
                    return std::nullopt;
                }
                return static_cast<std::int64_t>(rounded);
            } else if constexpr (std::same_as<T, std::string>) {
                return ParseInteger(held);
            } else if constexpr (std::same_as<T, EnumValue>) {
                // Empty for a member that was read by name, which then fails below.
                return held.Number;
            } else {
                return std::nullopt;
            }
        },
        value.Get());
    // Covers the sources that were not range-checked above, such as a 64-bit 300 or the text "300"
    // for an 8-bit target.
    if (!number || *number < lowest || *number > highest) Fail(value, target);
    return *number;
}

bool ToBool(const AnyValue& value) {
    const std::optional<bool> result = std::visit(
        []<class T>(const T& held) -> std::optional<bool> {
            if constexpr (std::same_as<T, bool>) {
                return held;
            } else if constexpr (IsInteger<T>) {
                return held != 0;
            } else if constexpr (IsReal<T>) {
                // Not-a-number differs from 0 and would otherwise count as true.
                if (std::isnan(held)) return std::nullopt;
                return held != 0;
            } else if constexpr (std::same_as<T, std::string>) {
                const std::string_view text = Trimmed(held);
                // Only the two words are taken, in any case, so the "True" that `ToText` writes
                // reads back; the text "1" is refused although the number 1 is true.
                if (Engine::EqualIgnoringCase(text, "true")) return true;
                if (Engine::EqualIgnoringCase(text, "false")) return false;
                return std::nullopt;
            } else {
                return std::nullopt;
            }
        },
        value.Get());
    if (!result) Fail(value, PrimitiveTypeName<bool>());
    return *result;
}

double ToDouble(const AnyValue& value) {
    const std::optional<double> result = std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::same_as<T, bool> || IsInteger<T> || IsReal<T>) {
                // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes
                // 9007199254740992.
                return static_cast<double>(held);
            } else if constexpr (std::same_as<T, std::string>) {
                return ParseReal(held);
            } else if constexpr (std::same_as<T, EnumValue>) {
                if (!held.Number) return std::nullopt;
                return static_cast<double>(*held.Number);
            } else {
                return std::nullopt;
            }
        },
        value.Get());
    if (!result) Fail(value, PrimitiveTypeName<double>());
    return *result;
}

float ToFloat(const AnyValue& value) {
    // A held float is returned untouched. Everything else goes through a double and is then
    // narrowed, so 1e39 fails here rather than becoming infinity.
    if (const float* held = std::get_if<float>(&value.Get())) return *held;
    const std::optional<float> result = NarrowToFloat(ToDouble(value));
    if (!result) Fail(value, PrimitiveTypeName<float>());
    return *result;
}

// Has a result for every alternative and never calls `Fail`. Reals are cut to 7 or 15 significant
// digits, so the text may not give back the identical number. The 8-bit integers are written as
// digits, not as characters.
std::string ToText(const AnyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::same_as<T, std::monostate>)
                return {};
            else if constexpr (std::same_as<T, bool>)
                return held ? "True" : "False";
            else if constexpr (IsInteger<T>)
                return std::to_string(held);
            else if constexpr (std::same_as<T, float>)
                return RealText(held, 7);
            else if constexpr (std::same_as<T, double>)
                return RealText(held, 15);
            else if constexpr (std::same_as<T, std::string>)
                return held;
            else
                return held.Name;
        },
        value.Get());
}

// Accepts only a member held under exactly this type name. A plain string is refused even if it
// spells a member, and so is a member of the same name from another enumeration.
std::string EnumMemberText(const AnyValue& value, std::string_view enumTypeName) {
    const auto* member = std::get_if<EnumValue>(&value.Get());
    if (!member || member->TypeName != enumTypeName) Fail(value, enumTypeName);
    return member->Name;
}

// Reached from `To` when the type name matched but the text is neither a member nor a number that
// fits. It never returns, which is why `To` has no return after the call.
void FailEnum(std::string_view text, std::string_view enumTypeName) {
    throw ConversionError(fmt::format("\"{}\" is no member of {}", text, enumTypeName));
}

}  // namespace Detail

}  // namespace Game::Save
