#pragma once

#include <string>

#include "engine/canvas/PointerEvent.h"
#include "engine/input/VirtualInput.h"
#include "game/Game.h"

namespace Engine {
class CanvasButton;
}

namespace Game {

/// Clicks the interface button on its object whenever the named virtual button goes down, as if it were tapped.
class InputButton final : public Component {
public:
    std::string InputButtonName;

private:
    void OnFrame() override;

    Ref<CanvasButton> button;
};

/// Raises its actions when a finger comes down on its object.
class ButtonOnDown final : public Component, public PointerDownHandler {
public:
    Signal<> OnDownEvents;

private:
    void OnPointerDown(PointerEvent& /*pointer*/) override { OnDownEvents.Raise(); }
};

/// Raises its actions when a finger lifts from its object.
class ButtonOnUp final : public Component, public PointerUpHandler {
public:
    Signal<> OnUpEvents;

private:
    void OnPointerUp(PointerEvent& /*pointer*/) override { OnUpEvents.Raise(); }
};

/// A named virtual axis that button actions set, such as a pedal's.
class ControlButtonManager final : public Component {
public:
    std::string AxisName = "Vertical";

    void SetAxis(float value) { VirtualAxis.Set(value); }

private:
    void OnEnable() override { VirtualAxis.Register(AxisName); }
    void OnDisable() override { VirtualAxis.Remove(); }

    Engine::VirtualAxis VirtualAxis;
};

}  // namespace Game
