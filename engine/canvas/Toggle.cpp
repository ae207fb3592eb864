/*
 * Keeps a switch and its mark in step: taps and code share one setter, which signals a change
 * last, once state and mark agree.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/Graphic.h"

namespace Engine {

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn;
    isOn = on;
    ShowMark();
    if (changed && notify) ValueChanged.Raise(isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = Checkmark.Get()) mark->SetEnabled(isOn);
}

void Toggle::OnPointerClick(PointerEvent& pointer) {
    if (IsHeldBy(pointer) && IsInteractable()) SetIsOn(!isOn);
}

}  // namespace Engine
