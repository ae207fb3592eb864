#pragma once

#include <vector>

#include "game/character/stats/CharacterStatDisplay.h"

namespace Engine {
class CanvasRect;
class Image;
class Slider;
}  // namespace Engine

namespace Game {

/// Shows a stat as the fill of a slider on the same object.
class StatBar final : public CharacterStatDisplay {
public:
    bool DoSetColor = false;  ///< Paint the fill in `BarColor` when created.
    Color BarColor = Colors::White;
    float fillAmountPercent = 1;  ///< The slider's value at a full stat.
    Ref<Image> fillImage;
    bool DoBlink = true;
    /// Rectangles that lengthen with the stat's maximum, so that a raised maximum shows as a longer bar: each is as
    /// wide as it was made, plus `LengthPerPoint` canvas units for each point above `BaseMaximum`, to `MaxGrowth`.
    std::vector<Ref<CanvasRect>> GrowingRects;
    float LengthPerPoint = 0;
    float BaseMaximum = 100;
    float MaxGrowth = 400;

    void UpdateDisplayValue() override;
    void OnChanged(float /*amount*/) override {}
    void Blink(Color /*colour*/) {}
    void BlinkRed() {}
    void BlinkGreen() {}

private:
    void OnCreate() override;
    void OnEnable() override { delayedBlink = false; }
    /// The slider, found on first use; without one the bar switches itself off.
    Ref<Engine::Slider> FindSlider();
    void PaintFill();
    void Grow();

    Ref<Engine::Slider> slider;
    bool delayedBlink = false;
    float dx = 0;                   ///< The latest fill fraction.
    std::vector<float> baseWidths;  ///< Of `GrowingRects`, as they were made.
};

}  // namespace Game
