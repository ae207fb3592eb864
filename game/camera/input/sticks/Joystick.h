#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/math/Curve.h"
#include "game/camera/input/sticks/AxisPair.h"

namespace Engine {
class CanvasRect;
}

namespace Game {

/// An on-screen stick driven by drags: the thumb follows the finger within `MovementRange` of the base, and the
/// deflection, through a response curve, is written to its axes. Without `StaticPosition` the stick jumps to where
/// the finger comes down.
class Joystick final : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    bool DebugLog = false;    ///< Log the values while the game's debug switches are on.
    int MovementRange = 100;  ///< The thumb's reach from the base centre, in the stick's local units.
    Ref<SceneObject> Thumb;
    Ref<SceneObject> Base;
    bool StaticPosition = false;
    /// Maps a normalised deflection of 0..1 on an axis to the axis value.
    Curve InputModefaer{{0, 0}, {1, 1}};
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";

    /// Puts the thumb at the finger and answers the deflection handed on: each axis clamped to the range on its own.
    Vec3 CalcInput(const PointerEvent& pointer);
    void UpdateVirtualAxes(Vec3 deflection);
    /// Thumb and base back where they were authored, and the axes at 0.
    void ResetJoyStick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    bool UsesDragThreshold() const override { return false; }

    void CreateVirtualAxes();
    void PutBack();

    AxisPair axes;
    Ref<CanvasRect> thumbRect, baseRect;
    Vec2 thumbStartPosition{0}, baseStartPosition{0};  ///< Anchored positions as authored.
};

}  // namespace Game
