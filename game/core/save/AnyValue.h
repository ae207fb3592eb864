#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/EnumNames.h"
#include "engine/core/JsonValue.h"

namespace Game::Save {

/// A value could not be turned into the type asked for: text that is no number, a number out of range, not-a-number
/// for an integer, an enumeration member for another enumeration.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An enumeration that carries its stored type name: `constexpr std::string_view StoredTypeName(Faction)` next to the
/// enumeration, found by argument-dependent lookup.
template <class Enum>
concept StoredEnum = std::is_enum_v<Enum> && requires(Enum value) {
    { StoredTypeName(value) } -> std::convertible_to<std::string_view>;
};

/// Specialise as true for an enumeration whose members are bits, which is stored as the names of its set members.
template <class Enum>
inline constexpr bool IsBitFlags = false;

/// An enumeration member as the value text holds it: its enumeration's stored name and the member's name (or names
/// joined by "," for bits, or a number as text for a value that is no member).
struct EnumValue {
    std::string TypeName;
    std::string Name;
    std::optional<std::int64_t> Number;  ///< Known when the enumeration is.

    /// The number follows from the name where it is known.
    bool operator==(const EnumValue& other) const { return TypeName == other.TypeName && Name == other.Name; }
};

/// The primitive types of the value text, each with its stored type name.
template <class T>
concept Primitive = std::same_as<T, bool> || std::same_as<T, std::int8_t> || std::same_as<T, std::uint8_t> ||
    std::same_as<T, std::int16_t> || std::same_as<T, std::uint16_t> || std::same_as<T, std::int32_t> ||
    std::same_as<T, std::uint32_t> || std::same_as<T, std::int64_t> || std::same_as<T, float> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

template <Primitive T>
constexpr std::string_view PrimitiveTypeName() {
    if constexpr (std::same_as<T, bool>)
        return "System.Boolean";
    else if constexpr (std::same_as<T, std::int8_t>)
        return "System.SByte";
    else if constexpr (std::same_as<T, std::uint8_t>)
        return "System.Byte";
    else if constexpr (std::same_as<T, std::int16_t>)
        return "System.Int16";
    else if constexpr (std::same_as<T, std::uint16_t>)
        return "System.UInt16";
    else if constexpr (std::same_as<T, std::int32_t>)
        return "System.Int32";
    else if constexpr (std::same_as<T, std::uint32_t>)
        return "System.UInt32";
    else if constexpr (std::same_as<T, std::int64_t>)
        return "System.Int64";
    else if constexpr (std::same_as<T, float>)
        return "System.Single";
    else if constexpr (std::same_as<T, double>)
        return "System.Double";
    else
        return "System.String";
}

class AnyValue;

/// The types that `To` converts into.
template <class T>
concept Convertible = Primitive<T> || StoredEnum<T> || std::same_as<T, AnyValue>;

/// A value declared with the universal object type: null, or a primitive or enumeration member that keeps its own
/// type, which is written with it. Reading a stored value first yields one of these.
class AnyValue {
public:
    using Value = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                               std::int32_t, std::uint32_t, std::int64_t, float, double, std::string, EnumValue>;

    AnyValue() = default;
    template <class T>
    requires Primitive<std::remove_cvref_t<T>> AnyValue(T&& value) : value(std::forward<T>(value)) {}
    AnyValue(const char* text) : value(std::string(text)) {}
    AnyValue(EnumValue member) : value(std::move(member)) {}
    template <StoredEnum Enum>
    AnyValue(Enum member)
        : value(EnumValue{std::string(StoredTypeName(member)), NameOfStored(member),
                          static_cast<std::int64_t>(member)}) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    const Value& Get() const { return value; }
    /// "null" for null.
    std::string_view TypeName() const;

