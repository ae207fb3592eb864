/*
 * Turns drags on an on-screen stick into axis values. A drag places the thumb, measures its offset
 * from the base, passes each axis through the response curve and writes the result. Lifting the
 * finger, ending the drag or pausing the game puts the stick back and zeroes the axes, which stay
 * registered until the component is disabled.
 */
#include "game/camera/input/sticks/Joystick.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/startup/GameManager.h"

namespace Game {

void Joystick::OnCreate() {
    if (Thumb) thumbRect = Thumb->Find<CanvasRect>();
    if (Base) baseRect = Base->Find<CanvasRect>();
    if (thumbRect) thumbStartPosition = thumbRect->AnchoredPosition();
    if (baseRect) baseStartPosition = baseRect->AnchoredPosition();
}

void Joystick::OnEnable() {
    CreateVirtualAxes();
    PutBack();
}

void Joystick::OnDisable() {
    // Zeroed before `Remove`, while the axes are still registered.
    axes.Set(Vec2(0));
    PutBack();
    axes.Remove();
}

void Joystick::OnPause(bool paused) {
    if (paused) ResetJoyStick();
}

void Joystick::CreateVirtualAxes() {
    axes.Register(axesToUse, horizontalAxisName, verticalAxisName);
}

void Joystick::PutBack() {
    if (thumbRect) thumbRect->SetAnchoredPosition(thumbStartPosition);
    if (baseRect) baseRect->SetAnchoredPosition(baseStartPosition);
}

void Joystick::OnPointerDown(PointerEvent& pointer) {
    // A fixed stick treats the touch as a drag, so it deflects at once. A floating one centres on
    // the finger and writes nothing until the first drag.
    if (StaticPosition) {
        OnDrag(pointer);
        return;
    }
    const Vec3 touch(pointer.Position(), 0);
    Thumb->GetTransform().SetPosition(touch);
    Base->GetTransform().SetPosition(touch);
}

void Joystick::OnDrag(PointerEvent& pointer) {
    UpdateVirtualAxes(CalcInput(pointer));
}

Vec3 Joystick::CalcInput(const PointerEvent& pointer) {
    Transform& thumb = Thumb->GetTransform();
    const Transform& base = Base->GetTransform();
    thumb.SetPosition(axes.Restricted(Vec3(pointer.Position(), 0), base.Position()));
    const Vec3 d = thumb.LocalPosition() - base.LocalPosition();
    const auto range = static_cast<float>(MovementRange);
    if (Length(d) > range) thumb.SetLocalPosition(base.LocalPosition() + Normalized(d) * range);
    // `d` was measured before the thumb was pulled back, so a diagonal can reach full value on
    // both axes: with a range of 100, an offset of (150, 150) draws the thumb at about (71, 71)
    // but returns (100, 100).
    return {Clamp(d.x, -range, range), Clamp(d.y, -range, range), 0};
}

void Joystick::UpdateVirtualAxes(Vec3 deflection) {
    const Vec2 normalised = Vec2(deflection) / static_cast<float>(MovementRange);
    // The curve sees only the magnitude and the sign is put back after it, so both directions
    // respond alike.
    const auto map = [this](float x) { return Sign(x) * InputModefaer.At(std::abs(x)); };
    const Vec2 mapped(map(normalised.x), map(normalised.y));
    axes.Set(mapped);
    if (DebugLog && GameManager::ShowDebugs && EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("{} {}", deflection.x, deflection.y);
        Log::Info("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", normalised.x, normalised.y, mapped.x, mapped.y);
    }
}

void Joystick::ResetJoyStick() {
    PutBack();
    axes.Set(Vec2(0));
}

void Joystick::OnPointerUp(PointerEvent& /*pointer*/) {
    ResetJoyStick();
}

void Joystick::OnEndDrag(PointerEvent& /*pointer*/) {
    ResetJoyStick();
}

}  // namespace Game
