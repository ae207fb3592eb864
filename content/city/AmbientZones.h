#pragma once

#include "content/city/CityBuilder.h"

namespace Content::City {

/// The name of the root object that holds the zones and, under "AudioSorses", their sound objects.
inline constexpr const char* AmbientZonesRoot = "AmbientSounds";

/// Places the ambient sound zones of the city under a root of their own, apart from the stashed sector objects: surf
/// along the beach, wind and birds in each park, traffic and voices over downtown. A park within downtown is nested
/// in its zone, so that downtown quietens around it.
void PlaceAmbientZones(const CityModel& city);

}  // namespace Content::City
