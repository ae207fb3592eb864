#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// Only ASCII letters count as having a case.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A class's name without its namespaces, for messages.
std::string ClassName(const std::type_info& type);

}  // namespace Engine
