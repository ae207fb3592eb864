/*
 * Turns tracked touches into a zoom delta, a turn angle or a dragged point, left in the controls'
 * public fields for the layer to read. TwoFingerControl claims two touches and then hands them to
 * Follow each frame, where Zoom and Rotate compare them with the distance or direction kept from
 * before. Pan does its own claiming on the tracker's slots 0 and 1, works with a single finger
 * too, and keeps a count, Operations, of how firmly the movement reads as a pan. Init has to
 * supply the tracker first, as detection does nothing without it.
 */
#include "game/camera/input/touch/GestureControls.h"

#include "engine/render/Font.h"
#include "engine/render/Overlay.h"

namespace Game::Kit {

namespace {

// Multiplied by the frame time and clamped to 1: a frame of 0.02 s closes 0.2 of the gap, and one
// of 0.1 s or longer closes it whole without overshooting.
constexpr float SmoothingRate = 10;  ///< Share per second by which smoothed points follow the fingers.
constexpr float ZoomGain = 0.01f;    ///< Per pixel of change in finger distance.
constexpr float RotateGain = 20;     ///< Per radian of turn.
constexpr int MaxOperations = 20;
// MobileControls::GetPan asks for at least 4, so a lone finger is reported in the frame it is
// claimed. With a smaller value a single-finger drag would not be reported.
constexpr int PanningOperations = 4;       ///< What a single-finger drag counts as at once.
constexpr float OperationInterval = 0.1f;  ///< Seconds per operation counted down.
constexpr float PinchPause = 1;            ///< Seconds without a pan after the fingers moved apart.
// The cosine of the angle between the two movements: 0.8 is about 37 degrees.
constexpr float TogetherDot = 0.8f;        ///< Below this the fingers do not move together.

void DrawArea(Overlay& overlay, const Rect& rect, std::string_view label) {
    overlay.AddRectangle(rect, Color(1, 1, 1, 0.12f));
    const auto font = Font::Text();
    if (font) overlay.AddText(*font, label, 18, {rect.Min.x + 8, rect.Max.y - 24}, Color(1, 1, 1, 0.8f));
}

/// The smallest signed difference of two angles in radians, in (-pi, pi].
float AngleStep(float to, float from) {
    // From 3.1 to -3.1 the plain difference is -6.2; the remainder by a full turn gives about
    // 0.083, the short way round.
    return std::remainder(to - from, 2 * Pi);
}

}  // namespace

void TwoFingerControl::Unclaim() {
    TouchIndex = TouchIndexAux = -1;
    Active = false;
}

// One claimed finger can wait over several frames for its partner while another finger is down
// outside the rectangle. The frame that completes the pair only records it; Follow begins with the
// next.
void TwoFingerControl::DetectTouches() {
    if (!touchProcessor) return;
    if (touchProcessor->GetActiveTouchCount() < 2) {
        Unclaim();
        ResetGesture();
        return;
    }
    if (!Active) {
        for (int i = 0; i < touchProcessor->Count(); ++i) {
            const SimTouch& touch = *touchProcessor->Get(i);
            // StartPosition decides, so a finger sliding in from elsewhere is not taken, and the
            // index tests keep one finger from filling both places.
            if (!touch.IsActive() || !Contains(touch.StartPosition) || i == TouchIndex || i == TouchIndexAux) continue;
            if (!TrackedTouch(TouchIndex)) {
                TouchIndex = i;
            } else if (!TrackedTouch(TouchIndexAux)) {
                TouchIndexAux = i;
                OnBothClaimed(*TrackedTouch(TouchIndex), touch);
            }
        }
        Active = TrackedTouch(TouchIndex) && TrackedTouch(TouchIndexAux);
        OperationTimer = 0;
        return;
    }
    const SimTouch* first = TrackedTouch(TouchIndex);
    const SimTouch* second = TrackedTouch(TouchIndexAux);
    if (first && second && first->IsActive() && second->IsActive()) Follow(*first, *second);
}

void Zoom::Init(std::shared_ptr<TouchProcessor> processor) {
    BaseControl::Init(std::move(processor));
    Unclaim();
    ResetGesture();
}

void Zoom::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["Sensitivity"] = double(Sensitivity);
    out["ReverseZoom"] = ReverseZoom;
}

