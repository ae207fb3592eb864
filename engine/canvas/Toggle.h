#pragma once

#include "engine/canvas/Selectable.h"

namespace Engine {

/// A switch that a tap turns on and off. `Checkmark` is drawn only while it is on.
///
/// Every change, from a finger or from code, raises `ValueChanged` once, and only if the state really changed;
/// `SetIsOnWithoutNotify` changes it silently.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> Checkmark;
    Signal<bool> ValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

private:
    void OnEnable() override;
    void OnPointerClick(PointerEvent& pointer) override;

    void Set(bool on, bool notify);
    void ShowMark();

    bool isOn = false;
};

}  // namespace Engine
