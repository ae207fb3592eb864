#pragma once

#include "engine/canvas/PointerEvent.h"
#include "game/camera/input/sticks/AxisPair.h"
#include "game/camera/input/sticks/ControlStyle.h"

namespace Engine {
class CanvasRect;
}

namespace Game {

/// A floating stick that is also a swipe pad, polled every frame while a finger holds it: the base trails the thumb
/// at `MovementRange`, and the axes get either the finger's movement (the pad) or the thumb's deflection (the stick).
class JoyPad final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    int MovementRange = 100;  ///< Local units.
    Ref<SceneObject> Thumb;
    Ref<SceneObject> Base;
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;             ///< Produce a stick value from the thumb's deflection.
    float JoySensitivity = 1;       ///< Factor of the stick value.
    float JoySensitivityLimit = 0;  ///< The dead zone, as a fraction of `MovementRange`.
    float Multipler = 1;            ///< Final factor of the axis values.
    bool UsePad = true;             ///< Produce a pad value from the pointer's movement.

    /// The finger comes down: the stick jumps there. With no finger it resets.
    void PointerDown(PointerEvent* pointer);
    void ResetJoyPad();
    /// Thumb and base back where they were authored.
    void ResetJoypadPosition();
    /// The stick value of a deflection in local units: a dead zone, then linear up to 1 at `MovementRange`.
    Vec2 GetJoyValue(Vec3 deflection) const;
    /// The same with the dead zone taken out but the range kept.
    static float ClampTwoSided(float value, float range, float limit);
    /// Takes the thumb's position as the pad's resting point when it has none; also run for a pad that starts
    /// disabled.
    void FirstFrameSetUp();

    bool IsDragging() const { return dragging; }
    Vec3 PointerDelta() const { return pointerDelta; }

private:
    void OnCreate() override { InitializeComponents(); }
    void OnFirstFrame() override { FirstFrameSetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPointerDown(PointerEvent& pointer) override { PointerDown(&pointer); }
    void OnPointerUp(PointerEvent& /*pointer*/) override { ResetJoyPad(); }

    void InitializeComponents();
    void CreateVirtualAxes();
    Vec3 GetInputPosition() const;
    /// Pulls the base after a thumb that went out of reach, and keeps the base on the screen.
    void FollowThumb(Vec3 deflection);
    Vec3 PadValue(Vec3 position) const;
    void UpdateVirtualAxes(Vec3 value);

    AxisPair axes;
    Vec3 onDownPosition{0}, pointerDelta{0}, previousTouchPos{0};
    Ref<CanvasRect> thumbRect, baseRect;
    Vec2 thumbStartPosition{0}, baseStartPosition{0};
    bool initialized = false;
    bool dragging = false;
    Ref<PointerEvent> pointerData;  ///< The finger that holds the pad.
    float maxScreenSide = 1;        ///< Pixels.
};

}  // namespace Game
