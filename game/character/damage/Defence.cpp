/*
 * Looks up, writes and combines the per-kind shares that HitEntity::OnHit takes off a blow. Writes
 * go through SetValue, which clamps to the limits in force at that moment, so the combining
 * methods settle the limits before they touch any entry. The operators work on a fresh Defence and
 * leave their operands unchanged.
 */
#include "game/character/damage/Defence.h"

#include <algorithm>

namespace Game {

float Defence::GetValue(DamageType type) const {
    const auto found = std::find_if(defencePrimitives.rbegin(), defencePrimitives.rend(),
                                    [type](const DefencePrimitive& entry) { return entry.DamageType == type; });
    return found == defencePrimitives.rend() ? 0 : found->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float value) {
    const float clamped = value < MinLimit ? MinLimit : value > MaxLimit ? MaxLimit : value;
    const auto found = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    if (found != defencePrimitives.end()) {
        found->DefenceMultiplier = clamped;
    } else {
        defencePrimitives.emplace_back(type, clamped);
    }
}

std::vector<DamageType> Defence::Kinds() const {
    std::vector<DamageType> kinds;
    for (const DefencePrimitive& entry : defencePrimitives) {
        if (std::ranges::find(kinds, entry.DamageType) == kinds.end()) kinds.push_back(entry.DamageType);
    }
    return kinds;
}

void Defence::Set(const Defence& other) {
    // The limits come first because SetValue clamps against them. Copied into an empty Defence, a
    // kind listed twice collapses into one entry holding the later value, the one GetValue reads
    // from the source.
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const DefencePrimitive& entry : other.defencePrimitives) SetValue(entry.DamageType, entry.DefenceMultiplier);
}

void Defence::Add(const Defence& other) {
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    // With both sides limited to 0..1 the sum allows 0..2, so 0.6 plus 0.7 stays 1.3.
    for (DamageType type : other.Kinds()) SetValue(type, GetValue(type) + other.GetValue(type));
}

void Defence::Sub(const Defence& other) {
    MinLimit -= other.MinLimit;
    MaxLimit -= other.MaxLimit;
    for (DamageType type : other.Kinds()) SetValue(type, GetValue(type) - other.GetValue(type));
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference;
    difference.Set(a);
    difference.Sub(b);
    return difference;
}

Defence operator*(const Defence& a, float factor) {
    Defence product;
    product.Set(a);
    // The copy's own entries: a source holding a kind twice must not have it scaled twice.
    for (Defence::DefencePrimitive& entry : product.defencePrimitives) {
        // The limits are not scaled: under 0..1, 0.6 times 2 is stored as 1. The kind is already
        // listed, so SetValue appends nothing and the loop's iterators stay valid.
        product.SetValue(entry.DamageType, product.GetValue(entry.DamageType) * factor);
    }
    return product;
}

}  // namespace Game
