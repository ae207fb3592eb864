#pragma once

#include "engine/canvas/PointerEvent.h"
#include "engine/input/VirtualInput.h"
#include "game/Game.h"

namespace Engine {
class CanvasRect;
}

namespace Game {

/// An on-screen steering wheel: a finger on its rim turns it up to `MaxMinRotationAngle` either way, the axis is
/// the turn over that limit, and let go it turns back to the middle.
class Wheel final : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    int MovementRange = 100;  ///< Not read.
    Ref<SceneObject> WheelImage;
    float MaxMinRotationAngle = 540;  ///< Degrees either way.
    float WheelMoveSmoothness = 1;    ///< Fraction of the turn given back per second of game time, let go.
    std::string horizontalAxisName = "Horizontal";

    float CurrentAngle() const { return _currWheelAngle; }
    bool IsSteering() const { return _isSteering; }

    /// Screen pixels to one local unit of the transform.
    static float ScaleRatio(const Transform& transform);
    void UpdateVirtualAxes(float angle);

private:
    void OnEnable() override;
    void OnDisable() override { horizontalVirtualAxis.Remove(); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override { TurnWheel(); }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override { Steer(Vec3(pointer.Position(), 0)); }

    void Steer(Vec3 position);
    void TurnWheel();
    void CreateVirtualAxes() { horizontalVirtualAxis.Register(horizontalAxisName); }

    Vec3 _startPos{0}, _tempWheelPos{0}, _wheelStartPos{0};  ///< Screen pixels.
    VirtualAxis horizontalVirtualAxis;
    float _wheelRadius = 0;  ///< Screen pixels.
    bool _isSteering = false;
    bool touched = false;                                     ///< A finger came down on the rim, not at the centre.
    float _currWheelAngle = 0, _angleOld = 0, _angleNew = 0;  ///< Degrees.
    Ref<CanvasRect> wheelTransform;
};

}  // namespace Game
