/*
 * Small text helpers: comparison without regard to ASCII case, splitting into views, and readable
 * class names from type information.
 */
#include "engine/core/Text.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Engine {

namespace {
// Unlike `std::tolower`, this ignores the locale and accepts negative char values.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // The rest is added even when empty, so "a,,b" gives "a", "" and "b", "a," gives "a" and
        // "", and an empty text gives one empty piece.
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Only the outer name loses its namespaces: "Engine::Ref<Game::Door>" becomes "Ref<Game::Door>".
    const std::size_t arguments = full.find('<');
    // Searches backwards from the first "<"; without one, `arguments` is npos and the whole name
    // is searched.
    const std::size_t qualifier = full.rfind("::", arguments);
    return qualifier == std::string::npos ? full : full.substr(qualifier + 2);
}

}  // namespace Engine
