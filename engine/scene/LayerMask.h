/*
 * Keeps a set of up to 32 layers as one bit each in an unsigned integer, so that union,
 * intersection and complement are single bitwise operations, also in constant expressions.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

inline constexpr int LayerCount = 32;

/// A set of layers: `LayerMask{Layer::Terrain, Layer::Water}`. The game names the layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        // Each layer must lie from 0 to LayerCount - 1. Layers 0 and 2 give 1 | 4, which is 5; a
        // repeated layer changes nothing.
        for (int layer : layers) bits |= 1u << layer;
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    constexpr std::uint32_t Bits() const { return bits; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }

    constexpr LayerMask operator~() const { return FromBits(~bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(bits & other.bits); }
    constexpr bool operator==(const LayerMask&) const = default;

private:
    std::uint32_t bits = 0;
};

}  // namespace Engine
