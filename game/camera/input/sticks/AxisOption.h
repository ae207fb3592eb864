#pragma once

namespace Game {

/// Which of its two axes an on-screen stick or pad writes.
enum class AxisOption {
    Both = 0,
    OnlyHorizontal = 1,
    OnlyVertical = 2,
};

}  // namespace Game
