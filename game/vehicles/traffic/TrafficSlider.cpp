/*
 * Turns one slider position into the stored vehicle and pedestrian counts.
 */
#include "game/vehicles/traffic/TrafficSlider.h"

#include "engine/canvas/Slider.h"
#include "game/core/quality/QualityManager.h"

namespace Game::Traffic {

void TrafficSlider::OnCreate() {
    DensitySlider = Find<Slider>();
}

void TrafficSlider::UpdteValue() {
    if (DensitySlider) DensitySlider->SetValueWithoutNotify(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficSlider::ChangeDensity(float density) {
    const int d = TruncateToInt(density);
    // From 7 up, pedestrians get five more than vehicles: 7.9 stores 12 and 7, 6.9 stores 6 and 6.
    QualityManager::SetCountPedestrians(density >= 7 ? d + 5 : d);
    QualityManager::SetCountVehicles(d);
}

}  // namespace Game::Traffic
