#include "game/core/quality/QualitySlider.h"

#include "engine/canvas/Slider.h"
#include "game/core/quality/QualityManager.h"

namespace Game {

// The stored distance is put in before the low end, so that raising the end never drags a value of 0 up to 100
// and has the slider's handler store that.
void QualitySlider::OnCreate() {
    slider = FindInChildren<Slider>();
    if (slider) {
        slider->SetMaxValue(static_cast<float>(QualityManager::MaxFarClipPlane));
        slider->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
        slider->SetMinValue(static_cast<float>(QualityManager::MinFarClipPlane));
    }
    QualityManager::updateQuality.Add(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::OnDestroy() {
    QualityManager::updateQuality.Remove(this, &QualitySlider::UpdateSlider);
}

void QualitySlider::UpdateSlider() {
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::ChangeValue(float value) {
    if (ApplyNow) {
        QualityManager::Instance().ChangeCameraCliping(value);
    } else {
        QualityManager::SetFarClipPlane(TruncateToInt(value));
    }
}

}  // namespace Game
