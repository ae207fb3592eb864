#pragma once

namespace Game {

/// Whether the day-night manager's sun is up.
enum class DayStatus {
    Day = 0,
    Night = 1,
};

}  // namespace Game
