/*
 * Runs a floating stick and a swipe pad from one finger. A touch stores the finger and puts thumb
 * and base under it; each frame then moves the thumb, lets the base trail it, picks the pad's or
 * the stick's value and writes that to the axes. Lifting the finger, losing its record or
 * disabling the component all end in the same reset, which puts the objects back and zeroes the
 * axes.
 */
#include "game/camera/input/sticks/JoyPad.h"

#include "engine/canvas/CanvasRect.h"

namespace Game {
namespace {

// The floor of 1 keeps the division in `PadValue` away from zero.
float LargerScreenSide() {
    const Vec2 screen = ScreenPixels();
    return std::max({screen.x, screen.y, 1.0f});
}

}  // namespace

void JoyPad::InitializeComponents() {
    // Runs once only: `ResetJoypadPosition` also calls this, and a second pass could record a
    // moved thumb or base as its start.
    if (initialized) return;
    initialized = true;
    if (Thumb) thumbRect = Thumb->Find<CanvasRect>();
    if (Base) baseRect = Base->Find<CanvasRect>();
    if (thumbRect) thumbStartPosition = thumbRect->AnchoredPosition();
    if (baseRect) baseStartPosition = baseRect->AnchoredPosition();
}

void JoyPad::FirstFrameSetUp() {
    if (onDownPosition != Vec3(0) || !Thumb) return;
    onDownPosition = previousTouchPos = Thumb->GetTransform().Position();
}

void JoyPad::OnEnable() {
    CreateVirtualAxes();
    maxScreenSide = LargerScreenSide();
}

void JoyPad::OnDisable() {
    // The reset comes first, so that the zero is written while the axes are still registered.
    ResetJoyPad();
    axes.Remove();
}

void JoyPad::CreateVirtualAxes() {
    // `Register` skips an axis that is not in use, so both are removed first in case `AxesToUse`
    // has changed.
    axes.Remove();
    axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
}

void JoyPad::PointerDown(PointerEvent* pointer) {
    if (!pointer) {
        ResetJoyPad();
        return;
    }
    dragging = true;
    pointerData = pointer;
    const Vec3 touch(pointer->Position(), 0);
    Thumb->GetTransform().SetPosition(touch);
    Base->GetTransform().SetPosition(touch);
    // In the Absolute style the origin stays the resting point from `FirstFrameSetUp`, and
    // directions are measured from there rather than from the touch.
    if (PadControlStyle != ControlStyle::Absolute) onDownPosition = previousTouchPos = touch;
}

Vec3 JoyPad::GetInputPosition() const {
    return Vec3(pointerData->Position(), 0);
}

void JoyPad::OnFrame() {
    if (!dragging || !(UseJoy || UsePad)) return;
    if (!pointerData) {  // the finger's record ended without an up reaching this pad
        ResetJoyPad();
        return;
    }
    const Vec3 position = GetInputPosition();
    Transform& thumb = Thumb->GetTransform();
    thumb.SetPosition(axes.Restricted(position, Base->GetTransform().Position()));
    // Taken before the base moves, so it may be longer than `MovementRange`; `GetJoyValue` clamps
    // it.
    const Vec3 deflection = thumb.LocalPosition() - Base->GetTransform().LocalPosition();
    FollowThumb(deflection);
    if (UsePad) {
        pointerDelta = PadValue(position);
        previousTouchPos = position;
    }
    // With both modes on, the stick fills in when the pad gives zero, as in Swipe when the finger
    // rests away from the base.
    if (!UsePad || (UseJoy && pointerDelta == Vec3(0)))
        pointerDelta = Vec3(GetJoyValue(deflection) * JoySensitivity, 0);
    UpdateVirtualAxes(pointerDelta * Multipler);
}

void JoyPad::FollowThumb(Vec3 deflection) {
    Transform& base = Base->GetTransform();
    const auto range = static_cast<float>(MovementRange);
    if (Length(deflection) > range) {
        base.SetLocalPosition(Thumb->GetTransform().LocalPosition() - Normalized(deflection) * range);
    }
    // The limits are screen pixels, measured in the base's local units.
    const Ref<Transform> parent = base.Parent();
    const float pixelsPerUnit = parent ? std::max(parent->Scale().x, 1e-6f) : 1;
    const Vec2 screen = ScreenPixels() / pixelsPerUnit;
    Vec3 local = base.LocalPosition();
    // The limits take the local origin as the screen's bottom right corner: x runs negative and y
    // positive. On a 1920 by 1080 screen at scale 1 with a range of 100, x stays in -1820..-100
    // and y in 100..980.
    local.x = Clamp(local.x, -(screen.x - range), -range);
    local.y = Clamp(local.y, range, screen.y - range);
    base.SetLocalPosition(local);
}

Vec3 JoyPad::PadValue(Vec3 position) const {
    switch (PadControlStyle) {
        case ControlStyle::Look: return (position - previousTouchPos) / maxScreenSide;
        case ControlStyle::Swipe: return DirectionBetween(previousTouchPos, position);
        case ControlStyle::Absolute:
        case ControlStyle::Relative: return DirectionBetween(onDownPosition, position);
    }
    return Vec3(0);
}

Vec2 JoyPad::GetJoyValue(Vec3 deflection) const {
    const float limit = JoySensitivityLimit;
    const auto range = static_cast<float>(MovementRange);
    if (limit >= 1 || limit < 0 || range < 1) return Vec2(0);
    const float span = (1 - limit) * range;
    // With a limit of 0.2 and a range of 100, a deflection of 15 gives 0, 60 gives (60 - 20) / 80
    // = 0.5, and 100 or more gives 1.
    const auto value = [&](float x) { return Sign(x) * Clamp(std::abs(x) - limit * range, 0, span) / span; };
    return {value(deflection.x), value(deflection.y)};
}

float JoyPad::ClampTwoSided(float value, float range, float limit) {
    if (limit >= 1 || limit < 0 || range < 1) return 0;
    return Sign(value) * Clamp(std::abs(value) - limit * range, 0, (1 - limit) * range) / (1 - limit);
}

void JoyPad::UpdateVirtualAxes(Vec3 value) {
    axes.Set(Vec2(value));
}

void JoyPad::ResetJoypadPosition() {
    InitializeComponents();
    if (thumbRect) thumbRect->SetAnchoredPosition(thumbStartPosition);
    if (baseRect) baseRect->SetAnchoredPosition(baseStartPosition);
}

void JoyPad::ResetJoyPad() {
    ResetJoypadPosition();
    dragging = false;
    pointerData = nullptr;
    axes.Set(Vec2(0));
}

}  // namespace Game
