#pragma once

#include <vector>

#include "game/character/damage/DamageType.h"

namespace Game {

/// The share of incoming damage blocked, per kind of damage.
class Defence {
public:
    /// One kind of damage and the fraction of it that is removed.
    struct DefencePrimitive {
        Game::DamageType DamageType = DamageType::Instant;
        float DefenceMultiplier = 0;

        DefencePrimitive() = default;
        DefencePrimitive(Game::DamageType type, float multiplier) : DamageType(type), DefenceMultiplier(multiplier) {}
    };

    /// Normally one entry per kind. With two of a kind, reads take the later one and writes change the earlier one.
    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;  ///< Every written value is clamped into [MinLimit, MaxLimit].
    float MaxLimit = 1;

    void Init(int capacity) { defencePrimitives.reserve(capacity); }

    /// 0 for a kind without an entry.
    float GetValue(DamageType type) const;
    void SetValue(DamageType type, float value);

    /// The kinds listed, each once, in the order of their first entries.
    std::vector<DamageType> Kinds() const;

    /// Takes the other's limits, then writes each of its entries; entries of kinds it lacks stay.
    void Set(const Defence& other);
    /// Adds the other's limits, then the other's value of each kind it lists to the value of the same kind.
    void Add(const Defence& other);
    void Sub(const Defence& other);

    friend Defence operator+(const Defence& a, const Defence& b);
    friend Defence operator-(const Defence& a, const Defence& b);
    friend Defence operator*(const Defence& a, float factor);
};

}  // namespace Game
