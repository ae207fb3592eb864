/*
 * Shows one faction's standing on two sliders. The ranges are set at creation, while the values
 * are read on enabling and whenever `UpdateValues` is called, so a change of standing does not
 * appear by itself.
 */
#include "game/ui/hud/CurrentRelationsView.h"

#include <cmath>

#include "engine/canvas/Slider.h"
#include "game/npc/factions/FactionsManager.h"

namespace Game::UI {

namespace {

void Range(const Ref<Slider>& slider, float low, float high) {
    if (!slider) return;
    slider->SetMinValue(low);
    slider->SetMaxValue(high);
}

}  // namespace

void CurrentRelationsView::Setup() {
    // Depends on `m_ClampInverted`, so changing that flag later needs another `Setup`.
    const float low = m_ClampInverted ? 0 : -10, high = m_ClampInverted ? 5 : 10;
    Range(RelationSlider, low, high);
    Range(RelationSubSlider, low, high);
}

void CurrentRelationsView::UpdateValues() {
    if (!Factions::FactionsManager::Exists()) return;
    const float value = Factions::FactionsManager::Instance().GetPlayerRelationsValue(m_ObservedFaction);
    // Inverted, a standing of -7 gives 3.5 here and 3 on the main slider; -10 fills the range of
    // 5.
    const float sub = m_ClampInverted ? std::abs(value * 0.5f) : value;
    const float main = m_ClampInverted ? std::floor(sub) : value;
    if (RelationSubSlider) RelationSubSlider->SetValue(sub);
    if (RelationSlider) RelationSlider->SetValue(main);
}

}  // namespace Game::UI
