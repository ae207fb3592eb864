/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Writes end
 * in Set, which limits the value, redraws it and raises ValueChanged on a real change. Fingers go
 * the other way: FollowFinger turns a place on the track into a fraction of the range, for fingers
 * the Selectable base accepted as holding.
 */
#include "engine/canvas/Slider.h"

#include <cmath>

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"

namespace Engine {

int Slider::Axis() const {
    return Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, fraction));
}

float Slider::Limited(float candidate) const {
    // The ends are sorted first, as the minimum may be set above the maximum.
    const float limited = Clamp(candidate, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? Round(limited) : limited;
}

void Slider::Set(float newValue, bool notify) {
    // Not a number would compare as a change on every write and leave the fill and handle nowhere.
    if (std::isnan(newValue))
        return Log::Warning("{} was given a value that is not a number; it keeps {}", Path(), value);
    const float limited = Limited(newValue);
    const bool changed = limited != value;
    value = limited;
    // Redrawn even when the value stays, since the range may have moved: 5 sits at 0.5 in 0 to 10
    // but at 0.25 in 0 to 20.
    ShowValue();
    if (changed && notify) ValueChanged.Raise(value);
}

void Slider::SetMinValue(float end) {
    minValue = end;
    SetValue(value);
}

void Slider::SetMaxValue(float end) {
    maxValue = end;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    SetValue(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    const int axis = Axis();
    const float at = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (CanvasRect* fill = FillRect.Get()) {
        Vec2 low(0, 0), high(1, 1);
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (Reversed()) {
            low[axis] = at;
        } else {
            high[axis] = at;
        }
        fill->SetAnchors(low, high);
    }
    if (CanvasRect* handle = HandleRect.Get()) {
        Vec2 low = handle->AnchorMin(), high = handle->AnchorMax();
        // Both anchors meet at one point along the axis; across it the handle keeps its own.
        low[axis] = high[axis] = at;
        handle->SetAnchors(low, high);
    }
}

// Prefers the handle's parent, then the fill's, so that fingers are measured in the rectangle the
// moving part sits in.
CanvasRect* Slider::Track() const {
    for (const Ref<CanvasRect>& part : {HandleRect, FillRect}) {
        if (!part) continue;
        const Ref<Transform> parent = part->GetTransform().Parent();
        if (CanvasRect* track = parent ? CanvasRect::Of(parent->GetObject()) : nullptr) return track;
    }
    return CanvasRect::Of(GetObject());
}

void Slider::OnPointerDown(PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    // The base refuses the finger when the control can't be used.
    if (!IsHeldBy(pointer)) return;
    grip = 0;
    CanvasRect* track = Track();
    const CanvasRect* handle = HandleRect.Get();
    if (track && handle && handle->ContainsScreenPoint(pointer.Position())) {
        // Taken by the handle: it keeps its place under the finger rather than jumping to centre on it.
        const Vec2 centre =
            track->ScreenToLocal(Vec2(handle->GetTransform().PointToWorld(Vec3(handle->LocalRect().Center(), 0))));
        // With the handle's centre at 100 on a track from 0 to 200, a press at 106 gives a grip of
        // 6; dragging to 126 then counts as 120, or 0.6. The press itself leaves the value alone.
        grip = (track->ScreenToLocal(pointer.Position()) - centre)[Axis()];
        return;
    }
    FollowFinger(pointer);
}

void Slider::OnDrag(PointerEvent& pointer) {
    // A control made unusable during a drag has let go of its fingers, so the rest of that drag
    // does nothing.
    if (IsHeldBy(pointer)) FollowFinger(pointer);
}

void Slider::FollowFinger(const PointerEvent& pointer) {
    const CanvasRect* track = Track();
    if (!track) return;
    const int axis = Axis();
    const Rect span = track->LocalRect();
    const float along = track->ScreenToLocal(pointer.Position())[axis] - grip;
    const float fraction = InverseLerp(span.Min[axis], span.Max[axis], along);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

}  // namespace Engine
