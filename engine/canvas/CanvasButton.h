#pragma once

#include "engine/canvas/Selectable.h"

namespace Engine {

/// A button: a tap on it, lifted over it, raises `Clicked`.
class CanvasButton final : public Selectable, public PointerClickHandler {
public:
    Signal<> Clicked;

    /// Clicks as if tapped, when it can be used: what a keyboard shortcut or a virtual button does.
    void Click();

private:
    void OnPointerClick(PointerEvent& pointer) override;
};

}  // namespace Engine
