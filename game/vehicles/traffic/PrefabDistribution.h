#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"

namespace Game::Traffic {

/// Templates with the percent chance of each, for picking who walks, who drives and what comes.
class PrefabDistribution {
public:
    struct Chance {
        Ref<SceneObject> Prefab;
        float Percent = 0;  ///< Need not add up to 100 until normalised.
    };

    std::vector<Chance> Chances;

    /// Rescales the chances to add up to 100, each rounded to two decimals. A table whose chances add up to
    /// nothing is left as it is.
    PrefabDistribution& Normalize();

    /// The chances of all tables added up per template, normalised; templates keep the order of first mention.
    static PrefabDistribution AverageDistribution(const std::vector<PrefabDistribution>& distributions);
    /// Tables blended by the inverse of their distance, so that nearer ones weigh more. Tables at distance 0, if
    /// any, take all the weight between them.
    static PrefabDistribution AverageDistanceDistribution(
        const std::vector<std::pair<PrefabDistribution, float>>& distributionToDistance);

    /// A template drawn by its chance; none from an empty table or one whose chances add up to nothing.
    Ref<SceneObject> GetRandomPrefab() const;

    /// A line "percent% - name" for each chance.
    std::string GetStatusForLog() const;

    float Total() const;
};

}  // namespace Game::Traffic
