#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The name of a parameter or a state, turned into a number once so that code which sets parameters every step
/// compares numbers, not text. Made implicitly from a name: `animator.SetFloat("Forward", 1)`.
class AnimatorKey {
public:
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(std::string_view name) : value(Hash(name)) {}
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}

    constexpr std::uint32_t Value() const { return value; }
    constexpr auto operator<=>(const AnimatorKey&) const = default;

private:
    /// FNV-1a: stable across runs and builds, so keys may be kept in tables made at compile time.
    static constexpr std::uint32_t Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return hash;
    }

    std::uint32_t value = 0;
};

}  // namespace Engine
