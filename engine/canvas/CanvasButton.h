#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/input/Keys.h"

namespace Engine {

/// A button: a tap on it, lifted over it, raises `Clicked`.
class CanvasButton final : public Selectable, public PointerClickHandler {
public:
    Signal<> Clicked;
    /// A key that clicks it on a desktop; none by default.
    Key Shortcut = Key::None;

    /// Clicks as if tapped, when it can be used: what a keyboard shortcut or a virtual button does.
    void Click();

private:
    void OnFrame() override;
    void OnPointerClick(PointerEvent& pointer) override;
};

}  // namespace Engine
