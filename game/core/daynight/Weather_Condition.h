#pragma once

namespace Game {

/// The weather of an authored environment setting.
enum class Weather_Condition {
    Plane = 0,  ///< Clear weather.
    Stormy = 1,
    Raining = 2,
    Cloudy = 3,
    Snowing = 4,
};

}  // namespace Game
