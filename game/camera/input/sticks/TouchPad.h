#pragma once

#include "engine/canvas/PointerEvent.h"
#include "game/camera/input/sticks/AxisPair.h"
#include "game/camera/input/sticks/ControlStyle.h"

namespace Game {

/// A look pad, polled every frame while a finger holds it. In the `Look` style an axis is the finger's movement in
/// the frame over the larger screen side, times `Sensitivity`.
class TouchPad final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    AxisOption AxesToUse = AxisOption::Both;
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";

    bool IsDragging() const { return dragging; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

    void CreateVirtualAxes();
    Vec3 GetInputPosition();
    Vec3 PadValue(Vec3 position) const;
    void UpdateVirtualAxes(Vec3 value);
    void LetGo();

    AxisPair axes;
    bool dragging = false;
    Ref<PointerEvent> pointerData;
    Vec3 onDownPosition{0}, previousTouchPos{0}, pointerDelta{0};
    float maxScreenSide = 1;  ///< Pixels.
    Vec3 lastInput{0};        ///< The latest position of the finger, for a frame after its record is gone.
};

}  // namespace Game
