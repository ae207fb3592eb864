/*
 * Keeps a toggle, its knob and an optional slider in step with one volume of `SoundManager`. A
 * change of the volume comes in through `ShowVolume`, which only displays it; a change by the user
 * goes out through `ToggleAction`, which stores it.
 */
#include "game/core/sound/SoundButtonToggle.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

void SoundButtonToggle::OnCreate() {
    toggle = Find<Toggle>();
    SoundManager::Instance().AddValueChangeByType(Type,
                                                  SoundManager::ValueChanged(this, &SoundButtonToggle::ShowVolume));
}

void SoundButtonToggle::OnFirstFrame() {
    ShowVolume(SoundManager::Instance().GetValueByType(Type));
}

// Silently, so that the toggle's own handler does not send the volume back while it is being sent out.
void SoundButtonToggle::ShowVolume(float value) {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(value > 0);
    MoveKnob(value > 0);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    SoundManager& sounds = SoundManager::Instance();
    const float current = sounds.GetValueByType(Type);
    // Switching off stores 0, so the former level is not kept: 0.8 switched off and on again comes
    // back as 0.5.
    const float value = isChecked ? (current > 0 ? current : RestoredVolume) : 0;
    MoveKnob(isChecked);
    sounds.SetValueByType(value, Type);
    if (!ValueSlider) return;
    // The slider is moved only when it disagrees about silence, so a level it already shows stays
    // put.
    if (!isChecked && ValueSlider->Value() > 0) ValueSlider->SetValue(0);
    if (isChecked && ValueSlider->Value() == 0) ValueSlider->SetValue(value);
}

void SoundButtonToggle::MoveKnob(bool on) {
    if (!Slider) return;
    CanvasRect* knob = CanvasRect::Of(*Slider);
    if (!knob) return;
    const Vec2 target(on ? -KnobTravel : KnobTravel, knob->AnchoredPosition().y);
    Tweens::MoveAnchored(*knob, target, KnobSeconds).SetRealTime();
}

}  // namespace Game
