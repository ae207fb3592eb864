#pragma once

#include "content/city/StreetPlan.h"
#include "game/vehicles/traffic/RoadGraph.h"

namespace Content::City {

/// The road graph that traffic drives and the sidewalk graph that pedestrians walk, both from the street plan.
struct CityGraphs {
    Game::Traffic::RoadGraph Roads;
    Game::Traffic::RoadGraph Sidewalks;
};

/// Roads join the crossroads along every street, with two lanes each way and low limits at corners. Sidewalks
/// ring every crossroad 10 m out on each side, run along both sides of every street and cross each arm on its
/// zebra. Segments longer than the preprocessor allows are split.
CityGraphs BuildGraphs(const StreetPlan& plan);

/// km/h at a crossroad and at a bend.
inline constexpr float CrossroadSpeedLimit = 30;
inline constexpr float BendSpeedLimit = 25;

}  // namespace Content::City
