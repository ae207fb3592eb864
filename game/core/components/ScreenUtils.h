#pragma once

namespace Game {

/// Scales for laying out by the screen, against the 1920 x 1080 screen the interface is drawn for.
class ScreenUtils {
public:
    static constexpr int EthalonWidth = 1920;
    static constexpr int EthalonHeight = 1080;

    /// 1 at 1920 x 1080: the sum of the sides over 3000.
    static float ScaleRatio();
    /// Dots per inch over 160; 1 when the platform does not know them.
    static float DpxRatio();
};

}  // namespace Game
