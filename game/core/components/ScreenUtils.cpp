/*
 * Works out both ratios afresh on each call; a 1280 x 720 screen scales by 2000 / 3000, about
 * 0.67.
 */
#include "game/core/components/ScreenUtils.h"

#include "engine/core/Screen.h"

namespace Game {

float ScreenUtils::ScaleRatio() {
    return static_cast<float>(Engine::Screen::Width() + Engine::Screen::Height()) / 3000;
}

float ScreenUtils::DpxRatio() {
    const float dpi = Engine::Screen::DotsPerInch();
    return dpi == 0 ? 1 : dpi / 160;
}

}  // namespace Game
