#pragma once

namespace Game {

/// The time of day of an authored environment setting.
enum class Day_Part {
    Morning = 0,
    Night = 1,
};

}  // namespace Game
