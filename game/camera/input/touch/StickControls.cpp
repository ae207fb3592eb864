/*
 * Turns one claimed finger into an axis pair, as a stick deflection or as smoothed camera drag.
 * Each GameUpdate first lets the base class look for a touch, zeroes the answer, then recomputes
 * it from the claimed SimTouch, so GetInputAxis gives zero after an update without one. The touch
 * processor has to be updated before the controls for them to see the current frame.
 */
#include "game/camera/input/touch/StickControls.h"

#include "engine/render/Overlay.h"

namespace Game::Kit {

void Stick::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["CircleSize"] = double(CircleSize);
    out["HitSize"] = double(HitSize);
    out["Sensitivity"] = double(Sensitivity);
    if (!MoveControlsCircle.empty()) out["MoveControlsCircle"] = MoveControlsCircle;
    if (!MoveControlsHit.empty()) out["MoveControlsHit"] = MoveControlsHit;
}

void Stick::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    CircleSize = LayoutValues::Number(in, "CircleSize");
    HitSize = LayoutValues::Number(in, "HitSize");
    Sensitivity = LayoutValues::Number(in, "Sensitivity");
    MoveControlsCircle = LayoutValues::OptionalText(in, "MoveControlsCircle");
    MoveControlsHit = LayoutValues::OptionalText(in, "MoveControlsHit");
}

Vec2 Stick::Deflection(Vec2 offset) const {
    if (Sensitivity < 1) {
        // Turned towards straight up by the share of the angle that the sensitivity leaves.
        const float angle = std::atan2(offset.x, offset.y);
        // The angle is measured from straight up, so at Sensitivity 0.5 a push straight right, 90
        // degrees, comes out at 45 degrees with its length unchanged.
        const float turned = angle * Sensitivity;
        offset = Vec2(std::sin(turned), std::cos(turned)) * Length(offset);
    }
    const float length = Length(offset);
    const float reach = (CircleSize - HitSize) / 2;
    // A knob as wide as the ring or wider leaves no travel; without this test the division or the
    // clamp bounds below would break.
    if (length == 0 || reach <= 0) return Vec2(0);
    // Scaling by the length makes the answer grow with the square: with the default sizes reach is
    // 64, so 32 pixels right gives 0.25 and 64 gives 1.
    const auto axis = [&](float component) { return std::clamp(component * length / reach, -reach, reach) / reach; };
    return {axis(offset.x), axis(offset.y)};
}

void Stick::GameUpdate() {
    DetectTouches();
    input = Vec2(0);
    pressed = false;
    SimTouch* touch = ClaimedTouch();
    if (!touch) return;
    // A finger lifting with End is still active, so its last deflection counts and the claim is
    // dropped once it is Invalid.
    if (!touch->IsActive()) {
        TouchIndex = -1;
        return;
    }
    pressed = true;
    input = Deflection(touch->Position - touch->StartPosition);
}

void Stick::Draw(Overlay& overlay) {
    const SimTouch* touch = ClaimedTouch();
    if (HideGUI || !touch || !touch->IsActive()) return;
    overlay.AddRectangle(Rect::Around(touch->StartPosition, Vec2(CircleSize)), Color(1, 1, 1, 0.35f),
                         FindTexture(MoveControlsCircle));
    overlay.AddRectangle(Rect::Around(touch->Position, Vec2(HitSize)), Color(1, 1, 1, 0.8f),
                         FindTexture(MoveControlsHit));
}

void CameraPanel::Init(std::shared_ptr<TouchProcessor> processor) {
    BaseControl::Init(std::move(processor));
    cameraFilter = InputFilter(10, 0.5f);
}

void CameraPanel::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["SensitivityX"] = double(Sensitivity.x);
    out["SensitivityY"] = double(Sensitivity.y);
}

void CameraPanel::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    Sensitivity = {LayoutValues::Number(in, "SensitivityX"), LayoutValues::Number(in, "SensitivityY")};
}

void CameraPanel::GameUpdate() {
    DetectTouches();
    input = Vec2(0);
    SimTouch* touch = ClaimedTouch();
    if (!touch) return;
    if (!touch->IsActive()) {
        TouchIndex = -1;
        return;
    }
    cameraFilter.AddSample(touch->DeltaPosition * Sensitivity);
    input = cameraFilter.GetValue();
}

}  // namespace Game::Kit