void Zoom::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    Sensitivity = LayoutValues::Number(in, "Sensitivity");
    ReverseZoom = LayoutValues::Flag(in, "ReverseZoom");
}

void Zoom::ResetGesture() {
    lastDistance = 0;
    ZoomDelta = 0;
}

void Zoom::OnBothClaimed(const SimTouch& first, const SimTouch& second) {
    lastDistance = Distance(first.Position, second.Position);
}

// The delta comes from the smoothed distance, not the raw one. With 100 kept, fingers now 150
// apart, a frame of 0.02 s and Sensitivity 1, lastDistance becomes 110 and ZoomDelta (100 - 110) *
// 0.01 = -0.1.
void Zoom::Follow(const SimTouch& first, const SimTouch& second) {
    const float previous = lastDistance;
    lastDistance += (Distance(first.Position, second.Position) - lastDistance) * Clamp01(FrameTime() * SmoothingRate);
    // ResetGesture leaves 0 for "nothing to compare with"; without the test, growing from 0 would
    // read as a zoom.
    ZoomDelta = previous == 0 ? 0 : (previous - lastDistance) * ZoomGain * Sensitivity;
    if (ReverseZoom) ZoomDelta = -ZoomDelta;
}

void Zoom::Draw(Overlay& overlay) {
    if (!HideGUI) DrawArea(overlay, DrawRect(), "Zoom area");
}

void Rotate::Init(std::shared_ptr<TouchProcessor> processor) {
    BaseControl::Init(std::move(processor));
    Unclaim();
    ResetGesture();
}

void Rotate::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["Sensitivity"] = double(Sensitivity);
}

void Rotate::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    Sensitivity = LayoutValues::Number(in, "Sensitivity");
}

void Rotate::ResetGesture() {
    RotateAngle = 0;
    lastVector = Vec2(Unset);
}

void Rotate::Follow(const SimTouch& first, const SimTouch& second) {
    const Vec2 between = second.Position - first.Position;
    if (LengthSquared(between) == 0) return;  // Fingers on one spot have no direction.
    const Vec2 direction = Normalized(between);
    // After a reset the direction is compared with itself, which gives a step of 0. No component
    // of a unit vector can equal Unset.
    const Vec2 last = lastVector.x == Unset ? direction : lastVector;
    // Wrapped, so that a line turning through straight left reads as a small turn, not a whole one.
    const float step = AngleStep(std::atan2(direction.y, direction.x), std::atan2(last.y, last.x));
    RotateAngle = Sensitivity * step * RotateGain;
    lastVector = direction;
}

void Rotate::Draw(Overlay& overlay) {
    if (!HideGUI) DrawArea(overlay, DrawRect(), "Rotate area");
}

void Pan::Init(std::shared_ptr<TouchProcessor> processor) {
    BaseControl::Init(std::move(processor));
    ReleaseAll();
}

void Pan::SerializeJSON(JsonObject& out) const {
    BaseControl::SerializeJSON(out);
    out["Sensitivity"] = double(Sensitivity);
    out["DoublePan"] = DoublePan;
}

void Pan::DeserializeJSON(const JsonObject& in) {
    BaseControl::DeserializeJSON(in);
    Sensitivity = LayoutValues::Number(in, "Sensitivity");
    DoublePan = LayoutValues::Flag(in, "DoublePan");
}

void Pan::GameUpdate() {
    // Counting comes first, so it works from the Active and Operating values that the previous
    // frame's detection left.
    CountOperations();
    DetectTouches();
}

