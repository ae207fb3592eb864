#pragma once

#include <cstdint>

#include "content/city/Buildings.h"
#include "content/city/CityGraphs.h"
#include "content/city/CityLook.h"
#include "content/city/CityParts.h"
#include "engine/navigation/NavGeometry.h"

namespace Content::City {

/// The seed of the city that ships.
inline constexpr std::uint64_t CitySeed = 20240611;

/// Everything the city was made from, for the scene and the tests that look at it.
struct CityModel {
    StreetPlan Plan;
    Content::City::Ground Ground;
    std::vector<Building> Buildings;
    CityGraphs Graphs;
    /// The graphs as the traffic manager reads them.
    std::string RoadGraphText, SidewalkGraphText;
    CityPlaces Places;
    /// The axis-aligned static boxes and their layers: the ground, buildings and props that stand on it.
    std::vector<std::pair<Bounds, int>> Solids;
    /// The materials it is drawn with, shared by every batch, so that the day and night can change them.
    CityLook Look;
};

/// The ground that people walk, with buildings and props standing on it as solid boxes, for the navigation mesh.
Engine::NavGeometry WalkableGeometry(const CityModel& city);

/// Plans the city of `seed` and builds its scene objects under a new root object "City": ground, buildings, props
/// and landmarks drawn merged per sector, their static colliders, the sea and its water volume.
CityModel BuildCity(std::uint64_t seed = CitySeed);

}  // namespace Content::City
