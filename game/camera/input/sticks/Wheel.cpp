/*
 * Turns a finger's circling motion into a steering axis. A touch shifts the wheel so that its rim
 * lies under the finger, and drags add the change in the finger's angle to the current turn.
 * Physics steps draw the rotation and, once the finger is gone, ease it back to the middle. The
 * turn outlives a touch, so a new grab continues from the angle reached.
 */
#include "game/camera/input/sticks/Wheel.h"

#include "engine/canvas/CanvasRect.h"
#include "game/camera/input/sticks/AxisPair.h"

namespace Game {

void Wheel::OnEnable() {
    CreateVirtualAxes();
    _isSteering = false;
}

void Wheel::OnFirstFrame() {
    if (!WheelImage) return;
    wheelTransform = WheelImage->Find<CanvasRect>();
    _startPos = _wheelStartPos = WheelImage->GetTransform().Position();
    if (wheelTransform) _wheelRadius = wheelTransform->Size().y / 2 * ScaleRatio(WheelImage->GetTransform());
}

float Wheel::ScaleRatio(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    if (!parent) return 1;
    const Vec3 world = transform.Position();
    const float moved = Distance(parent->PointToLocal(world + Vec3(1)), parent->PointToLocal(world));
    // Under a parent scaled by 2, a world step of (1, 1, 1) is half as long locally, which gives a
    // ratio of 2.
    return moved > 0 ? Length(Vec3(1)) / moved : 1;
}

void Wheel::OnPointerDown(PointerEvent& pointer) {
    const Vec3 touch(pointer.Position(), 0);
    const Vec3 direction = DirectionBetween(_startPos, touch);
    // A touch at the very centre has no rim to hold; turning by it would divide zero by zero.
    touched = direction != Vec3(0);
    if (!touched) return;
    // With the wheel at (200, 200) and a radius of 100, a touch at (230, 200) moves the centre to
    // (130, 200).
    _tempWheelPos = touch - direction * _wheelRadius;
    WheelImage->GetTransform().SetPosition(_tempWheelPos);
    Steer(touch);
}

void Wheel::Steer(Vec3 position) {
    if (!touched) return;
    const Vec3 direction = DirectionBetween(_tempWheelPos, position);
    if (direction == Vec3(0)) return;
    // The single-argument arctangent jumps by 180 degrees as the finger crosses the vertical; such steps are dropped.
    const float angle = Degrees(std::atan(direction.y / direction.x));
    // The first sample after a touch is its own predecessor, so grabbing the wheel does not turn
    // it.
    const float previous = _isSteering ? _angleNew : angle;
    _isSteering = true;
    _angleOld = previous;
    _angleNew = angle;
    const float step = angle - previous;
    // Going from 89 to -89 degrees is a step of -178 and is skipped, but `_angleNew` already holds
    // -89, so the next step counts from there.
    if (std::abs(step) > 90) return;
    _currWheelAngle = Clamp(_currWheelAngle + step, -MaxMinRotationAngle, MaxMinRotationAngle);
    UpdateVirtualAxes(_currWheelAngle);
}

void Wheel::TurnWheel() {
    if (!_isSteering && _currWheelAngle != 0) {
        // Gives back a fraction of what is left, so the return slows near the middle: at a
        // smoothness of 1, a step of 0.02 s takes 540 to 529.2.
        _currWheelAngle = Lerp(_currWheelAngle, 0, Clamp01(Time::Delta() * WheelMoveSmoothness));
        UpdateVirtualAxes(_currWheelAngle);
    }
    if (WheelImage) WheelImage->GetTransform().SetLocalRotation(AngleAxis(_currWheelAngle, Axis::Forward));
}

void Wheel::OnPointerUp(PointerEvent& /*pointer*/) {
    _isSteering = false;
    touched = false;
    GetTransform().SetPosition(_startPos);
    if (WheelImage) WheelImage->GetTransform().SetPosition(_wheelStartPos);
}

void Wheel::UpdateVirtualAxes(float angle) {
    horizontalVirtualAxis.Set(angle / MaxMinRotationAngle);
}

}  // namespace Game
