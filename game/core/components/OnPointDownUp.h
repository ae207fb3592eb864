#pragma once

#include "engine/canvas/PointerEvent.h"
#include "game/Game.h"

namespace Game {

/// Hands a finger's press and lift on its interface element to the actions wired to them.
class OnPointDownUp final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Signal<PointerEvent&> onPointDownEvent;
    Signal<PointerEvent&> onPointUpEvent;

private:
    void OnPointerDown(PointerEvent& pointer) override { onPointDownEvent.Raise(pointer); }
    void OnPointerUp(PointerEvent& pointer) override { onPointUpEvent.Raise(pointer); }
};

}  // namespace Game
