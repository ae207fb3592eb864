#pragma once

#include "engine/canvas/Selectable.h"

namespace Engine {

class CanvasRect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between two ends that a finger sets by pressing or dragging along it. Its fill covers the part from the
/// start to the value, and its handle sits at the value; both are laid out by their anchors in their parents.
///
/// Every change of the value, from a finger or from code, raises `ValueChanged` once, and only if the value really
/// changed; `SetValueWithoutNotify` changes it silently.
class Slider final : public Selectable, public DragHandler {
public:
    Ref<CanvasRect> FillRect;
    Ref<CanvasRect> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Signal<float> ValueChanged;

    float Value() const { return value; }
    /// Clamped to the ends, and rounded with `WholeNumbers`.
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    /// 0 at the start, 1 at the end.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Moving an end clamps the value, which notifies if it changes.
    void SetMinValue(float end);
    void SetMaxValue(float end);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool on);

private:
    void OnEnable() override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    bool UsesDragThreshold() const override { return false; }

    void Set(float newValue, bool notify);
    float Limited(float candidate) const;
    void ShowValue();
    /// The rectangle a finger's position is read in: the handle's or the fill's parent, or the slider's own.
    CanvasRect* Track() const;
    void FollowFinger(const PointerEvent& pointer);
    int Axis() const;
    bool Reversed() const;

    float value = 0;
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    float grip = 0;  ///< How far from the handle's centre the finger took it, in track units, so it does not jump.
};

}  // namespace Engine
