#include "engine/core/EnumNames.h"

namespace Engine::Detail {

std::string_view MemberNameIn(std::string_view signature) {
    // The compiler writes "[with auto Value = Some::Enum::Member]" for a member and "(Some::Enum)7" for any other
    // value.
    constexpr std::string_view marker = "Value = ";
    const std::size_t start = signature.find(marker);
    if (start == std::string_view::npos) return {};
    std::string_view value = signature.substr(start + marker.size());
    value = value.substr(0, value.find_first_of("];"));
    if (value.empty() || value.front() == '(') return {};
    const std::size_t qualifier = value.rfind("::");
    return qualifier == std::string_view::npos ? value : value.substr(qualifier + 2);
}

}  // namespace Engine::Detail
