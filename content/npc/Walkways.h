#pragma once

#include "content/Content.h"

namespace Content::City {
struct CityModel;
}

namespace Content::Npc {

/// The navigation mesh over the city's ground, sidewalks, ramps and beach, round its buildings, along which fighters
/// chase and flee. The first scene of a run cuts it on a worker thread; `FinishWalkways` takes it into use.
void AddWalkways(const City::CityModel& city);

/// Waits for the cut that `AddWalkways` started, if any, and takes its mesh into use. Call it once the rest of the
/// scene is built, before its first frame.
void FinishWalkways();

}  // namespace Content::Npc
