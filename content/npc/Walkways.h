#pragma once

#include "content/Content.h"

namespace Content::City {
struct CityModel;
}

namespace Content::Npc {

/// The navigation mesh over the city's ground, sidewalks, ramps and beach, round its buildings, along which fighters
/// chase and flee.
void AddWalkways(const City::CityModel& city);

}  // namespace Content::Npc
