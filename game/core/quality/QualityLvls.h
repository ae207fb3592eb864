#pragma once

namespace Game {

/// The graphics quality choices of the settings buttons, from the lowest.
enum class QualityLvls {
    Low = 0,
    Mid = 1,
    High = 2,
    Ultra = 3,
};

}  // namespace Game
