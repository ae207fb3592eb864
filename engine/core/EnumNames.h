#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The member names of any scoped enumeration, taken from the compiler so that no list can fall out of step.
namespace Engine {

/// The values searched for members. Specialise it next to an enumeration that reaches further.
template <class Enum>
inline constexpr std::pair<int, int> EnumValueRange{-16, 64};

template <class Enum>
struct EnumMember {
    Enum Value;
    std::string_view Name;
};

namespace Detail {

template <auto Value>
constexpr const char* SignatureNaming() {
    return __PRETTY_FUNCTION__;
}

/// Empty when the signature shows a cast number instead of a member.
std::string_view MemberNameIn(std::string_view signature);

template <class Enum, int First, int... Offsets>
std::vector<EnumMember<Enum>> ListMembers(std::integer_sequence<int, Offsets...>) {
    static constexpr const char* signatures[] = {SignatureNaming<static_cast<Enum>(First + Offsets)>()...};
    std::vector<EnumMember<Enum>> members;
    int value = First;
    for (const char* signature : signatures) {
        const std::string_view name = MemberNameIn(signature);
        if (!name.empty()) members.push_back({static_cast<Enum>(value), name});
        ++value;
    }
    return members;
}

}  // namespace Detail

/// In order of value.
template <class Enum>
const std::vector<EnumMember<Enum>>& MembersOf() {
    constexpr auto range = EnumValueRange<Enum>;
    static const auto members =
        Detail::ListMembers<Enum, range.first>(std::make_integer_sequence<int, range.second - range.first + 1>());
    return members;
}

/// A value that is no member is written as its number.
template <class Enum>
std::string NameOf(Enum value) {
    for (const auto& member : MembersOf<Enum>()) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& member : MembersOf<Enum>()) {
        if (member.Name == name) return member.Value;
    }
    return std::nullopt;
}

}  // namespace Engine
