#include "game/camera/input/sticks/TouchPad.h"

namespace Game {

void TouchPad::OnEnable() {
    CreateVirtualAxes();
    const Vec2 screen = ScreenPixels();
    maxScreenSide = std::max({screen.x, screen.y, 1.0f});
}

void TouchPad::OnDisable() {
    // A finger that held the pad when it was switched off is forgotten, so that switching it on again does not turn
    // the view by everything the finger did meanwhile.
    LetGo();
    axes.Remove();
}

void TouchPad::CreateVirtualAxes() {
    axes.Register(AxesToUse, HorizontalAxisName, VerticalAxisName);
}

void TouchPad::OnPointerDown(PointerEvent& pointer) {
    dragging = true;
    pointerData = pointer;
    const Vec3 touch(pointer.Position(), 0);
    lastInput = touch;
    if (ControlType != ControlStyle::Absolute) onDownPosition = previousTouchPos = touch;
}

void TouchPad::OnPointerUp(PointerEvent& /*pointer*/) {
    LetGo();
}

void TouchPad::LetGo() {
    dragging = false;
    pointerData = nullptr;
    axes.Set(Vec2(0));
}

Vec3 TouchPad::GetInputPosition() {
    if (pointerData) lastInput = Vec3(pointerData->Position(), 0);
    return lastInput;
}

void TouchPad::OnFrame() {
    if (!dragging) return;
    const Vec3 position = GetInputPosition();
    pointerDelta = PadValue(position);
    previousTouchPos = position;
    UpdateVirtualAxes(pointerDelta * Sensitivity);
}

Vec3 TouchPad::PadValue(Vec3 position) const {
    switch (ControlType) {
        case ControlStyle::Look: return (position - previousTouchPos) / maxScreenSide;
        case ControlStyle::Swipe: return DirectionBetween(previousTouchPos, position);
        case ControlStyle::Absolute:
        case ControlStyle::Relative: return DirectionBetween(onDownPosition, position);
    }
    return Vec3(0);
}

void TouchPad::UpdateVirtualAxes(Vec3 value) {
    axes.Set(Vec2(value));
}

}  // namespace Game
