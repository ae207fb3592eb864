/*
 * Draws a stat as the fraction of a slider and can lengthen chosen rectangles as the maximum
 * rises. Each redraw first adjusts the widths and then sets the fill, and the slider is looked up
 * once and kept.
 */
#include "game/character/stats/StatBar.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Log.h"

namespace Game {

void StatBar::OnCreate() {
    if (DoSetColor) PaintFill();
    CharacterStatDisplay::OnCreate();
}

void StatBar::PaintFill() {
    const Ref<Slider> bar = FindSlider();
    if (!bar) return;
    if (!bar->FillRect) {
        Log::Error("Can't set the color because fillRect is null");
        return;
    }
    const Ref<Image> fill = bar->FillRect->Find<Image>();
    if (!fill) {
        Log::Error("Can't set the color because can't find Image");
        return;
    }
    fill->SetColor(BarColor);
}

Ref<Slider> StatBar::FindSlider() {
    if (slider) return slider;
    slider = Find<Slider>();
    if (!slider) {
        Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return slider;
}

void StatBar::UpdateDisplayValue() {
    Grow();
    // A maximum of 0 draws an empty bar instead of dividing by it. With 30 of 120 and a full value
    // of 0.5, the fraction is 0.25 and the slider gets 0.125.
    dx = max > 0 ? Clamp01(current / max) : 0;
    if (const Ref<Slider> bar = FindSlider()) bar->SetValue(fillAmountPercent * dx);
}

}  // namespace Game

namespace Game {

void StatBar::Grow() {
    if (LengthPerPoint <= 0) return;
    // Widths are first recorded before any growth is applied, so later redraws add to the original
    // width and do not pile up.
    if (baseWidths.size() != GrowingRects.size()) {
        baseWidths.clear();
        for (const Ref<CanvasRect>& rect : GrowingRects) baseWidths.push_back(rect ? rect->SizeDelta().x : 0);
    }
    // At 2 units per point over a base of 100, a maximum of 150 adds 100 units, and one of 400
    // would add 600 but stops at a limit of 400.
    const float growth = Clamp((max - BaseMaximum) * LengthPerPoint, 0.0f, MaxGrowth);
    for (std::size_t i = 0; i < GrowingRects.size(); ++i) {
        if (!GrowingRects[i]) continue;
        const Vec2 size = GrowingRects[i]->SizeDelta();
        if (size.x != baseWidths[i] + growth) GrowingRects[i]->SetSizeDelta({baseWidths[i] + growth, size.y});
    }
}

}  // namespace Game