    /// From a value declared with the universal object type: tagged by "$type" and "$content", or a bare JSON value
    /// (an integer as a 64-bit integer, a number with a point as a double). Throws `JsonError` for anything else.
    static AnyValue FromJson(const Engine::JsonValue& json);
    /// With its "$type", as rule 2 of the value text writes it.
    Engine::JsonValue ToTaggedJson() const;
    /// Only the plain form.
    Engine::JsonValue ToPlainJson() const;

    bool operator==(const AnyValue&) const = default;

    template <StoredEnum Enum>
    static std::string NameOfStored(Enum member);

private:
    Value value;
};

/// The plain JSON form of a 32-bit float: rounded to 7 significant digits, then widened, so that 0.1 is written as
/// 0.1. The largest finite floats, the infinities and not-a-number are widened as they are.
Engine::JsonValue PlainFloat(float value);

/// Whether `name` is the stored name of a primitive type.
bool IsPrimitiveTypeName(std::string_view name);

namespace Detail {
std::int64_t ToInteger(const AnyValue& value, std::int64_t lowest, std::int64_t highest, std::string_view target);
bool ToBool(const AnyValue& value);
float ToFloat(const AnyValue& value);
double ToDouble(const AnyValue& value);
std::string ToText(const AnyValue& value);
/// The member's name, when the value is a member of the enumeration of that stored name.
std::string EnumMemberText(const AnyValue& value, std::string_view enumTypeName);
[[noreturn]] void FailEnum(std::string_view text, std::string_view enumTypeName);

template <class Enum>
std::optional<Enum> ParseStoredEnum(std::string_view text) {
    if (const auto member = Engine::ParseEnum<Enum>(text)) return member;
    std::underlying_type_t<Enum> bits{};
    if constexpr (IsBitFlags<Enum>) {
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find(',', start), text.size());
            const auto member = Engine::ParseEnum<Enum>(text.substr(start, end - start));
            if (!member) return std::nullopt;
            bits |= static_cast<std::underlying_type_t<Enum>>(*member);
            start = end + 1;
        }
        return static_cast<Enum>(bits);
    }
    const auto number = text.data();
    const auto result = std::from_chars(number, number + text.size(), bits);
    if (result.ec != std::errc() || result.ptr != number + text.size()) return std::nullopt;
    return static_cast<Enum>(bits);
}
}  // namespace Detail

/// Converts by the general value conversion of the stored values: between numbers of any kind and width (doubles
/// round half to even), text parsed as a number or boolean, a nonzero number as true, a member to its own
/// enumeration or to its number. Throws `ConversionError`; null converts only to empty text.
template <Convertible T>
T To(const AnyValue& value) {
    if constexpr (std::same_as<T, bool>) {
        return Detail::ToBool(value);
    } else if constexpr (std::integral<T>) {
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(Detail::ToInteger(value, Limits::lowest(), Limits::max(), PrimitiveTypeName<T>()));
    } else if constexpr (std::same_as<T, float>) {
        return Detail::ToFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        return Detail::ToDouble(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return Detail::ToText(value);
    } else if constexpr (StoredEnum<T>) {
        const std::string_view typeName = StoredTypeName(T{});
        const std::string text = Detail::EnumMemberText(value, typeName);
        if (const auto member = Detail::ParseStoredEnum<T>(text)) return *member;
        Detail::FailEnum(text, typeName);
    } else {
        return value;
    }
}

template <StoredEnum Enum>
std::string AnyValue::NameOfStored(Enum member) {
    if constexpr (IsBitFlags<Enum>) {
        if (!Engine::ParseEnum<Enum>(Engine::NameOf(member))) {
            std::string names;
            const auto bits = static_cast<std::underlying_type_t<Enum>>(member);
            for (const auto& [value, name] : Engine::MembersOf<Enum>()) {
                const auto memberBits = static_cast<std::underlying_type_t<Enum>>(value);
                if (memberBits == 0 || (bits & memberBits) != memberBits) continue;
                if (!names.empty()) names += ',';
                names += name;
            }
            if (!names.empty()) return names;
        }
    }
    return Engine::NameOf(member);
}

}  // namespace Game::Save