void Pan::CountOperations() {
    if (!Active) {
        OperationTimer = 0;
        Operations = 0;
        return;
    }
    const float dt = FrameTime();
    OperationTimer += dt;
    // Movement adds one per frame while the timer below takes one off roughly every 0.1 s, so the
    // count climbs during a drag and drains once the fingers rest.
    if (Operating) Operations = std::min(Operations + 1, MaxOperations);
    if (OperationTimer > OperationInterval) {
        OperationTimer = 0;
        Operations = std::max(Operations - 1, 0);
    }
    negTimeout -= dt;
    if (negTimeout > 0) Operations = 0;
}

void Pan::ReleaseAll() {
    Active = false;
    Operating = false;
    TouchIndex = TouchIndexAux = -1;
    PanPosition = offset = Vec2(0);
}

void Pan::ClaimTouches(SimTouch& first, SimTouch& second) {
    if (first.Status == TouchStatus::End && TouchIndex == 0) {
        TouchIndex = -1;
        // Keeps the pan point still when the first finger lifts: with the first at (100, 100) and
        // the second at (160, 100) the offset is (-60, 0), and the second finger plus offset is
        // again (100, 100).
        if (TouchIndexAux == 1) offset = first.Position - second.Position;
    }
    if (first.Status == TouchStatus::Start && Contains(first.Position)) {
        TouchIndex = 0;
        offset = Vec2(0);
        start0 = first.Position;
        start1 = second.Position;
    }
    if (second.Status == TouchStatus::End && TouchIndexAux == 1) TouchIndexAux = -1;
    if (second.Status == TouchStatus::Start && Contains(second.Position)) {
        TouchIndexAux = 1;
        start0 = first.Position;
        start1 = second.Position;
    }
}

void Pan::DetectTouches() {
    // Slots 0 and 1 are dereferenced below, so the tracker must have both, whether or not a finger
    // uses them.
    if (!touchProcessor || touchProcessor->Count() < 2) return;
    if (touchProcessor->GetActiveTouchCount() == 0) {
        ReleaseAll();
        return;
    }
    SimTouch& first = *touchProcessor->Get(0);
    SimTouch& second = *touchProcessor->Get(1);
    ClaimTouches(first, second);
    Active = TouchIndex == 0 || TouchIndexAux == 1;
    if (!Active) return;
    const Vec2 point = (TouchIndex == 0 ? first.Position : second.Position) + offset;
    // Has to be compared before PanPosition is overwritten at the end. TwoFingerPan may still
    // withdraw it.
    Operating = point != PanPosition;
    if (TouchIndex == 0 && TouchIndexAux == 1) {
        TwoFingerPan(first, second);
    } else {
        Operations = PanningOperations;
    }
    PanPosition = point;
}

void Pan::TwoFingerPan(const SimTouch& first, const SimTouch& second) {
    if (!DoublePan) {
        Operations = 0;
    } else if (negTimeout > 0) {
        start0 = first.Position;
        start1 = second.Position;
        offset = Vec2(0);
    } else {
        const float follow = Clamp01(FrameTime() * SmoothingRate);
        start0 += (first.Position - start0) * follow;
        start1 += (second.Position - start1) * follow;
        if (offset != Vec2(0)) offset = start0 - start1;
        // The start points trail their fingers, so each gap points the way that finger has lately
        // been moving.
        const Vec2 moved0 = first.Position - start0, moved1 = second.Position - start1;
        if (LengthSquared(moved0) > 0 && LengthSquared(moved1) > 0) {
            const float together = Dot(Normalized(moved0), Normalized(moved1));
            // Movements of (10, 0) and (10, 10) give 0.71: the count stops climbing and drains.
            // Movements of (10, 0) and (-10, 0) give -1, which also starts the pause that holds
            // the count at 0.
            if (together < TogetherDot) Operating = false;
            if (together < 0) negTimeout = PinchPause;
        }
    }
    // Puts the trailing points back under the fingers, so that earlier movement does not weigh on
    // the next attempt.
    if (Operations == 0) {
        start0 = first.Position;
        start1 = second.Position;
        offset = Vec2(0);
    }
}

void Pan::Draw(Overlay& overlay) {
    if (!HideGUI) DrawArea(overlay, DrawRect(), "Pan area");
}

}  // namespace Game::Kit
