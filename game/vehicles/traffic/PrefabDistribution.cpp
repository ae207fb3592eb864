/*
 * Blends tables of weighted templates and draws from them. Blending scales each table to 100,
 * weighs it by its distance, adds up equal templates and scales the sum again. Drawing works on
 * the actual total, so a table need not be normalised first.
 */
#include "game/vehicles/traffic/PrefabDistribution.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace Game::Traffic {

namespace {

float RoundToHundredths(float value) {
    return Round(value * 100) / 100;
}

// Templates match by reference, so a template named twice, even within one table, ends up as one
// entry.
void AddChance(PrefabDistribution& sum, const PrefabDistribution::Chance& chance) {
    for (PrefabDistribution::Chance& entry : sum.Chances) {
        if (entry.Prefab == chance.Prefab) {
            entry.Percent += chance.Percent;
            return;
        }
    }
    sum.Chances.push_back(chance);
}

/// 1/d for each distance; when some lie at distance 0, those alone, equally.
std::vector<float> InverseDistances(const std::vector<std::pair<PrefabDistribution, float>>& tables) {
    const bool anyAtZero = std::ranges::any_of(tables, [](const auto& table) { return table.second <= 0; });
    std::vector<float> weights;
    weights.reserve(tables.size());
    for (const auto& [table, distance] : tables) {
        weights.push_back(anyAtZero ? (distance <= 0 ? 1.0f : 0.0f) : 1 / distance);
    }
    return weights;
}

}  // namespace

float PrefabDistribution::Total() const {
    float sum = 0;
    for (const Chance& chance : Chances) sum += chance.Percent;
    return sum;
}

PrefabDistribution& PrefabDistribution::Normalize() {
    const float sum = Total();
    if (sum == 0) return *this;
    // Rounding may miss 100 slightly: three equal chances become 33.33 each, 99.99 together.
    for (Chance& chance : Chances) chance.Percent = RoundToHundredths(100 / sum * chance.Percent);
    return *this;
}

PrefabDistribution PrefabDistribution::AverageDistribution(const std::vector<PrefabDistribution>& distributions) {
    PrefabDistribution sum;
    for (const PrefabDistribution& distribution : distributions) {
        for (const Chance& chance : distribution.Chances) AddChance(sum, chance);
    }
    // `Normalize` returns a reference, so without the move the table would be copied out.
    return std::move(sum.Normalize());
}

PrefabDistribution PrefabDistribution::AverageDistanceDistribution(
    const std::vector<std::pair<PrefabDistribution, float>>& distributionToDistance) {
    const std::vector<float> weights = InverseDistances(distributionToDistance);
    float weightSum = 0;
    for (float weight : weights) weightSum += weight;

    std::vector<PrefabDistribution> weighted;
    weighted.reserve(distributionToDistance.size());
    for (std::size_t i = 0; i < distributionToDistance.size(); ++i) {
        PrefabDistribution copy = distributionToDistance[i].first;
        // Puts the tables on one scale, so that only distance decides their influence and not how
        // large their raw numbers are.
        copy.Normalize();
        for (Chance& chance : copy.Chances) {
            // With weights 1 and 0.33 the shares are 0.75 and 0.25, so a chance of 40 in the
            // farther table counts as 10.
            chance.Percent = weights[i] * (1 / weightSum) * chance.Percent;
            // Drops traces below a tenth of a percent; the entry stays listed with no chance, and
            // the final scaling spreads what was lost over the others.
            if (chance.Percent < 0.1f) chance.Percent = 0;
        }
        weighted.push_back(std::move(copy));
    }
    return std::move(AverageDistribution(weighted).Normalize());
}

Ref<SceneObject> PrefabDistribution::GetRandomPrefab() const {
    const float total = Total();
    if (Chances.empty() || total <= 0) return nullptr;
    const float r = Random().Range(0.0f, total);
    float runningSum = 0;
    for (const Chance& chance : Chances) {
        // Chances 30 and 70 with a draw of 45: 45 is not below 30, but is below 100, so the second
        // wins. The strict comparison keeps an entry of 0 from being drawn.
        if (r < runningSum + chance.Percent) return chance.Prefab;
        runningSum += chance.Percent;
    }
    // Only a draw of exactly the total gets here; it goes to the last template that has a chance at all.
    for (auto chance = Chances.rbegin(); chance != Chances.rend(); ++chance) {
        if (chance->Percent > 0) return chance->Prefab;
    }
    return Chances.back().Prefab;
}

std::string PrefabDistribution::GetStatusForLog() const {
    std::string status;
    for (const Chance& chance : Chances) {
        status += fmt::format("{}% - {}\n", chance.Percent, chance.Prefab ? chance.Prefab->Name() : "null");
    }
    return status;
}

}  // namespace Game::Traffic
