#pragma once

#include "content/Content.h"
#include "content/city/CityLook.h"

namespace Game {
class DayNightManager;
}

namespace Content::Environment {

/// Seconds of a whole day in the city: ten minutes, half of it night.
inline constexpr float CityDayLength = 600;

/// The city's sky through the day: a sun that turns over the island once a day, the sky, sky light and haze of day,
/// dawn or dusk and night, stars, clouds drifting in from the sea, and the lit windows and lamps of the night. Returns
/// the manager that runs it.
Game::DayNightManager& AddDayNight(const City::CityLook& look);

}  // namespace Content::Environment
